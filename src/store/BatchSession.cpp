#include "store/BatchSession.h"

#include <ostream>

namespace dorkat {

Answer StreamDialogs::Message(const std::string& text, Buttons buttons, Icon, const std::string&) {
    std::string line = text;
    for (char& c : line)
        if (c == '\r') c = ' ';
    err_ << command_ << ": " << line << "\n";
    switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::Yes;
        case Buttons::RetryCancel: return Answer::Retry;
        case Buttons::AbortRetryIgnore: return Answer::Abort;
        default: return Answer::Ok;
    }
}

BatchSession::BatchSession(const std::string& dirPath, const Clock& clock, std::ostream& err, std::string command)
    : err_(err),
      command_(std::move(command)),
      dir_(dirPath),
      dialogs_(err, command_),
      random_(1),
      clock_(clock),
      state_(dir_, dialogs_, clock_, random_, printer_) {}

bool BatchSession::Fail(const std::string& what) {
    err_ << command_ << ": " << what << " in " << dir_.Path() << "\n";
    return false;
}

bool BatchSession::Load(StatsNeed stats) {
    AppState& s = state_;
    const auto setup = dir_.Read(SetupFileName);
    if (!setup) return Fail(std::string("the setup file ") + SetupFileName + " was not found");
    if (!ParseSetupFile(*setup, s.Setup)) return Fail(std::string("the setup file ") + SetupFileName + " cannot be read");

    const std::string playerFile = std::string("the player file ") + PlayerFileName;
    const auto players = dir_.Read(PlayerFileName);
    if (!players) return Fail(playerFile + " was not found");
    switch (ParsePlayerFile(*players, s.Players)) {
        case PlayerFileLoad::Ok: break;
        case PlayerFileLoad::Empty: return Fail("No players in database: " + playerFile + " holds no players");
        case PlayerFileLoad::Unreadable: return Fail(playerFile + " cannot be read");
        case PlayerFileLoad::TooMany:
            return Fail(playerFile + " holds more than " + std::to_string(MaxPlayers) + " players");
    }

    if (stats != StatsNeed::None) {
        const std::string statsFile = std::string("the statistics file ") + StatsFileName;
        const auto bytes = dir_.Read(StatsFileName);
        if (!bytes) return Fail(statsFile + " was not found");
        if (ParseStatsFile(*bytes, s.Players.PlayerCount, s.Stats) != StatsFileLoad::Ok) {
            const std::string shortText =
                statsFile + " holds fewer ratings than the " + std::to_string(s.Players.PlayerCount) + " players need";
            if (stats == StatsNeed::Required) return Fail(shortText);
            err_ << command_ << ": " << shortText << "; missing ratings show as blanks\n";
        }
        // A player without statistics starts from the default rating.
        for (int id = s.Players.PlayerCount + 1; id <= MaxPlayers; ++id) s.Stats.At(1, id) = s.Setup.DefaultRating;
    }
    s.DataLoaded = 1;
    return true;
}

}  // namespace dorkat
