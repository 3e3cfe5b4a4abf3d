/*
 * Keeps a small tournament in five files whose names are the tournament name plus a fixed ending,
 * and reads them back. Each Format function fixes an order of values that the matching Load or
 * Read function repeats, so both must be changed together. LoadHeader has to run first, because it
 * sets the name and the counts by which the other loads find their files and size their tables.
 * Files that belong to the same change are saved through one call.
 */
#include "smalltournament/SmallTournament.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "store/RecordFormat.h"
#include "store/Text.h"

namespace dorkat {

// One element more than the count in both directions, since rounds and tables are numbered from 1:
// 5 rounds and 24 tables give 6 by 25 cells. A negative count is treated as 0, as the cast would
// make it huge. Earlier matches are discarded.
void SmallTournament::SizeMatchTable() {
    MatchTable.assign(static_cast<size_t>(std::max(0, Header.RoundCount)) + 1,
                      std::vector<MatchCell>(static_cast<size_t>(std::max(0, Header.TableCount)) + 1));
}

void SmallTournament::ClearGroupTable() {
    for (auto& group : GroupTable) group.fill(GroupEntry{});
}

void SmallTournament::ClearBracket() {
    for (auto& row : Bracket) row.fill(0);
}

// With a name from TournamentNameFor this gives 8 + 4 = 12 characters, the least length
// ListTournaments accepts for a header file.
std::string HeaderFileName(const std::string& name) { return name + "fast"; }
std::string MatchFileName(const std::string& name) { return name + "kamp"; }
std::string GroupFileName(const std::string& name) { return name + "grup"; }
std::string PlayoffFileName(const std::string& name) { return name + "selim"; }
std::string SeedingFileName(const std::string& name) { return name + "sepo"; }

// Keeps the last two digits of the year, so 2005 gives 05. Adding 100 before the second remainder
// keeps a negative year from producing a minus sign.
std::string TournamentNameFor(int year, int month, int day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "LT%02d%02d%02d", ((year % 100) + 100) % 100, month % 100, day % 100);
    return buf;
}

namespace {

std::string Lines(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += std::to_string(v) + "\r\n";
    return out;
}

}  // namespace

// Written in the order LoadHeader reads: the award flag as 0 or 1, the three counts, the
// Sanctioned value, and the Event Id last.
std::string FormatHeader(const TournamentHeader& h) {
    RecordWriter w;
    w.Int(h.TwoOneAward ? 1 : 0).Int(h.GroupCount).Int(h.RoundCount).Int(h.TableCount).Int(h.Sanctioned);
    w.Text(h.EventId).End();
    return w.Take();
}

// Cells without a match are written too, because LoadMatchTable knows a cell only by its position:
// round by round, table by table, four numbers each.
std::string FormatMatchTable(const SmallTournament& t) {
    std::vector<int> v;
    for (int r = 1; r <= t.Header.RoundCount; ++r)
        for (int k = 1; k <= t.Header.TableCount; ++k) {
            const MatchCell& c = t.Cell(r, k);
            v.insert(v.end(), {c.Player1, c.Player2, c.Duels1, c.Duels2});
        }
    return Lines(v);
}

// The sizes of all MaxGroups groups come first, even those beyond GroupCount, and then the
// entries. The reader needs the sizes to know how many entries belong to each group.
std::string FormatGroupTable(const SmallTournament& t) {
    std::string out;
    for (int g = 1; g <= MaxGroups; ++g) out += std::to_string(t.GroupSize(g)) + "\r\n";
    for (int g = 1; g <= t.Header.GroupCount && g <= MaxGroups; ++g)
        for (int p = 1; p <= t.GroupSize(g) && p <= MaxGroupSize; ++p) {
            const GroupEntry& e = t.Entry(g, p);
            RecordWriter w;
            w.Int(e.SysId).Int(e.Points).Int(e.DuelsPlayed).Int(e.DuelsWon).Int(e.MatchesPlayed).End();
            out += w.Str();
        }
    return out;
}

// The playoff size leads, followed by the whole bracket row by row, so the number of values is the
// same for 4 and 8 players.
std::string FormatBracket(const SmallTournament& t) {
    std::vector<int> v{t.PlayoffSize};
    for (int r = 1; r <= BracketRows; ++r)
        for (int c = 1; c <= BracketColumns; ++c) v.push_back(t.BracketCell(r, c));
    return Lines(v);
}

// Puts the file name in front of an error that does not mention it yet; a success passes
// unchanged.
IoResult NamedResult(const std::string& file, IoResult r) {
    if (!r && r.error.find(file) == std::string::npos) r.error = file + ": " + r.error;
    return r;
}

namespace {

IoResult WriteNamed(DataDir& dir, const std::string& file, const std::string& bytes) {
    return NamedResult(file, dir.Write(file, bytes));
}

}  // namespace

