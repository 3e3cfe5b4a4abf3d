#pragma once
#include "platform/Clock.h"

namespace dorkat {

// The host's clock, with dates in the short form of the system's regional
// settings (as the main window's caption shows them).
class QtClock : public SystemClock {
public:
    std::string ShortDate(const Date& d) const override;
};

}  // namespace dorkat
