#pragma once
#include <string>

#include "platform/Date.h"

namespace dorkat {

// Label5 of the calculation window, shown from February on.
inline constexpr const char* CalcLabel5Text =
    "If you choose a start month greater than -1- the rating adjustment is based on the rating last day of prior "
    "month.";
bool CalcShowsLabel5(const Date& today);

// A month in two digits.
std::string TwoDigits(int month);

// Text3 at load: the current month, or "12" when the calendar year is later
// than the rating year.
std::string CalcToMonthText(const Date& today, int ratingYear);
// Text2 after every change: kept when numeric and, compared as text, not
// greater than the current month in two digits; "01" otherwise.
std::string CalcFromMonthRule(const std::string& text, const Date& today);

// The Calculate button's check of the two month boxes.
struct CalcMonthsCheck {
    enum class Focus { None, Text2, Text3 };
    Focus stop = Focus::None;  // not None: focus that box and stop
    std::string text2, text3;  // the boxes' texts afterwards
    int fromMonth = 0, toMonth = 0;
};
CalcMonthsCheck CheckCalcMonths(const std::string& text2, const std::string& text3);

}  // namespace dorkat
