#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataDir.h"
#include "store/SortedTextList.h"

namespace dorkat {

// The workfile: every entry in double quotes on a line of its own, the
// player entries first, then the slots.
std::string FormatWorkfile(const SortedTextList& players, const SortedTextList& slots);

// The entries of a workfile as read, in file order; blank lines are skipped.
std::vector<std::string> ParseWorkfile(std::string_view bytes);

// The workfile lies wherever the user chose to keep it; these are the only
// reads and writes of it, with the same atomic replacement as the data files.
std::optional<std::string> ReadWorkfile(const std::string& path);
IoResult WriteWorkfile(const std::string& path, const std::string& bytes);

}  // namespace dorkat
