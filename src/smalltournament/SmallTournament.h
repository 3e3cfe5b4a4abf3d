#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/DataDir.h"

namespace dorkat {

inline constexpr int MaxGroups = 8;
inline constexpr int MaxGroupSize = 6;
inline constexpr int BracketRows = 16;
inline constexpr int BracketColumns = 12;

struct TournamentHeader {
    int TwoOneAward = 0;
    int GroupCount = 0;
    int RoundCount = 0;
    int TableCount = 0;
    int Sanctioned = 0;
    std::string EventId;

    bool operator==(const TournamentHeader&) const = default;
};

struct GroupEntry {
    int SysId = 0;  // 0: empty position
    int Points = 0;
    int DuelsPlayed = 0;
    int DuelsWon = 0;
    int MatchesPlayed = 0;

    bool operator==(const GroupEntry&) const = default;
};

// One table of one round. Duels 0/0: no result yet; 99/99: an entered 0-0.
struct MatchCell {
    int Player1 = 0;
    int Player2 = 0;
    int Duels1 = 0;
    int Duels2 = 0;

    bool operator==(const MatchCell&) const = default;
    bool HasMatch() const { return Player1 > 0 && Player2 > 0; }
    bool HasResult() const { return Duels1 != 0 || Duels2 != 0; }
};

inline constexpr int EnteredNilNil = 99;

enum class EntryMode { RoundRobin, Playoff };

// The tables and flags of the tournament that is being run. Indexes are
// counted from 1 as the files count them; index 0 is unused.
struct SmallTournament {
    std::string TournamentName;  // "LT" + yymmdd, upper case
    TournamentHeader Header;
    std::array<int, MaxGroups + 1> GroupSizes{};
    std::array<std::array<GroupEntry, MaxGroupSize + 1>, MaxGroups + 1> GroupTable{};
    // [round][table], sized RoundCount + 1 by TableCount + 1.
    std::vector<std::vector<MatchCell>> MatchTable;
    int PlayoffSize = 0;
    // [row 1..16][column 1..12]; round r: column 3r-2 MatchNo, 3r-1 Sys Id, 3r duels.
    std::array<std::array<int, BracketColumns + 1>, BracketRows + 1> Bracket{};

    bool TournamentActive = false;
    bool ResultsComplete = false;
    EntryMode Mode = EntryMode::RoundRobin;
    bool QualificationShown = false;

    // Empty tables of RoundCount rounds and TableCount tables.
    void SizeMatchTable();
    MatchCell& Cell(int round, int table) { return MatchTable[static_cast<size_t>(round)][static_cast<size_t>(table)]; }
    const MatchCell& Cell(int round, int table) const {
        return MatchTable[static_cast<size_t>(round)][static_cast<size_t>(table)];
    }
    void ClearGroupTable();
    void ClearBracket();
    int& BracketCell(int row, int column) { return Bracket[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
    int BracketCell(int row, int column) const {
        return Bracket[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
    GroupEntry& Entry(int group, int position) {
        return GroupTable[static_cast<size_t>(group)][static_cast<size_t>(position)];
    }
    const GroupEntry& Entry(int group, int position) const {
        return GroupTable[static_cast<size_t>(group)][static_cast<size_t>(position)];
    }
    int GroupSize(int group) const { return GroupSizes[static_cast<size_t>(group)]; }
};

// File names: the tournament's name followed directly by the suffix.
std::string HeaderFileName(const std::string& name);
std::string MatchFileName(const std::string& name);
std::string GroupFileName(const std::string& name);
std::string PlayoffFileName(const std::string& name);
std::string SeedingFileName(const std::string& name);

// "LT" + yymmdd.
std::string TournamentNameFor(int year, int month, int day);

// The file texts, exactly as written.
std::string FormatHeader(const TournamentHeader& h);
std::string FormatMatchTable(const SmallTournament& t);
std::string FormatGroupTable(const SmallTournament& t);
std::string FormatBracket(const SmallTournament& t);

// The result of a write, its error naming the file where it does not yet.
IoResult NamedResult(const std::string& file, IoResult r);

IoResult SaveHeader(DataDir& dir, const SmallTournament& t);
IoResult SaveMatchTable(DataDir& dir, const SmallTournament& t);
IoResult SaveGroupTable(DataDir& dir, const SmallTournament& t);
IoResult SaveBracket(DataDir& dir, const SmallTournament& t);
// The header and the group table of computed standings as one change, so
// that the 2-1 option they both reflect never stands in one and not the other.
IoResult SaveStandings(DataDir& dir, const SmallTournament& t);
// A new tournament's header, group and match files as one change, which also
// removes playoff and seeding files an earlier tournament of its name left.
IoResult SaveNewTournament(DataDir& dir, const SmallTournament& t);
struct SeedingFile;
// The seeding and playoff files of a drawn playoff as one change.
IoResult SavePlayoffDraw(DataDir& dir, const SmallTournament& t, const SeedingFile& seeding);

// Reads the header file of `name`; on success the tournament takes the
// upper-cased name and becomes active. False on any read error.
bool LoadHeader(const DataDir& dir, SmallTournament& t, const std::string& name);
// Each false (and clears TournamentActive) when its file is missing or malformed.
bool LoadMatchTable(const DataDir& dir, SmallTournament& t);
bool LoadGroupTable(const DataDir& dir, SmallTournament& t);
// Clears the bracket and reads the playoff file; false when it cannot be read.
bool LoadBracket(const DataDir& dir, SmallTournament& t);

// One player of the seeding file, all fields as text.
struct SeedLine {
    std::string Label;
    std::string SysId;
    std::string Name;
};
struct SeedingFile {
    std::string Method;  // "By tournament ranking" or "Randomly"
    std::vector<SeedLine> Players;
};
inline constexpr const char* SeedByRanking = "By tournament ranking";
inline constexpr const char* SeedRandomly = "Randomly";
// By ranking, label and Sys Id are quoted; drawn randomly, the label is a
// quoted blank and the Sys Id a plain number.
std::string FormatSeedingFile(const SeedingFile& s);
bool ReadSeedingFile(const DataDir& dir, const std::string& name, SeedingFile& out);

// Names of the stored tournaments: files "lt*" whose names end in "fast",
// their first 8 characters upper-cased, in directory order sorted by name.
// anyFile tells whether any "lt*" file was there at all.
std::vector<std::string> ListTournaments(const DataDir& dir, bool* anyFile = nullptr);

// Deletes the five files of a tournament; missing ones are skipped. The
// first failure to delete an existing file is returned.
IoResult DeleteTournamentFiles(DataDir& dir, const std::string& name);

}  // namespace dorkat
