#pragma once
#include <optional>
#include <string>

#include "store/AppState.h"

namespace dorkat {

enum class StartupOutcome {
    Running,    // the main window opens
    Ended,      // DataLoaded is 0: the main window unloads, nothing is written
    EndAtOnce,  // the program stops at once without unload processing or saving
};

// Start-up from the setup file on: reads or creates it, then FinishStartup.
StartupOutcome LoadSetupFile(AppState& s);
// Rating-year notice, the player file and the statistics file.
StartupOutcome FinishStartup(AppState& s);
StartupOutcome LoadPlayerFile(AppState& s);
StartupOutcome LoadStatsFile(AppState& s);

// The message when an existing file cannot be read at start-up.
std::string StartupStoppedText(const std::string& why);
// Renames a file whose records could not be read to a new name in the data
// directory and says where it is; the new name, or nullopt (told) when it
// cannot be renamed.
std::optional<std::string> SetAsideUnreadable(AppState& s, const std::string& name);

// What the main window's unload writes: the statistics, when DataLoaded is 1.
void SaveOnExit(AppState& s);

}  // namespace dorkat
