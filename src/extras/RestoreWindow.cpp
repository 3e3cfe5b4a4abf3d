/*
 * Lets the user pick a restore point, see which files it covers and put them back, and set how
 * many points are kept. Fill reads the points into points_ and the form, List1_Click selects one,
 * and Command1_Click asks, restores and then calls ReloadStores. That last step matters because
 * the program works from stores in memory, which would otherwise still hold the data from before
 * the restore.
 */
#include "extras/RestoreWindow.h"

#include <algorithm>

#include "store/PlayerTable.h"
#include "store/Text.h"

namespace dorkat {

namespace {
constexpr const char* kTitle = "Restore points";
}

RestoreWindow::RestoreWindow(AppState& s) : s_(s) {}

void RestoreWindow::Form_Load() {
    RestorePoints points(s_.dir, s_.clock);
    form_.Text1 = std::to_string(points.Keep());
    Fill();
}

// Row i of List1 must stay points_[i], so both are rebuilt together. The selection is dropped and
// Command1 disabled, because an old index could now mean another point.
void RestoreWindow::Fill() {
    RestorePoints points(s_.dir, s_.clock);
    points_ = points.List();
    form_.List1.clear();
    for (const auto& p : points_) form_.List1.push_back(p.When + "  " + p.Action);
    form_.List1Selected = -1;
    form_.List2.clear();
    form_.Command1Enabled = false;
}

void RestoreWindow::List1_Click(int index) {
    // An index outside the list, such as -1 for no row, leaves the form as it was.
    if (index < 0 || index >= static_cast<int>(points_.size())) return;
    form_.List1Selected = index;
    const RestorePointInfo& p = points_[static_cast<size_t>(index)];
    form_.List2.clear();
    for (const auto& f : p.Files) form_.List2.push_back(f);
    for (const auto& f : p.Absent) form_.List2.push_back(f + "  (not there then: removed on restore)");
    form_.Command1Enabled = true;
}

void RestoreWindow::Text1_Change(const std::string& text) { form_.Text1 = text; }

void RestoreWindow::Command1_Click() {
    if (form_.List1Selected < 0) return;
    // A copy, not a reference: Fill replaces points_ further down, and the closing message still
    // uses p.
    const RestorePointInfo p = points_[static_cast<size_t>(form_.List1Selected)];
    std::string files;
    for (const auto& f : p.Files) files += "\r  " + f;
    for (const auto& f : p.Absent) files += "\r  " + f + " (removed)";
    // Later actions changed other files too: putting back this point alone
    // leaves them, and the user decides knowing it.
    RestorePoints points(s_.dir, s_.clock);
    std::string later;
    for (const auto& f : points.LaterChanges(p)) later += "\r  " + f;
    if (!later.empty()) later = "\r\rLater actions also changed these files, which stay as they are now:" + later;
    // Players entered since (at the end of the table or in a void slot)
    // lose their Sys Ids, and results typed for them count for whoever
    // holds the Sys Id then or gets it next: they are named.
    const bool players = std::any_of(p.Files.begin(), p.Files.end(),
                                     [](const std::string& f) { return CompareNoCase(f, PlayerFileName) == 0; });
    if (players) {
        const ReadResult then = points.ReadFile(p, PlayerFileName);
        PlayerTable table;
        // If the saved player file cannot be read, the comparison below is skipped and no players
        // are named; the restore can still go ahead.
        const PlayerFileLoad load = then ? ParsePlayerFile(*then, table) : PlayerFileLoad::Unreadable;
        const bool readable = load == PlayerFileLoad::Ok || load == PlayerFileLoad::Empty;
        std::string gone;
        int count = 0;
        for (int id = 1; readable && id <= s_.Players.PlayerCount; ++id) {
            const PlayerRecord& now = s_.Players[id];
            if (now.PlayerStatus != StatusActive) continue;
            // A player counts as still there when the same Sys Id was active under the same name.
            // A slot reused for someone else is therefore listed, and so is a player renamed
            // since.
            if (id <= table.PlayerCount && table[id].PlayerStatus == StatusActive && table[id].Name == now.Name)
                continue;
            // Ten players at most are named, but counting goes on: with 13 the text ends in "and 3
            // more".
            if (++count <= 10) gone += "\r  Sys Id " + std::to_string(id) + " " + Trim(now.Name);
        }
        if (count > 10) gone += "\r  and " + std::to_string(count - 10) + " more";
        if (count > 0)
            later += "\r\rThese players were not there then (entered since):" + gone +
                     "\rResults typed for them would count for whoever holds their Sys Id then or next.";
    }
    if (s_.dialogs.Message("Put back the files as they were on " + p.When + ",\rbefore: " + p.Action + "?" + files +
                               later + "\r\rThe files as they are now are kept in a new restore point.",
                           Buttons::YesNo, Icon::Question, kTitle) != Answer::Yes)
        return;
    s_.dialogs.Busy(true);
    const IoResult r = points.Restore(p);
    s_.dialogs.Busy(false);
    if (!r) {
        s_.dialogs.Beep();
        // Decided but not finished: the next start puts the files back.
        s_.dialogs.Message((r.decided ? "The files of " + p.When + " will be put back when the program next starts:\r"
                                      : std::string("The restore point could not be put back:\r")) +
                               r.error,
                           Buttons::Ok, Icon::Exclamation, kTitle);
        // The stores in memory are left alone after a failure; just the list of points is read
        // again.
        Fill();
        return;
    }
    // The stores are reloaded before PlayerTableChanged is called, so that whoever it tells finds
    // the new table. The call is made even if a file failed, since others may have been replaced.
    const bool reloaded = ReloadStores(s_);
    if (PlayerTableChanged) PlayerTableChanged();
    Fill();
    if (reloaded)
        s_.dialogs.Message("The files of " + p.When + " have been put back.", Buttons::Ok, Icon::None, kTitle);
}

void RestoreWindow::Command2_Click() {
    const std::string text = Trim(form_.Text1);
    // The range is tested before the cast to int, which is undefined for a number too large for
    // it. The last test refuses fractions: 12.5 is cast to 12 and differs.
    const bool number = IsNumeric(text) && ToNumber(text) >= 1 && ToNumber(text) <= 999 &&
                        ToNumber(text) == static_cast<int>(ToNumber(text));
    if (!number) {
        s_.dialogs.Beep();
        s_.dialogs.Message("Keep a whole number of restore points from 1 to 999.", Buttons::Ok, Icon::Exclamation,
                           kTitle);
        return;
    }
    RestorePoints points(s_.dir, s_.clock);
    if (const IoResult r = points.SetKeep(static_cast<int>(ToNumber(text))); !r) {
        ReportWrite(s_, r);
        return;
    }
    form_.Text1 = std::to_string(points.Keep());
    Fill();
}

// The order matters: the statistics need the new player count, the slots after it need the default
// rating from the setup, and the average needs the recounted active players. A setup or player
// file that cannot be read leaves its store as it was and is named in the message.
bool ReloadStores(AppState& s) {
    std::string failed;
    SetupRecord setup;
    // Parsed into a local record first, so that a bad file cannot leave s.Setup half filled.
    const auto setupBytes = s.dir.Read(SetupFileName);
    if (setupBytes && ParseSetupFile(*setupBytes, setup))
        s.Setup = setup;
    else
        failed += "\r" + std::string(SetupFileName);
    PlayerTable players;
    const auto playerBytes = s.dir.Read(PlayerFileName);
    const PlayerFileLoad load = playerBytes ? ParsePlayerFile(*playerBytes, players) : PlayerFileLoad::Unreadable;
    // An empty player file is a valid state and replaces the table too.
    if (load == PlayerFileLoad::Ok || load == PlayerFileLoad::Empty)
        s.Players = players;
    else
        failed += "\r" + std::string(PlayerFileName);
    s.Players.RecountActive();
    // Cleared first, so no figures from before the restore remain if the statistics file cannot be
    // read; that case is not reported as a failure.
    s.Stats.Clear();
    if (const auto statsBytes = s.dir.Read(StatsFileName)) ParseStatsFile(*statsBytes, s.Players.PlayerCount, s.Stats);
    // As at start-up: a player entered later starts from the default rating.
    for (int id = s.Players.PlayerCount + 1; id <= MaxPlayers; ++id) s.Stats.At(1, id) = s.Setup.DefaultRating;
    s.RankingCache.Clear();
    double sum = 0;
    for (int k = 1; k <= s.Players.PlayerCount; ++k)
        if (s.Players[k].PlayerStatus == StatusActive) sum += s.Players[k].Rating;
    // Void players count in neither the sum nor the divisor, and with no active players the
    // average is 0, which avoids dividing by zero. Halves go to the even number: 3001 over 2
    // players is 1500.5 and gives 1500.
    s.AverageRating = s.Players.ActiveCount > 0 ? static_cast<int>(RoundHalfEven(sum / s.Players.ActiveCount)) : 0;
    if (failed.empty()) return true;
    s.dialogs.Beep();
    s.dialogs.Message(
        "The files have been put back, but these could not be read:" + failed + "\r\rPlease start the program again.",
        Buttons::Ok, Icon::Exclamation, kTitle);
    return false;
}

}  // namespace dorkat