IoResult SaveHeader(DataDir& dir, const SmallTournament& t) {
    return WriteNamed(dir, HeaderFileName(t.TournamentName), FormatHeader(t.Header));
}
IoResult SaveMatchTable(DataDir& dir, const SmallTournament& t) {
    return WriteNamed(dir, MatchFileName(t.TournamentName), FormatMatchTable(t));
}
IoResult SaveGroupTable(DataDir& dir, const SmallTournament& t) {
    return WriteNamed(dir, GroupFileName(t.TournamentName), FormatGroupTable(t));
}
IoResult SaveBracket(DataDir& dir, const SmallTournament& t) {
    return WriteNamed(dir, PlayoffFileName(t.TournamentName), FormatBracket(t));
}

// A result changes both the header and the group table, so they go into one call. An error that
// does not name the header file gets that name in front.
IoResult SaveStandings(DataDir& dir, const SmallTournament& t) {
    const std::string header = HeaderFileName(t.TournamentName);
    return NamedResult(header, dir.WriteTogether({{header, FormatHeader(t.Header)},
                                                  {GroupFileName(t.TournamentName), FormatGroupTable(t)}}));
}

// All five files of the tournament are handled in one call, so the caller has a single result to
// check.
IoResult SaveNewTournament(DataDir& dir, const SmallTournament& t) {
    const std::string header = HeaderFileName(t.TournamentName);
    return NamedResult(
        header, dir.ChangeTogether({{header, FormatHeader(t.Header)},
                                    {GroupFileName(t.TournamentName), FormatGroupTable(t)},
                                    {MatchFileName(t.TournamentName), FormatMatchTable(t)}},
                                   {{PlayoffFileName(t.TournamentName), ""}, {SeedingFileName(t.TournamentName), ""}}));
}

// The seeding list and the bracket describe the same draw and are therefore written together.
IoResult SavePlayoffDraw(DataDir& dir, const SmallTournament& t, const SeedingFile& seeding) {
    const std::string file = SeedingFileName(t.TournamentName);
    return NamedResult(file, dir.WriteTogether({{file, FormatSeedingFile(seeding)},
                                                {PlayoffFileName(t.TournamentName), FormatBracket(t)}}));
}

// Reads into a local header and touches the tournament only when every check has passed, so a
// failed load leaves the one in memory as it was. The name is stored in upper case, and the other
// loads build their file names from it.
bool LoadHeader(const DataDir& dir, SmallTournament& t, const std::string& name) {
    const std::string upper = ToUpper(name);
    const auto bytes = dir.Read(HeaderFileName(upper));
    if (!bytes) return false;
    RecordReader r(*bytes);
    TournamentHeader h;
    long award = 0;
    if (!r.ReadInt(award) || !r.ReadInt16(h.GroupCount) || !r.ReadInt16(h.RoundCount) || !r.ReadInt16(h.TableCount) ||
        !r.ReadInt16(h.Sanctioned))
        return false;
    // A header without its Event Id value reads as one with an empty Event Id.
    if (!r.AtEnd() && !r.ReadText(h.EventId)) return false;
    // The tables are sized from these counts, so they must lie within the
    // bounds the match program keeps.
    if (h.GroupCount < 1 || h.GroupCount > MaxGroups || h.RoundCount < 1 || h.RoundCount > 5 || h.TableCount < 1 ||
        h.TableCount > 24)
        return false;
    // Any nonzero flag becomes 1, the value StandingsPrint compares with.
    h.TwoOneAward = award != 0 ? 1 : 0;
    t.Header = h;
    t.TournamentName = upper;
    t.TournamentActive = true;
    return true;
}

// The table is sized before the file is read, so it has the right shape even when the load fails.
// Reading stops at the first bad value; the cells read until then stay filled, and the tournament
// is marked inactive.
bool LoadMatchTable(const DataDir& dir, SmallTournament& t) {
    t.SizeMatchTable();
    const auto bytes = dir.Read(MatchFileName(t.TournamentName));
    bool ok = bytes.has_value();
    if (ok) {
        RecordReader r(*bytes);
        for (int round = 1; ok && round <= t.Header.RoundCount; ++round)
            for (int k = 1; ok && k <= t.Header.TableCount; ++k) {
                MatchCell& c = t.Cell(round, k);
                ok = r.ReadInt16(c.Player1) && r.ReadInt16(c.Player2) && r.ReadInt16(c.Duels1) && r.ReadInt16(c.Duels2);
            }
    }
    if (!ok) t.TournamentActive = false;
    return ok;
}

bool LoadGroupTable(const DataDir& dir, SmallTournament& t) {
    const auto bytes = dir.Read(GroupFileName(t.TournamentName));
    bool ok = bytes.has_value();
    t.ClearGroupTable();
    if (ok) {
        RecordReader r(*bytes);
        // All sizes are read before any entry, as in FormatGroupTable. Each must lie within
        // 0..MaxGroupSize, because it limits the index into the group's entries below.
        for (int g = 1; ok && g <= MaxGroups; ++g) {
            ok = r.ReadInt16(t.GroupSizes[static_cast<size_t>(g)]) && t.GroupSize(g) >= 0 &&
                 t.GroupSize(g) <= MaxGroupSize;
        }
        for (int g = 1; ok && g <= t.Header.GroupCount; ++g)
            for (int p = 1; ok && p <= t.GroupSize(g); ++p) {
                GroupEntry& e = t.Entry(g, p);
                ok = r.ReadInt16(e.SysId) && r.ReadInt16(e.Points) && r.ReadInt16(e.DuelsPlayed) &&
                     r.ReadInt16(e.DuelsWon) && r.ReadInt16(e.MatchesPlayed);
            }
    }
    if (!ok) t.TournamentActive = false;
    return ok;
}

