/*
 * Decides the working folder purely from facts handed in, without looking at the disk.
 * ChooseDataFolder returns at the first test that holds, so the order of its tests is the order of
 * precedence.
 */
#include "shell/DataFolder.h"

#include "store/Constants.h"
#include "store/Text.h"

namespace dorkat {

bool HoldsProgramFiles(const std::vector<std::string>& fileNames) {
    for (const std::string& n : fileNames)
        for (const char* own : {SetupFileName, PlayerFileName, StatsFileName})
            if (CompareNoCase(n, own) == 0) return true;
    return false;
}

std::string ProposedDataFolder(const std::string& documentsFolder, const std::string& homeFolder) {
    std::string base = !documentsFolder.empty() ? documentsFolder : homeFolder;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // The loop above leaves a lone "/" standing, so the root gets no second slash here; "/docs/"
    // was cut to "/docs" and is joined below.
    if (base.empty() || base == "/") return "/" + std::string(DataFolderName);
    return base + "/" + DataFolderName;
}

DataFolderChoice ChooseDataFolder(const DataFolderFacts& f, bool mayAsk) {
    if (f.dirOption) return {DataFolderFrom::DirOption, *f.dirOption};
    if (f.currentHoldsProgramFiles) return {DataFolderFrom::CurrentFolder, f.currentFolder};
    if (f.remembered && !f.remembered->empty() && f.rememberedExists)
        return {DataFolderFrom::Remembered, *f.remembered};
    if (!mayAsk) return {DataFolderFrom::CurrentFolder, f.currentFolder};
    // A remembered folder that gets this far no longer exists.
    if (f.remembered && !f.remembered->empty()) return {DataFolderFrom::Ask, *f.remembered};
    return {DataFolderFrom::Ask, f.proposed};
}

}  // namespace dorkat
