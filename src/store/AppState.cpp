/*
 * Formats the in-memory stores as file bytes and hands them to the data directory, returning the
 * IoResult. A caller passes that result to ReportWrite, which stays silent on success and
 * otherwise beeps, shows the error with advice that fits the kind of failure, and returns false so
 * that the caller can stop there.
 */
#include "store/AppState.h"

namespace dorkat {

IoResult SaveSetupFile(AppState& s) { return s.dir.Write(SetupFileName, FormatSetupFile(s.Setup)); }

IoResult SavePlayerFile(AppState& s) { return s.dir.Write(PlayerFileName, FormatPlayerFile(s.Players)); }

// The record is formatted from the table, so Players[sysId] must be filled in before this is
// called.
IoResult AppendPlayer(AppState& s, int sysId) {
    return AppendLines(s.dir, PlayerFileName, FormatPlayerRecord(s.Players[sysId]));
}

IoResult SaveStatsFile(AppState& s) {
    if (s.Players.PlayerCount <= 0) return {};
    return s.dir.Write(StatsFileName, FormatStatsFile(s.Stats, s.Players.PlayerCount));
}

std::vector<FileBytes> PlayerAndStatsFiles(AppState& s) {
    std::vector<FileBytes> files{{PlayerFileName, FormatPlayerFile(s.Players)}};
    if (s.Players.PlayerCount > 0) files.push_back({StatsFileName, FormatStatsFile(s.Stats, s.Players.PlayerCount)});
    return files;
}

IoResult SavePlayerAndStatsFiles(AppState& s) { return s.dir.WriteTogether(PlayerAndStatsFiles(s)); }

bool ReportWrite(AppState& s, const IoResult& r) {
    if (r.ok) return true;
    s.dialogs.Beep();
    // A change decided but not finished says itself when it is finished; a
    // write held back says what to do instead.
    const char* const advice = r.decided ? "\r\rPlease check the disk."
                               : r.held  ? "\r\rNothing was saved."
                                         : "\r\rNothing was saved; please check the disk.";
    s.dialogs.Message("The file could not be written:\r" + r.error + advice, Buttons::Ok, Icon::Critical, "File error");
    return false;
}

}  // namespace dorkat
