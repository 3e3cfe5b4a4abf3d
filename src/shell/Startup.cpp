#include "shell/Startup.h"

namespace dorkat {

StartupOutcome LoadSetupFile(AppState& s) {
    const auto bytes = s.dir.Read(SetupFileName);
    SetupRecord record;
    if (bytes && ParseSetupFile(*bytes, record)) {
        s.Setup = record;
    } else {
        const Answer a = s.dialogs.Message("Welcome to Dorkat Ranking System\r\rPlease confirm Setup Creation",
                                           Buttons::OkCancel, Icon::Question);
        if (a != Answer::Ok) {
            s.DataLoaded = 0;
            return StartupOutcome::Ended;
        }
        s.Setup = SetupRecord::Defaults(InitialDefaultRating, s.clock.Today().year);
        ReportWrite(s, SaveSetupFile(s));
    }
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
    s.DataLoaded = 1;
    const StartupOutcome players = LoadPlayerFile(s);
    if (players != StartupOutcome::Running) return players;
    if (s.DataLoaded == 0) return StartupOutcome::Ended;
    return LoadStatsFile(s);
}

StartupOutcome LoadPlayerFile(AppState& s) {
    s.Players.Clear();
    const auto bytes = s.dir.Read(PlayerFileName);
    if (!bytes) {
        const Answer a = s.dialogs.Message("Database of players not found\r\rPlease confirm Player Database Creation",
                                           Buttons::OkCancel, Icon::Question);
        if (a != Answer::Ok) return StartupOutcome::EndAtOnce;
        return StartupOutcome::Running;
    }
    switch (ParsePlayerFile(*bytes, s.Players)) {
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
        case PlayerFileLoad::Empty:
        case PlayerFileLoad::Unreadable:
            break;
    }
    const Answer a = s.dialogs.Message("No players in the database\r\rPlease confirm if this is correct",
                                       Buttons::OkCancel, Icon::Question);
    if (a != Answer::Ok) s.DataLoaded = 0;
    return StartupOutcome::Running;
}

StartupOutcome LoadStatsFile(AppState& s) {
    s.Stats.Clear();
    const int count = s.Players.PlayerCount;
    const auto bytes = s.dir.Read(StatsFileName);
    if (!bytes) {
        const Answer a = s.dialogs.Message("File of rating statistics not found\r\rPlease confirm file creation",
                                           Buttons::OkCancel, Icon::Question);
        if (a != Answer::Ok) return StartupOutcome::EndAtOnce;
        ReportWrite(s, SaveStatsFile(s));
    } else if (ParseStatsFile(*bytes, count, s.Stats) == StatsFileLoad::Short) {
        const Answer a = s.dialogs.Message("Rating statistics not found\r\rPlease confirm if this is correct",
                                           Buttons::YesNo, Icon::Question);
        if (a != Answer::Yes) return StartupOutcome::EndAtOnce;
        for (int id = 1; id <= MaxPlayers; ++id) s.Stats.At(1, id) = s.Setup.DefaultRating;
        ReportWrite(s, SaveStatsFile(s));
        return StartupOutcome::Running;
    }
    // A player entered later in the run starts from the default rating.
    for (int id = count + 1; id <= MaxPlayers; ++id) s.Stats.At(1, id) = s.Setup.DefaultRating;
    return StartupOutcome::Running;
}

void SaveOnExit(AppState& s) {
    if (s.DataLoaded == 1) ReportWrite(s, SaveStatsFile(s));
}

}  // namespace dorkat
