/*
 * Holds the rules for the month boxes as functions without state: the default months, the
 * correction of an edited start month, and the check that turns both texts into numbers for a run.
 */
#include "ratings/CalcWindowRules.h"

#include <cstdio>

#include "store/Text.h"

namespace dorkat {

bool CalcShowsLabel5(const Date& today) { return today.month > 1; }

std::string TwoDigits(int month) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", month);
    return buf;
}

std::string CalcToMonthText(const Date& today, int ratingYear) {
    return today.year > ratingYear ? "12" : TwoDigits(today.month);
}

std::string CalcFromMonthRule(const std::string& text, const Date& today) {
    // Text order differs from number order: in March "02" is kept, but "2" sorts after "03" and
    // becomes "01".
    if (IsNumeric(text) && text <= TwoDigits(today.month)) return text;
    return "01";
}

CalcMonthsCheck CheckCalcMonths(const std::string& text2, const std::string& text3) {
    CalcMonthsCheck c;
    c.text2 = text2;
    c.text3 = text3;
    if (!IsNumeric(c.text2)) {
        c.stop = CalcMonthsCheck::Focus::Text2;
        return c;
    }
    // Fractions are rounded, so "2.5" runs as month 2 while the box keeps its text.
    long from = RoundHalfEven(ToNumber(c.text2));
    if (from < 1 || from > 12) {
        c.text2 = std::string(1, '1');
        from = 1;
    }
    if (!IsNumeric(c.text3)) {
        c.stop = CalcMonthsCheck::Focus::Text3;
        return c;
    }
    long to = RoundHalfEven(ToNumber(c.text3));
    if (to < 1 || to > 12) {
        c.text3 = std::string("12");
        to = 12;
    }
    c.fromMonth = static_cast<int>(from);
    c.toMonth = static_cast<int>(to);
    return c;
}

}  // namespace dorkat
