/*
 * Carries out the two bulk changes of the player table, the shift to a new rating year and the
 * reset to default ratings. Both go the same way: BeforeBulkChange must agree, old files are
 * copied, the stores are kept as local copies, the fields change in memory, and the files are then
 * written as one group. When that write fails, the local copies go back into AppState, unless the
 * result says the change was decided; then the new values stay, because the next start completes
 * the files. NewYearConversion does not check the date itself, so NewYearDateCheck has to be
 * called before it.
 */
#include "utilities/YearEnd.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "store/RestorePoints.h"
#include "store/Text.h"

namespace dorkat {

namespace {

// Text that is not numeric counts as 0. The text must be at least from characters long, since
// substr throws beyond the end; CarryTotals makes sure of that with its length test.
int Part(const std::string& text, size_t from, size_t n) {
    const std::string part = Trim(text.substr(from, n));
    return IsNumeric(part) ? static_cast<int>(RoundHalfEven(ToNumber(part))) : 0;
}

// Clamping comes before formatting because %0*ld pads but never cuts: 1005 in width 3 would give
// four digits and shift the fields behind it, so it becomes "999". A negative value becomes all
// zeros.
std::string ZeroFilled(long value, int width, long largest) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*ld", width, std::clamp(value, 0L, largest));
    return buf;
}

std::string TwoDigitMonth(int m) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", m);
    return buf;
}

// Slot 1 takes the start rating and slots 2 to 13 go to 0, so no figure of the old year stays
// behind. Callers must have set the player's new start rating first.
void ClearStatsFrom(RatingStats& stats, int sysId, int start) {
    stats.At(1, sysId) = start;
    for (int slot = 2; slot <= 13; ++slot) stats.At(slot, sysId) = 0;
}

}  // namespace

// Example: held "00120030007" is 12 won, 3 drawn, 7 lost; with 5, 2 and 4 from this year the
// result is "00170050011". The sums are made as numbers and only then cut to their largest values.
std::string CarryTotals(const TextOrNumber& held, int won, int drawn, int lost) {
    const std::string text = held.AsText();
    long w = won, d = drawn, l = lost;
    if (text.size() >= 11) {
        w += Part(text, 0, 4);
        d += Part(text, 4, 3);
        l += Part(text, 7, 4);
    }
    return ZeroFilled(w, 4, 9999) + ZeroFilled(d, 3, 999) + ZeroFilled(l, 4, 9999);
}

std::string YearlyPlayerCopy(int year) { return "player" + std::to_string(year) + ".kvl"; }

// Works in memory only; writing the files and raising RatingYear are left to NewYearConversion.
// Slots are kept, never removed, so every Sys Id keeps its meaning.
void ConvertPlayersToNewYear(AppState& s, bool carry) {
    for (int id = 1; id <= s.Players.PlayerCount; ++id) {
        PlayerRecord& p = s.Players[id];
        if (p.PlayerStatus == StatusDeleted || p.PlayerStatus == StatusVoid) {
            p.Name.assign(1, ' ');
            p.MembershipNo = TextOrNumber::Text("");
            p.PlayerStatus = StatusVoid;
            // An emptied slot starts from the default rating but has a current rating of 0, unlike
            // in ResetPlayersToDefault, where both become the default.
            p.PrimoRating = s.Setup.DefaultRating;
            p.Rating = 0;
            p.OldRating = 0;
            p.CarriedTotals = TextOrNumber::Number(0);
        } else {
            p.PrimoRating = p.Rating;
            // Has to run before the counts are zeroed below, or the year's results would be lost
            // from the totals.
            p.CarriedTotals = carry ? TextOrNumber::Text(CarryTotals(p.CarriedTotals, p.Won, p.Drawn, p.Lost))
                                    : TextOrNumber::Number(0);
        }
        p.Won = p.Drawn = p.Lost = 0;
        ClearStatsFrom(s.Stats, id, p.PrimoRating);
    }
    // Deleted players have just become void, so the table's count of active players is brought up
    // to date with the new statuses.
    s.Players.RecountActive();
}

// Unlike the New Year conversion this drops the carried totals of every player, and it gives the
// default rating to void slots as well.
void ResetPlayersToDefault(AppState& s) {
    const int rating = s.Setup.DefaultRating;
    for (int id = 1; id <= s.Players.PlayerCount; ++id) {
        PlayerRecord& p = s.Players[id];
        if (p.PlayerStatus == StatusDeleted) {
            p.Name.clear();
            p.Info.clear();
            p.MembershipNo = TextOrNumber::Text("");
            p.PlayerStatus = StatusVoid;
        }
        p.PrimoRating = p.Rating = p.OldRating = rating;
        p.Won = p.Drawn = p.Lost = 0;
        p.CarriedTotals = TextOrNumber::Number(0);
        ClearStatsFrom(s.Stats, id, rating);
    }
    s.Players.RecountActive();
}

