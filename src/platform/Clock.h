#pragma once
#include <string>

#include "platform/Date.h"

namespace dorkat {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date Today() const = 0;
    virtual long SecondsSinceMidnight() const = 0;
    // A date in the system's short date form, as printed in page heads.
    // Without a system form to follow it is yyyy-mm-dd.
    virtual std::string ShortDate(const Date& d) const { return d.Iso(); }
};

// The host's local clock.
class SystemClock : public Clock {
public:
    Date Today() const override;
    long SecondsSinceMidnight() const override;
};

}  // namespace dorkat
