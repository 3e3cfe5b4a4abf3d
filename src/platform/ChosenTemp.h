#pragma once
#include <string>

#include "platform/DataDir.h"

namespace dorkat {

// For a writer that must open the file itself (the PDF printer): a new,
// empty temporary file beside the chosen path, then, once it is written,
// put in the path's place as WriteChosenFile does, or dropped.
IoResult MakeChosenTemp(const std::string& path, std::string& tempPath);
IoResult ReplaceChosenFile(const std::string& tempPath, const std::string& path);
void DropChosenTemp(const std::string& tempPath);

}  // namespace dorkat
