#pragma once
#include <QString>
#include <functional>
#include <optional>

class QSettings;

namespace dorkat {

// The settings key under which the chosen data folder is remembered.
inline constexpr const char* DataFolderKey = "dataFolder";

// Asks where the data folder shall be, proposing `proposed`; `problem` says
// why the question comes again (empty the first time). Nothing: the user
// declined.
using AskFolder = std::function<std::optional<QString>(const QString& proposed, const QString& problem)>;

// The data folder of this start, by the rule of ChooseDataFolder. At a first
// start it asks, creates the folder chosen and remembers it in `settings`.
// Nothing when the user declines: the program then ends without a file.
std::optional<QString> ResolveDataFolder(const std::optional<QString>& dirOption, const QString& currentFolder,
                                         const QString& proposed, bool mayAsk, QSettings& settings,
                                         const AskFolder& ask);

// The program's folder in the user's documents folder (or home folder).
QString DefaultProposedFolder();

// The first-start question as a message box with a folder chooser.
std::optional<QString> AskDataFolder(const QString& proposed, const QString& problem);

}  // namespace dorkat
