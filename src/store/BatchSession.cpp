/*
 * Runs the program's state without a window: the constructor wires the data directory, the dialogs
 * that write to the error stream and the other platform parts into one AppState, and Load fills it
 * from disk. Setup comes first, then players, then statistics if asked for, and a problem that
 * stops the load goes out through Fail. A failed load can leave earlier parts filled in, so the
 * state is complete only once Load has returned true.
 */
#include "store/BatchSession.h"

#include <ostream>

namespace dorkat {

// Answering Yes means that a command goes on where the program asks for leave, for example past
// the warning in ConfirmNotImportedBefore. Messages break their lines with carriage returns, which
// become blanks here to keep the output on one line.
Answer StreamDialogs::Message(const std::string& text, Buttons buttons, Icon, const std::string&) {
    std::string line = text;
    for (char& c : line)
        if (c == '\r') c = ' ';
    err_ << command_ << ": " << line << "\n";
    switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::RetryCancel:
            return Answer::Retry;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
        default:
            return Answer::Ok;
    }
}

// Members are built in the order the class declares them, not the order written here. command_
// takes over the parameter before dialogs_ copies the member, and state_ comes last because it
// holds references to the others.
BatchSession::BatchSession(const std::string& dirPath, const Clock& clock, std::ostream& err, std::string command)
    : err_(err),
      command_(std::move(command)),
      dir_(dirPath),
      dialogs_(err, command_),
      random_(1),
      clock_(clock),
      state_(dir_, dialogs_, clock_, random_, printer_) {}

// Returns false so that Load can report and stop in one statement. A missing player file gives the
// command's name, then "the player file player.kvl was not found in" and the directory.
bool BatchSession::Fail(const std::string& what) {
    err_ << command_ << ": " << what << " in " << dir_.Path() << "\n";
    return false;
}

// A file that is there but cannot be read is told apart from a missing one,
// with the system's reason.
bool BatchSession::Load(StatsNeed stats) {
    AppState& s = state_;
    const auto problem = [](const std::string& file, const ReadResult& r) {
        return r.Missing() ? file + " was not found" : file + " cannot be read (" + r.error + ")";
    };
    const std::string setupFile = std::string("the setup file ") + SetupFileName;
    const auto setup = dir_.Read(SetupFileName);
    if (!setup) return Fail(problem(setupFile, setup));
    if (!ParseSetupFile(*setup, s.Setup)) return Fail(setupFile + " cannot be read");

    const std::string playerFile = std::string("the player file ") + PlayerFileName;
    const auto players = dir_.Read(PlayerFileName);
    if (!players) return Fail(problem(playerFile, players));
    switch (ParsePlayerFile(*players, s.Players)) {
        case PlayerFileLoad::Ok:
            break;
        case PlayerFileLoad::Empty:
            return Fail("No players in database: " + playerFile + " holds no players");
        case PlayerFileLoad::Unreadable:
            return Fail(playerFile + " cannot be read");
        case PlayerFileLoad::TooMany:
            return Fail(playerFile + " holds more than " + std::to_string(MaxPlayers) + " players");
    }

    if (stats != StatsNeed::None) {
        const std::string statsFile = std::string("the statistics file ") + StatsFileName;
        const auto bytes = dir_.Read(StatsFileName);
        if (!bytes) return Fail(problem(statsFile, bytes));
        // The parser needs the player count to know how many ratings to expect, so the player file
        // has to be loaded first.
        const StatsFileLoad load = ParseStatsFile(*bytes, s.Players.PlayerCount, s.Stats);
        switch (load) {
            case StatsFileLoad::Ok:
                break;
            case StatsFileLoad::BadValue:
            case StatsFileLoad::Short: {
                const std::string why = load == StatsFileLoad::BadValue
                                            ? statsFile + " holds a value that is not a rating"
                                            : statsFile + " holds fewer ratings than the " +
                                                  std::to_string(s.Players.PlayerCount) + " players need";
                if (stats == StatsNeed::Required) return Fail(why);
                err_ << command_ << ": " << why << "; the ratings from there on show as blanks\n";
                break;
            }
        }
        // A player without statistics starts from the default rating.
        for (int id = s.Players.PlayerCount + 1; id <= MaxPlayers; ++id) s.Stats.At(1, id) = s.Setup.DefaultRating;
    }
    s.DataLoaded = 1;
    return true;
}

}  // namespace dorkat
