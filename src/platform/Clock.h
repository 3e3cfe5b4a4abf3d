#pragma once
#include "platform/Date.h"

namespace dorkat {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date Today() const = 0;
    virtual long SecondsSinceMidnight() const = 0;
};

// The host's local clock.
class SystemClock : public Clock {
public:
    Date Today() const override;
    long SecondsSinceMidnight() const override;
};

}  // namespace dorkat
