#pragma once
// Which folder the program works in when it starts.
#include <optional>
#include <string>
#include <vector>

namespace dorkat {

// The folder proposed at the first start is named after the program.
inline constexpr const char* DataFolderName = "Dorkat Ranking System";

// True when a folder listing holds one of the program's own files (setup,
// players, statistics), whatever the letter case of the names.
bool HoldsProgramFiles(const std::vector<std::string>& fileNames);

// The folder proposed at the first start: the program's folder inside the
// user's documents folder, or inside the home folder when there is none.
std::string ProposedDataFolder(const std::string& documentsFolder, const std::string& homeFolder);

struct DataFolderFacts {
    std::optional<std::string> dirOption;   // --dir, made absolute
    std::string currentFolder;              // the folder the program was started in
    bool currentHoldsProgramFiles = false;  // HoldsProgramFiles of its listing
    std::optional<std::string> remembered;  // the folder chosen at an earlier start
    bool rememberedExists = false;
    std::string proposed;  // ProposedDataFolder
};

enum class DataFolderFrom {
    DirOption,      // --dir
    CurrentFolder,  // started in a folder of the program's files, or a command with nothing else to go by
    Remembered,     // the folder chosen at an earlier start
    Ask,            // first start: propose `folder` and let the user confirm or choose
};

struct DataFolderChoice {
    DataFolderFrom from;
    std::string folder;
};

// --dir wins; then a current folder that already holds the program's files
// (as the program always worked); then the folder remembered from an earlier
// start, while it exists. Otherwise the window asks, proposing the
// remembered folder again when it has gone or the program's own folder; a
// command, which may ask nothing, keeps to the current folder.
DataFolderChoice ChooseDataFolder(const DataFolderFacts& facts, bool mayAsk);

}  // namespace dorkat