// With rating year 2023 only a system date in 2024 passes: 2023 is too early, and 2025 is refused
// too.
bool NewYearDateCheck(AppState& s) {
    if (s.clock.Today().year == s.Setup.RatingYear + 1) return true;
    s.dialogs.Beep();
    s.dialogs.Message(
        "Comparing system date and setup information implies that\r"
        "a new year conversion now will give unpredictable results.\r"
        "In your setup the Rating Year should be equal to last calendar year.\r"
        "Maybe your System Clock is not running correctly.",
        Buttons::Ok, Icon::Question, "Invalid request for New Year conversion");
    return false;
}

bool NewYearConversion(AppState& s) {
    // Asked before the confirmation, but the answer has no effect until the fields are changed.
    // Anything but Yes means the totals are zeroed.
    const bool carry = s.dialogs.Message(
                           "Do you want to carry total wins and losses per player to next year\r"
                           "If not they will be zero'ed",
                           Buttons::YesNo, Icon::Question, "Carry wins and losses?") == Answer::Yes;
    // Held as a value because RatingYear is raised further down, while the name of the copy and
    // the closing message still need the old year.
    const int year = s.Setup.RatingYear;
    if (s.dialogs.Message(
            "Please confirm shift of rating year from " + std::to_string(year) + " to " + std::to_string(year + 1),
            Buttons::OkCancel, Icon::Question, "New Year conversion") != Answer::Ok)
        return false;

    // The roll-back of the setup window depends on this copy, so the year
    // does not move on without it.
    const std::string copy = YearlyPlayerCopy(year);
    if (!BeforeBulkChange(s, "New Year conversion " + std::to_string(year) + " to " + std::to_string(year + 1),
                          {PlayerFileName, StatsFileName, SetupFileName, copy}))
        return false;
    // Has to precede the joint write, which replaces the player file: for 2023 the old year's
    // players are kept as player2023.kvl.
    if (const IoResult r = s.dir.Copy(PlayerFileName, copy); !r) {
        s.dialogs.Beep();
        s.dialogs.Message("The file of players could not be backed up as '" + copy + "':\r" + r.error +
                              "\r\rThe New Year conversion has not been made; nothing has been changed.",
                          Buttons::Ok, Icon::Exclamation, "New Year conversion");
        return false;
    }

    // Taken after the last question and before the first change, so putting them back restores
    // exactly the state the user started from.
    const PlayerTable players = s.Players;
    const RatingStats stats = s.Stats;
    const SetupRecord setup = s.Setup;
    ConvertPlayersToNewYear(s, carry);
    // Must come before FormatSetupFile, which writes the year out of s.Setup.
    ++s.Setup.RatingYear;
    // The three files change as one: a crash midway never leaves the new
    // year's players beside the old year's setup, or the other way round.
    std::vector<FileBytes> files = PlayerAndStatsFiles(s);
    files.push_back({SetupFileName, FormatSetupFile(s.Setup)});
    if (const IoResult r = s.dir.WriteTogether(files); !r) {
        // Back to the old year in memory, so that nothing later writes a
        // half-converted store over the old files; unless the change was
        // decided, when the next start finishes it and the new year counts.
        s.dialogs.Beep();
        if (r.decided) {
            // The new year's players stay in memory here, so a ranking cached from the old ones no
            // longer fits. The roll-back below needs no clearing, as the old stores return.
            s.RankingCache.Clear();
            s.dialogs.Message("Error occurred during conversion.\r\r" + r.error);
            // False although RatingYear is already one higher; Option6_Click compares the years to
            // notice this.
            return false;
        }
        s.Players = players;
        s.Stats = stats;
        s.Setup = setup;
        s.dialogs.Message(
            "Error occurred during conversion.\r"
            "Please restore your backup of the following files:\r"
            "'player.kvl', 'ratstat.kvl' and rfast.kvl'.\r"
            "Please contact the author if this happens again.\r\r" +
            r.error + "\rNone of the three files has been changed.");
        return false;
    }
    s.RankingCache.Clear();
    s.dialogs.Message(
        "New Year conversion successfully completed.\r"
        "Old file of players has been backed up as 'player" +
        std::to_string(year) +
        ".kvl'\r"
        "Void Sys Id's for all deleted players are ready for new\r"
        "players using the Change option from the Edit/Players menu.");
    return true;
}

