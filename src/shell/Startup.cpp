/*
 * Brings the database into AppState at program start and writes the statistics back at the end.
 * Control runs from LoadSetupFile through FinishStartup to LoadPlayerFile and LoadStatsFile; an
 * outcome other than Running ends the chain and goes back to the caller. The order matters: the
 * statistics step needs the player count and the default rating from the setup record. DataLoaded
 * ties the steps to SaveOnExit, which writes only while it is 1. A file that is missing or does
 * not parse is replaced only after the user has agreed.
 */
#include "shell/Startup.h"

namespace dorkat {

namespace {

// A file that is there but cannot be read is never taken for a missing one:
// the program stops and writes nothing.
StartupOutcome StopOver(AppState& s, const std::string& why) {
    s.dialogs.Beep();
    s.dialogs.Message(StartupStoppedText(why), Buttons::Ok, Icon::Critical, "File error");
    // Keeps SaveOnExit from writing a table that was never filled over the file on disk.
    s.DataLoaded = 0;
    return StartupOutcome::Ended;
}

}  // namespace

std::string StartupStoppedText(const std::string& why) {
    return "A file of the database cannot be read:\r" + why + "\r\rThe program stops; no file has been changed.";
}

std::optional<std::string> SetAsideUnreadable(AppState& s, const std::string& name) {
    // The first name tried has no number: for a file x the order is x.unreadable, x.unreadable2,
    // x.unreadable3 and so on up to 999.
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = name + ".unreadable" + (n > 1 ? std::to_string(n) : std::string());
        // A taken name belongs to a file kept earlier; renaming onto it could lose those records.
        if (s.dir.Exists(aside)) continue;
        if (const IoResult r = s.dir.Rename(name, aside); !r) {
            s.dialogs.Beep();
            s.dialogs.Message("The file " + name + " could not be kept under another name:\r" + r.error +
                                  "\r\rThe program stops; no file has been changed.",
                              Buttons::Ok, Icon::Critical, "File error");
            // The user has been told here, so the callers add no message of their own: they set
            // DataLoaded to 0 and return Ended.
            return std::nullopt;
        }
        s.dialogs.Message("The records of " + name + " could not be read. The file has been kept as\r" + aside +
                              "\rin " + s.dir.Path() + ",\rand a new " + name + " will take its place.",
                          Buttons::Ok, Icon::Information, "File kept");
        return aside;
    }
    return std::nullopt;
}

StartupOutcome LoadSetupFile(AppState& s) {
    // A change of several files cut off by a crash is finished (or its
    // temporary files removed) before any file is read.
    if (const IoResult r = s.dir.FinishInterruptedWrites(); !r) return StopOver(s, r.error);
    const auto bytes = s.dir.Read(SetupFileName);
    if (bytes.Unreadable()) return StopOver(s, bytes.error);
    // Parsed into a local record, so that a failed parse leaves s.Setup as it was.
    SetupRecord record;
    // A missing file and one that does not parse both lead to the same question. They part again
    // below, where only a file that gave bytes has something to set aside.
    if (bytes && ParseSetupFile(*bytes, record)) {
        s.Setup = record;
    } else {
        const Answer a = s.dialogs.Message("Welcome to Dorkat Ranking System\r\rPlease confirm Setup Creation",
                                           Buttons::OkCancel, Icon::Question);
        if (a != Answer::Ok) {
            s.DataLoaded = 0;
            return StartupOutcome::Ended;
        }
        // Must come before SaveSetupFile, which writes under the same name. If the rename fails
        // the start ends here, with the old file still in its place.
        if (bytes && !SetAsideUnreadable(s, SetupFileName)) {
            s.DataLoaded = 0;
            return StartupOutcome::Ended;
        }
        s.Setup = SetupRecord::Defaults(InitialDefaultRating, s.clock.Today().year);
        ReportWrite(s, SaveSetupFile(s));
    }
    // The print layout starts from the defaults at each start, whether the setup record was read
    // or newly made.
    s.LinesPerPage = DefaultLinesPerPage;
    s.PrintWidth = DefaultPrintWidth;
    return FinishStartup(s);
}

StartupOutcome FinishStartup(AppState& s) {
    if (s.Setup.RatingYear != s.clock.Today().year) {
        s.dialogs.Beep();
        s.dialogs.Message(
            "Please note that the system rating year\r"
            "differs from the calendar year. It is quite\r"
            "all right to add results from last calendar\r"
            "year and to enter results for the new year.\r"
            "Please run Calculate Ratings followed by\r"
            "New Year Conversion when you are finished with last year.",
            Buttons::Ok, Icon::Information, "Old rating year");
    }
    // Raised before the loaders run, because they lower it again to report a refusal or an
    // unreadable file. Setting it after them would wipe out that signal and let SaveOnExit write.
    s.DataLoaded = 1;
    const StartupOutcome players = LoadPlayerFile(s);
    if (players != StartupOutcome::Running) return players;
    // LoadPlayerFile returns Running with DataLoaded 0 when the user does not accept an empty
    // player table. This test turns that into Ended before the statistics file is touched.
    if (s.DataLoaded == 0) return StartupOutcome::Ended;
    return LoadStatsFile(s);
}

