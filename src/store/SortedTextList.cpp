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

namespace {

// Case-folded bytes of a line's first 24 characters, packed so that
// comparing the words compares the folded text; the rest of the line is
// only looked at when these agree.
struct SortKey {
    std::uint64_t word[3];
    std::uint32_t length;
    std::uint32_t index;
};

constexpr size_t kKeyBytes = 24;

const unsigned char* FoldTable() {
    static const auto table = [] {
        std::vector<unsigned char> t(256);
        for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = static_cast<unsigned char>(FoldCase(static_cast<char>(c)));
        return t;
    }();
    return table.data();
}

}  // namespace

std::vector<std::uint32_t> SortedTextList::SortOrder(const std::vector<std::string_view>& lines) {
    const unsigned char* fold = FoldTable();
    std::vector<SortKey> keys(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view l = lines[i];
        SortKey& k = keys[i];
        const size_t n = std::min(l.size(), kKeyBytes);
        for (size_t w = 0; w < 3; ++w) {
            std::uint64_t v = 0;
            for (size_t b = 0; b < 8; ++b) {
                const size_t at = w * 8 + b;
                v = (v << 8) | (at < n ? fold[static_cast<unsigned char>(l[at])] : 0u);
            }
            k.word[w] = v;
        }
        k.length = static_cast<std::uint32_t>(l.size());
        k.index = static_cast<std::uint32_t>(i);
    }
    std::sort(keys.begin(), keys.end(), [&lines](const SortKey& a, const SortKey& b) {
        for (int w = 0; w < 3; ++w)
            if (a.word[w] != b.word[w]) return a.word[w] < b.word[w];
        // The first 24 folded characters agree (a shorter line reads as
        // zeros there): the tails decide, then the length, then the order given.
        if (a.length > kKeyBytes && b.length > kKeyBytes) {
            const int c = CompareNoCase(lines[a.index].substr(kKeyBytes), lines[b.index].substr(kKeyBytes));
            if (c != 0) return c < 0;
        } else if (a.length != b.length) {
            return a.length < b.length;
        }
        return a.index < b.index;
    });
    std::vector<std::uint32_t> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
    return order;
}

void SortedTextList::Assign(std::vector<std::string> lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const auto order = SortOrder(views);
    lines_.clear();
    lines_.reserve(lines.size());
    for (const std::uint32_t i : order) lines_.push_back(std::move(lines[i]));
}

}  // namespace dorkat
