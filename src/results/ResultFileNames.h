#pragma once
#include <string>
#include <string_view>

namespace dorkat {

// The register's line when no tournament is registered. Readers accept it
// in any letter case; the reset of all ratings writes the capital-F form.
inline constexpr const char* RegisterPlaceholder = "No ZEP files";
inline constexpr const char* RegisterPlaceholderReset = "No ZEP Files";
// First value of a tournament result file that the system has validated.
inline constexpr const char* ValidationMark = "kontrol";
// The mark of a drawn duel as every writer writes it; a decided duel has " ".
inline constexpr const char* DrawMarkDraw = "X";
inline constexpr const char* DrawMarkDecided = " ";

// "RS" + yyyy + mm + ".DAT", e.g. RS199603.DAT.
std::string MonthFileName(int year, int month);
// "ZEPR" + yyyy + ".DAT", e.g. ZEPR1996.DAT.
std::string RegisterFileName(int year);
// "RZEP" + code + ".DAT" for a ZEP tournament's result file.
std::string RzepFileName(std::string_view code);
// "RKVL" + the small tournament's name, without an extension.
std::string RkvlFileName(std::string_view tournamentName);

// Name tests without regard to case.
bool IsRzepName(std::string_view name);
bool IsRkvlName(std::string_view name);
// Characters 5-8 of an RZEP name: the ZEP tournament's code.
std::string TournamentCode(std::string_view rzepName);

// The overview form of a tournament file name: upper case with a dash after
// the fourth character (RZEP-1234.DAT, RKVL-LT960315); and back.
std::string DashedName(std::string_view name);
std::string UndashedName(std::string_view dashed);
// The overview form of a month file name: RS1996-03.DAT.
std::string MonthFileOverviewName(int year, int month);

bool IsRegisterPlaceholder(std::string_view value);
bool IsValidationMark(std::string_view value);

// Characters 5-6 of a yyyymmdd date: its month as text ("" when too short).
std::string MonthOfDate(std::string_view date);

}  // namespace dorkat
