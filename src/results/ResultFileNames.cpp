/*
 * Builds the names of the result files and takes them apart again by character position. The
 * prefix tests and marker tests ignore case, while the overview forms are made upper case.
 */
#include "results/ResultFileNames.h"

#include <cstdio>

#include "store/Text.h"

namespace dorkat {

std::string MonthFileName(int year, int month) {
    // Room for any int: two numbers of up to 11 characters, RS, .DAT and the final zero come to
    // 29.
    char buf[32];
    std::snprintf(buf, sizeof buf, "RS%04d%02d.DAT", year, month);
    return buf;
}

std::string RegisterFileName(int year) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "ZEPR%04d.DAT", year);
    return buf;
}

std::string RzepFileName(std::string_view code) { return "RZEP" + std::string(code) + ".DAT"; }

std::string RkvlFileName(std::string_view tournamentName) { return "RKVL" + std::string(tournamentName); }

namespace {
bool StartsNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && CompareNoCase(s.substr(0, prefix.size()), prefix) == 0;
}
}  // namespace

bool IsRzepName(std::string_view name) { return StartsNoCase(name, "RZEP"); }

bool IsRkvlName(std::string_view name) { return StartsNoCase(name, "RKVL"); }

std::string TournamentCode(std::string_view rzepName) {
    // A name of four characters or fewer has no code, and substr would throw if its start lay past
    // the end. RZEP1234.DAT gives 1234.
    if (rzepName.size() <= 4) return {};
    return std::string(rzepName.substr(4, 4));
}

std::string DashedName(std::string_view name) {
    const std::string upper = ToUpper(name);
    if (upper.size() < 4) return upper;
    return upper.substr(0, 4) + "-" + upper.substr(4);
}

// Drops the fifth character without checking that it is a dash, so pass only names from
// DashedName. RZEP-1234.DAT becomes RZEP1234.DAT; the original letter case does not come back.
std::string UndashedName(std::string_view dashed) {
    if (dashed.size() < 5) return std::string(dashed);
    return std::string(dashed.substr(0, 4)) + std::string(dashed.substr(5));
}

std::string MonthFileOverviewName(int year, int month) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "RS%04d-%02d.DAT", year, month);
    return buf;
}

bool IsRegisterPlaceholder(std::string_view value) { return CompareNoCase(value, RegisterPlaceholder) == 0; }

bool IsValidationMark(std::string_view value) { return CompareNoCase(value, ValidationMark) == 0; }

std::string MonthOfDate(std::string_view date) {
    // 19960315 gives 03. A date of five characters gives the single fifth one.
    if (date.size() <= 4) return {};
    return std::string(date.substr(4, 2));
}

}  // namespace dorkat