bool ChangeRatingsToDefault(AppState& s) {
    const int year = s.Setup.RatingYear;
    const std::string y = std::to_string(year);
    // Names every file the change may write, create or move, 33 in all: these nine, and for each
    // month the result file and its ".old" name.
    std::vector<std::string> touched = {PlayerFileName,         StatsFileName,       SetupFileName,
                                        RegisterFileName(year), OldRankingFileName,  "player" + y + ".old",
                                        "ratstat" + y + ".old", "zepr" + y + ".old", "orank.old"};
    for (int month = 1; month <= 12; ++month) {
        touched.push_back(MonthFileName(year, month));
        touched.push_back("rs" + y + TwoDigitMonth(month) + ".old");
    }
    if (!BeforeBulkChange(s, "Change of ratings to default", touched)) return false;
    s.dialogs.Busy(true);
    // The ".old" copies are the only way back to the ratings and the
    // register of before, so nothing is changed unless they are made. A
    // file that is not there has nothing to keep.
    std::string notCopied;
    // These three are copied and not moved, because their originals are written anew under the
    // same names.
    const std::pair<std::string, std::string> copies[] = {{PlayerFileName, "player" + y + ".old"},
                                                          {StatsFileName, "ratstat" + y + ".old"},
                                                          {RegisterFileName(year), "zepr" + y + ".old"}};
    // Goes on after a failure, so that the message lists each file that could not be copied and
    // not just the first.
    for (const auto& [from, to] : copies)
        if (s.dir.Exists(from))
            if (const IoResult r = s.dir.Copy(from, to); !r) notCopied += "\r" + from + " as " + to + ": " + r.error;
    if (!notCopied.empty()) {
        s.dialogs.Busy(false);
        s.dialogs.Beep();
        s.dialogs.Message("These files could not be copied to their '.old' names:" + notCopied +
                              "\r\rThe ratings have not been changed to default; nothing has been changed.",
                          Buttons::Ok, Icon::Exclamation, "Change ratings to default");
        return false;
    }

    const PlayerTable players = s.Players;
    const RatingStats stats = s.Stats;
    const SetupRecord setup = s.Setup;
    ResetPlayersToDefault(s);
    // Set before the setup file is formatted below, so that the file and the memory agree.
    s.Setup.DuelCount = 0;
    // The store files, the register and the year's results change as one:
    // the results go aside only together with the ratings they were
    // calculated into, and a crash midway is finished at the next start.
    std::vector<FileBytes> files = PlayerAndStatsFiles(s);
    files.push_back({RegisterFileName(year), FormatRegisterPlaceholder(RegisterPlaceholderReset)});
    files.push_back({SetupFileName, FormatSetupFile(s.Setup)});
    std::vector<FileMove> moves;
    // A file whose ".old" name is already taken stays where it is, in use.
    const auto aside = [&](const std::string& from, const std::string& to) {
        if (s.dir.Exists(from) && !s.dir.Exists(to)) moves.push_back({from, to});
    };
    for (int month = 1; month <= 12; ++month)
        aside(MonthFileName(year, month), "rs" + y + TwoDigitMonth(month) + ".old");
    aside(OldRankingFileName, "orank.old");
    const IoResult written = s.dir.ChangeTogether(files, moves);
    s.dialogs.Busy(false);
    if (!written) {
        s.dialogs.Beep();
        // Decided but not finished: the next start finishes it, the new values count.
        if (written.decided) {
            s.RankingCache.Clear();
            // All ratings are now equal, so the average is the default rating without any
            // calculation. Without active players the old figure is left alone.
            if (s.Players.ActiveCount > 0) s.AverageRating = s.Setup.DefaultRating;
            s.dialogs.Message("The change to default ratings could not be finished:\r" + written.error, Buttons::Ok,
                              Icon::Exclamation, "Change ratings to default");
            return false;
        }
        s.Players = players;
        s.Stats = stats;
        s.Setup = setup;
        s.dialogs.Message("The ratings have not been changed to default:\r" + written.error +
                              "\r\rNo file of players, statistics, results or setup has been changed.",
                          Buttons::Ok, Icon::Exclamation, "Change ratings to default");
        return false;
    }
    // Read back as at start-up, so that the table holds what the file holds.
    if (const auto bytes = s.dir.Read(PlayerFileName)) {
        // Parsed into a table of its own, so that an unreadable or damaged file leaves the table
        // in memory as the reset made it.
        PlayerTable reread;
        if (ParsePlayerFile(*bytes, reread) == PlayerFileLoad::Ok) s.Players = reread;
    }
    s.RankingCache.Clear();
    if (s.Players.ActiveCount > 0) s.AverageRating = s.Setup.DefaultRating;
    s.dialogs.Message("Operation successfully completed");
    return true;
}

}  // namespace dorkat
