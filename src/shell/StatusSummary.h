#pragma once
#include <string>
#include <vector>

#include "store/AppState.h"

namespace dorkat {

// The directory line: the path's last 45 characters in the drawing made at
// start-up, its last 42 in every later one.
std::string StatusDirectoryText(const std::string& path, bool atStartup);
// The summary lines of the Status window, in order.
std::vector<std::string> StatusSummaryLines(const AppState& s);

}  // namespace dorkat
