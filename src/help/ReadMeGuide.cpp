/*
 * Lays the guide out while its list is empty, then looks up the entry's line there.
 */
#include "help/ReadMeGuide.h"

#include "help/UserGuide.h"

namespace dorkat {

int ReadMeGuide::rmdb_Click(int menuIndex) {
    if (lines_.empty()) {
        lines_ = BuildGuide();
        ++builds_;
    }
    return FindChapterLine(lines_, ReadMeSearchText(menuIndex));
}

}  // namespace dorkat
