#pragma once
#include <string>
#include <vector>

namespace dorkat {

// What the list window shows: its caption, the column heading above the
// list, the lines, and the sizes (in twips) it takes for them.
struct ListViewContent {
    std::string caption;
    std::string heading;
    std::vector<std::string> lines;
    int windowWidth = 0;
    int listWidth = 0;
    bool selectFirst = false;
};

}  // namespace dorkat
