/*
 * Reads the local wall-clock time afresh for each call, as a calendar date or as seconds since
 * midnight.
 */
#include <ctime>

#include "platform/Clock.h"

namespace dorkat {

namespace {
std::tm LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    return tm;
}
}  // namespace

Date SystemClock::Today() const {
    const std::tm tm = LocalNow();
    // A tm_year of 124 and a tm_mon of 0 become 2024 and 1.
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

long SystemClock::SecondsSinceMidnight() const {
    const std::tm tm = LocalNow();
    return tm.tm_hour * 3600L + tm.tm_min * 60L + tm.tm_sec;
}

}  // namespace dorkat
