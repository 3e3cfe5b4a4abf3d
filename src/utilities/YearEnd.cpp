#include "utilities/YearEnd.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "store/Text.h"

namespace dorkat {

namespace {

int Part(const std::string& text, size_t from, size_t n) {
    const std::string part = Trim(text.substr(from, n));
    return IsNumeric(part) ? static_cast<int>(RoundHalfEven(ToNumber(part))) : 0;
}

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

void ClearStatsFrom(RatingStats& stats, int sysId, int start) {
    stats.At(1, sysId) = start;
    for (int slot = 2; slot <= 13; ++slot) stats.At(slot, sysId) = 0;
}

// A file whose ".old" name is already taken stays where it is, in use.
void MoveAside(DataDir& dir, const std::string& from, const std::string& to) {
    if (dir.Exists(from) && !dir.Exists(to)) dir.Rename(from, to);
}

}  // namespace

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

void ConvertPlayersToNewYear(AppState& s, bool carry) {
    for (int id = 1; id <= s.Players.PlayerCount; ++id) {
        PlayerRecord& p = s.Players[id];
        if (p.PlayerStatus == StatusDeleted || p.PlayerStatus == StatusVoid) {
            p.Name.assign(1, ' ');
            p.MembershipNo = TextOrNumber::Text("");
            p.PlayerStatus = StatusVoid;
            p.PrimoRating = s.Setup.DefaultRating;
            p.Rating = 0;
            p.OldRating = 0;
            p.CarriedTotals = TextOrNumber::Number(0);
        } else {
            p.PrimoRating = p.Rating;
            p.CarriedTotals = carry ? TextOrNumber::Text(CarryTotals(p.CarriedTotals, p.Won, p.Drawn, p.Lost))
                                    : TextOrNumber::Number(0);
        }
        p.Won = p.Drawn = p.Lost = 0;
        ClearStatsFrom(s.Stats, id, p.PrimoRating);
    }
    s.Players.RecountActive();
}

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
    const bool carry = s.dialogs.Message(
                           "Do you want to carry total wins and losses per player to next year\r"
                           "If not they will be zero'ed",
                           Buttons::YesNo, Icon::Question, "Carry wins and losses?") == Answer::Yes;
    const int year = s.Setup.RatingYear;
    if (s.dialogs.Message(
            "Please confirm shift of rating year from " + std::to_string(year) + " to " + std::to_string(year + 1),
            Buttons::OkCancel, Icon::Question, "New Year conversion") != Answer::Ok)
        return false;

    // The roll-back of the setup window depends on this copy, so the year
    // does not move on without it.
    const std::string copy = YearlyPlayerCopy(year);
    if (const IoResult r = s.dir.Copy(PlayerFileName, copy); !r) {
        s.dialogs.Beep();
        s.dialogs.Message("The file of players could not be backed up as '" + copy + "':\r" + r.error +
                              "\r\rThe New Year conversion has not been made; nothing has been changed.",
                          Buttons::Ok, Icon::Exclamation, "New Year conversion");
        return false;
    }

    const PlayerTable players = s.Players;
    const RatingStats stats = s.Stats;
    const SetupRecord setup = s.Setup;
    ConvertPlayersToNewYear(s, carry);
    bool playersWritten = false, statsWritten = false;
    bool ok =
        (playersWritten = static_cast<bool>(SavePlayerFile(s))) && (statsWritten = static_cast<bool>(SaveStatsFile(s)));
    if (ok) {
        ++s.Setup.RatingYear;
        ok = static_cast<bool>(SaveSetupFile(s));
    }
    if (!ok) {
        // Back to the old year in memory and on disk, so that nothing later
        // writes a half-converted store over the old files.
        s.Players = players;
        s.Stats = stats;
        s.Setup = setup;
        if (playersWritten) SavePlayerFile(s);
        if (statsWritten) SaveStatsFile(s);
        s.dialogs.Beep();
        s.dialogs.Message(
            "Error occurred during conversion.\r"
            "Please restore your backup of the following files:\r"
            "'player.kvl', 'ratstat.kvl' and rfast.kvl'.\r"
            "Please contact the author if this happens again.");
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
    s.dialogs.Busy(true);
    const int year = s.Setup.RatingYear;
    const std::string y = std::to_string(year);
    // The ".old" copies are the only way back to the ratings and the
    // register of before, so nothing is changed unless they are made. A
    // file that is not there has nothing to keep.
    std::string notCopied;
    const std::pair<std::string, std::string> copies[] = {{PlayerFileName, "player" + y + ".old"},
                                                          {StatsFileName, "ratstat" + y + ".old"},
                                                          {RegisterFileName(year), "zepr" + y + ".old"}};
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
    for (int month = 1; month <= 12; ++month)
        MoveAside(s.dir, MonthFileName(year, month), "rs" + y + TwoDigitMonth(month) + ".old");
    MoveAside(s.dir, OldRankingFileName, "orank.old");

    ResetPlayersToDefault(s);
    std::vector<std::string> failed;
    auto note = [&failed](const IoResult& r) {
        if (!r) failed.push_back(r.error);
        return r.ok;
    };
    if (note(SavePlayerFile(s))) {
        // Read back as at start-up, so that the table holds what the file holds.
        if (const auto bytes = s.dir.Read(PlayerFileName)) {
            PlayerTable reread;
            if (ParsePlayerFile(*bytes, reread) == PlayerFileLoad::Ok) s.Players = reread;
        }
    }
    note(SaveStatsFile(s));
    note(WriteRegisterPlaceholder(s.dir, year, RegisterPlaceholderReset));
    s.Setup.DuelCount = 0;
    note(SaveSetupFile(s));
    s.RankingCache.Clear();
    if (s.Players.ActiveCount > 0) s.AverageRating = s.Setup.DefaultRating;
    s.dialogs.Busy(false);

    if (!failed.empty()) {
        std::string text = "The change of ratings to default is not complete.\rThese files could not be written:";
        for (const std::string& why : failed) text += "\r" + why;
        text += "\r\rThe previous files of players and statistics are kept under '.old' names.";
        s.dialogs.Beep();
        s.dialogs.Message(text, Buttons::Ok, Icon::Exclamation, "Change ratings to default");
        return false;
    }
    s.dialogs.Message("Operation successfully completed");
    return true;
}

}  // namespace dorkat