// A failure leaves an empty bracket and the old PlayoffSize. Unlike the loads of the match and
// group tables, it does not make the tournament inactive.
bool LoadBracket(const DataDir& dir, SmallTournament& t) {
    t.ClearBracket();
    const auto bytes = dir.Read(PlayoffFileName(t.TournamentName));
    if (!bytes) return false;
    RecordReader r(*bytes);
    int size = 0;
    // The bracket holds a playoff of 4 or 8; any other size would send the
    // moving on of winners past its rows.
    if (!r.ReadInt16(size) || (size != 4 && size != 8)) return false;
    // Filled aside and copied only when complete, so a file that breaks off never leaves half a
    // bracket.
    decltype(t.Bracket) b{};
    for (int row = 1; row <= BracketRows; ++row)
        for (int c = 1; c <= BracketColumns; ++c)
            if (!r.ReadInt16(b[static_cast<size_t>(row)][static_cast<size_t>(c)])) return false;
    t.PlayoffSize = size;
    t.Bracket = b;
    return true;
}

namespace {

// A Sys Id is a small whole number; a text that gives none (or one far out
// of range) is written as 0.
long SysIdNumber(const std::string& text) {
    const double n = ToNumber(text);
    // The range is tested before the cast because converting a double that does not fit is
    // undefined, and long may have only 32 bits. The cast drops any fraction: 12.7 gives 12.
    return std::isfinite(n) && std::fabs(n) < 2147483648.0 ? static_cast<long>(n) : 0;
}

}  // namespace

// The method decides the form of the lines: seeding by ranking keeps label and id as text, any
// other method writes a blank label and the id as a number. Both have three values per player, so
// ReadSeedingFile needs no distinction.
std::string FormatSeedingFile(const SeedingFile& s) {
    RecordWriter w;
    w.Text(s.Method).End();
    const bool byRanking = s.Method == SeedByRanking;
    for (const SeedLine& p : s.Players) {
        if (byRanking)
            w.Text(p.Label).Text(p.SysId);
        else
            w.Text(" ").Int(SysIdNumber(p.SysId));
        w.Text(p.Name).End();
    }
    return w.Take();
}

// Needs at least the method; a player record that breaks off ends the list without failing the
// read, and the complete ones before it are kept. The name is used as given, not converted to
// upper case.
bool ReadSeedingFile(const DataDir& dir, const std::string& name, SeedingFile& out) {
    const auto bytes = dir.Read(SeedingFileName(name));
    if (!bytes) return false;
    RecordReader r(*bytes);
    SeedingFile s;
    if (!r.ReadText(s.Method)) return false;
    while (!r.AtEnd()) {
        SeedLine p;
        if (!r.ReadText(p.Label) || !r.ReadText(p.SysId) || !r.ReadText(p.Name)) break;
        s.Players.push_back(std::move(p));
    }
    out = std::move(s);
    return true;
}

// Takes the first eight characters of header file names, in upper case and in an order that
// ignores case: "lt050704fast" gives "LT050704". The prefix may be in either case, but the ending
// must be lower case.
std::vector<std::string> ListTournaments(const DataDir& dir, bool* anyFile) {
    std::vector<std::string> names;
    for (const std::string& file : dir.List()) names.push_back(file);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    std::vector<std::string> out;
    bool any = false;
    for (const std::string& file : names) {
        if (file.size() < 2 || CompareNoCase(file.substr(0, 2), "lt") != 0) continue;
        // Set for any file with the prefix, so anyFile can be true while the list is empty. A null
        // anyFile is allowed.
        any = true;
        if (file.size() >= 12 && file.compare(file.size() - 4, 4, "fast") == 0)
            out.push_back(ToUpper(file.substr(0, 8)));
    }
    if (anyFile) *anyFile = any;
    return out;
}

// Goes on after a failure so that the remaining files are still removed, and returns the first
// error met. Files that do not exist are passed over and do not count as failures.
IoResult DeleteTournamentFiles(DataDir& dir, const std::string& name) {
    IoResult first;
    for (const std::string& file : {HeaderFileName(name), MatchFileName(name), GroupFileName(name),
                                    PlayoffFileName(name), SeedingFileName(name)}) {
        if (!dir.Exists(file)) continue;
        IoResult r = NamedResult(file, dir.Remove(file));
        // first starts as a success and is replaced only once, so later errors do not cover the
        // earliest.
        if (!r && first) first = r;
    }
    return first;
}

}  // namespace dorkat
