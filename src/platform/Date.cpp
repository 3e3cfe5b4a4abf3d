/*
 * Converts between calendar dates and day serials, and checks and prints dates. Serial and
 * FromSerial are inverses for valid dates; neither checks its input, so call IsValid first where a
 * date may be wrong.
 */
#include "platform/Date.h"

#include <cstdio>

namespace dorkat {

bool Date::IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int Date::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

bool Date::IsValid() const {
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Days from civil (Howard Hinnant's algorithm), shifted to 1899-12-30.
long Date::Serial() const {
    // The year is counted from March, which puts the leap day last. For 2026-12-16, era is 5, yoe
    // 26, doy 290 and doe 9786, giving serial 46372.
    int y = year - (month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (month + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long daysSince1970 = era * 146097 + doe - 719468;
    return daysSince1970 + 25569;
}

Date Date::FromSerial(long serial) {
    long z = serial - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Leap days are taken out before dividing: doe 9786 loses 6, and 9780 / 365 gives year 26.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = yoe + era * 400;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    if (m <= 2) ++y;
    return Date{static_cast<int>(y), m, d};
}

std::string Date::Iso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

}  // namespace dorkat
