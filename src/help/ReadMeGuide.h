#pragma once
#include <string>
#include <vector>

namespace dorkat {

// What the ReadMe window holds: the guide, built the first time it is asked
// for and kept for the rest of the run, and the line a menu entry opens at.
class ReadMeGuide {
public:
    // A ReadMe menu entry: builds the guide if the list is empty and returns
    // the line to show at the top and select.
    int rmdb_Click(int menuIndex);

    const std::vector<std::string>& Lines() const { return lines_; }
    // How often the guide has been built (once per run).
    int Builds() const { return builds_; }

private:
    std::vector<std::string> lines_;
    int builds_ = 0;
};

}  // namespace dorkat
