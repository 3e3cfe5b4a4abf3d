#include "store/SortedTextList.h"

#include <algorithm>

#include "store/Text.h"

namespace dorkat {

void SortedTextList::Add(std::string line) {
    auto at = std::upper_bound(lines_.begin(), lines_.end(), line, [](const std::string& a, const std::string& b) {
        return CompareNoCase(a, b) < 0;
    });
    lines_.insert(at, std::move(line));
}

void SortedTextList::Assign(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
}

}  // namespace dorkat