StartupOutcome LoadPlayerFile(AppState& s) {
    // Cleared before the read, so that a missing file leaves an empty table and not the players of
    // an earlier load.
    s.Players.Clear();
    const auto bytes = s.dir.Read(PlayerFileName);
    if (bytes.Unreadable()) return StopOver(s, bytes.error);
    if (!bytes) {
        const Answer a = s.dialogs.Message("Database of players not found\r\rPlease confirm Player Database Creation",
                                           Buttons::OkCancel, Icon::Question);
        // DataLoaded is still 1 from FinishStartup on this path, so the caller must honour
        // EndAtOnce and not go through SaveOnExit.
        if (a != Answer::Ok) return StartupOutcome::EndAtOnce;
        return StartupOutcome::Running;
    }
    const PlayerFileLoad load = ParsePlayerFile(*bytes, s.Players);
    switch (load) {
        case PlayerFileLoad::Ok:
            return StartupOutcome::Running;
        case PlayerFileLoad::TooMany:
            s.dialogs.Beep();
            s.dialogs.Message("The file of players holds more than " + std::to_string(MaxPlayers) +
                                  " players,\rwhich is more than the database can take.\r\r"
                                  "The program stops; the file has not been changed.",
                              Buttons::Ok, Icon::Exclamation);
            s.DataLoaded = 0;
            return StartupOutcome::Ended;
        // Both cases ask the same question below, but only Unreadable has records worth keeping,
        // so only that file is renamed afterwards.
        case PlayerFileLoad::Empty:
        case PlayerFileLoad::Unreadable:
            break;
    }
    const Answer a = s.dialogs.Message("No players in the database\r\rPlease confirm if this is correct",
                                       Buttons::OkCancel, Icon::Question);
    if (a != Answer::Ok) {
        s.DataLoaded = 0;
        return StartupOutcome::Running;
    }
    // Records that could not be read are kept aside, so that the first save
    // of the new table cannot overwrite them.
    if (load == PlayerFileLoad::Unreadable && !SetAsideUnreadable(s, PlayerFileName)) {
        s.DataLoaded = 0;
        return StartupOutcome::Ended;
    }
    return StartupOutcome::Running;
}

StartupOutcome LoadStatsFile(AppState& s) {
    s.Stats.Clear();
    // Taken from the player table, so the players must be loaded first. The count tells the parser
    // how many players to expect and marks where the default ratings begin at the end.
    const int count = s.Players.PlayerCount;
    const auto bytes = s.dir.Read(StatsFileName);
    if (bytes.Unreadable()) return StopOver(s, bytes.error);
    if (!bytes) {
        const Answer a = s.dialogs.Message("File of rating statistics not found\r\rPlease confirm file creation",
                                           Buttons::OkCancel, Icon::Question);
        if (a != Answer::Ok) return StartupOutcome::EndAtOnce;
        ReportWrite(s, SaveStatsFile(s));
    } else if (const StatsFileLoad load = ParseStatsFile(*bytes, count, s.Stats); load != StatsFileLoad::Ok) {
        const Answer a = s.dialogs.Message("Rating statistics not found\r\rPlease confirm if this is correct",
                                           Buttons::YesNo, Icon::Question);
        if (a != Answer::Yes) return StartupOutcome::EndAtOnce;
        // A short file loses nothing (its values stay); one with a bad value
        // is kept aside before the new one is written.
        if (load == StatsFileLoad::BadValue && !SetAsideUnreadable(s, StatsFileName)) {
            s.DataLoaded = 0;
            return StartupOutcome::Ended;
        }
        // Covers every id from 1 to MaxPlayers, present players included, so this path returns
        // without needing the loop at the end.
        for (int id = 1; id <= MaxPlayers; ++id) s.Stats.At(1, id) = s.Setup.DefaultRating;
        ReportWrite(s, SaveStatsFile(s));
        return StartupOutcome::Running;
    }
    // A player entered later in the run starts from the default rating.
    for (int id = count + 1; id <= MaxPlayers; ++id) s.Stats.At(1, id) = s.Setup.DefaultRating;
    return StartupOutcome::Running;
}

void SaveOnExit(AppState& s) {
    // After a stopped start the table may be empty or half filled, and saving it would replace the
    // good file.
    if (s.DataLoaded == 1) ReportWrite(s, SaveStatsFile(s));
}

}  // namespace dorkat
