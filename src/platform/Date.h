#pragma once
#include <string>

namespace dorkat {

// A calendar date. Day serials count days since 1899-12-30, so that the
// difference of two serials is the number of days between the dates.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
    auto operator<=>(const Date&) const = default;

    bool IsValid() const;
    long Serial() const;
    static Date FromSerial(long serial);
    // yyyymmdd as a number, e.g. 20261216.
    long Compact() const { return year * 10000L + month * 100L + day; }
    // "yyyy-mm-dd"
    std::string Iso() const;
    static int DaysInMonth(int year, int month);
    static bool IsLeap(int year);
};

}  // namespace dorkat
