#include "store/SortedTextList.h"

#include <algorithm>
#include <cstring>

#include "store/Text.h"

namespace dorkat {

void SortedTextList::Add(std::string line) {
    auto at = std::upper_bound(lines_.begin(), lines_.end(), line,
                               [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    lines_.insert(at, std::move(line));
}

namespace {

// A line's first 24 characters case-folded, padded with zero bytes; the
// rest of a longer line is only looked at when these agree. Comparing the
// bytes as unsigned values compares the folded text.
constexpr size_t kKeyBytes = 24;

struct SortKey {
    unsigned char folded[kKeyBytes];
    std::uint32_t length;
    std::uint32_t index;
};

int BitsFor(size_t distinct) {
    int bits = 0;
    while ((size_t{1} << bits) < distinct) ++bits;
    return bits;
}

// Least significant digit first, each pass stable, passes in which every
// element has the same digit skipped.
template <int DigitBits = 8, typename T, typename Digit>
void RadixPasses(std::vector<T>& items, std::vector<T>& spare, int passes, Digit digit) {
    constexpr size_t kDigits = size_t{1} << DigitBits;
    const size_t n = items.size();
    spare.resize(n);
    std::vector<std::uint32_t> counts(kDigits);
    for (int p = 0; p < passes; ++p) {
        std::fill(counts.begin(), counts.end(), 0u);
        for (const T& t : items) ++counts[digit(t, p)];
        if (counts[digit(items[0], p)] == n) continue;
        std::uint32_t sum = 0;
        for (auto& c : counts) {
            const std::uint32_t here = c;
            c = sum;
            sum += here;
        }
        for (const T& t : items) spare[counts[digit(t, p)]++] = t;
        items.swap(spare);
    }
}

// Sorts lines no longer than `width` (<= 24 characters) when the folded
// values that occur at each position (a short line reads as zeros beyond
// its end) fit, with the length and the position given, into one 64-bit
// number of their ranks: by folded text, then length, then position given.
// False, with nothing done, when they do not fit.
bool PackedSort(const std::vector<std::string_view>& lines, size_t width, std::vector<std::uint32_t>& order) {
    const unsigned char* fold = FoldTable();
    const size_t n = lines.size();
    std::vector<std::uint8_t> seen((width + 1) * 256, 0);
    for (const std::string_view l : lines) {
        for (size_t p = 0; p < l.size(); ++p) seen[p * 256 + fold[static_cast<unsigned char>(l[p])]] = 1;
        for (size_t p = l.size(); p < width; ++p) seen[p * 256] = 1;
        seen[width * 256 + l.size()] = 1;
    }
    std::vector<std::uint8_t> rank((width + 1) * 256, 0);
    std::vector<int> bits(width + 1, 0);
    const int indexBits = BitsFor(n);
    int total = indexBits;
    for (size_t p = 0; p <= width; ++p) {
        size_t distinct = 0;
        for (size_t v = 0; v < 256; ++v)
            if (seen[p * 256 + v]) rank[p * 256 + v] = static_cast<std::uint8_t>(distinct++);
        bits[p] = BitsFor(distinct);
        total += bits[p];
    }
    if (total > 64) return false;

    // Positions where only one value occurs add nothing to the order.
    std::vector<size_t> varying;
    for (size_t p = 0; p < width; ++p)
        if (bits[p] > 0) varying.push_back(p);
    thread_local std::vector<std::uint64_t> codes, spare;
    codes.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const std::string_view l = lines[i];
        std::uint64_t c = 0;
        for (const size_t p : varying) {
            const unsigned v = p < l.size() ? fold[static_cast<unsigned char>(l[p])] : 0u;
            c = (c << bits[p]) | rank[p * 256 + v];
        }
        c = (c << bits[width]) | rank[width * 256 + l.size()];
        codes[i] = (c << indexBits) | i;
    }
    RadixPasses<11>(codes, spare, (total + 10) / 11,
                    [](std::uint64_t c, int p) { return static_cast<unsigned>((c >> (11 * p)) & 0x7FF); });
    const std::uint64_t indexMask = (std::uint64_t{1} << indexBits) - 1;
    order.resize(n);
    for (size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(codes[i] & indexMask);
    return true;
}

}  // namespace

std::vector<std::uint32_t> SortedTextList::SortOrder(const std::vector<std::string_view>& lines) {
    std::vector<std::uint32_t> order;
    SortOrder(lines, order);
    return order;
}

void SortedTextList::SortOrder(const std::vector<std::string_view>& lines, std::vector<std::uint32_t>& order) {
    // Scratch kept between calls: a run sorts a list of this size per month.
    thread_local std::vector<SortKey> keys, spare;

    size_t longest = 0;
    for (const std::string_view l : lines) longest = std::max(longest, l.size());
    // Large lists of short lines (a month's result lines): without comparisons.
    const bool radix = longest <= kKeyBytes && lines.size() >= 256;
    if (radix && PackedSort(lines, longest, order)) return;

    const unsigned char* fold = FoldTable();
    keys.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view l = lines[i];
        SortKey& k = keys[i];
        const size_t n = std::min(l.size(), kKeyBytes);
        for (size_t b = 0; b < n; ++b) k.folded[b] = fold[static_cast<unsigned char>(l[b])];
        for (size_t b = n; b < kKeyBytes; ++b) k.folded[b] = 0;
        k.length = static_cast<std::uint32_t>(l.size());
        k.index = static_cast<std::uint32_t>(i);
    }
    if (radix) {
        // Equal keys of lines this short mean equal folded lines up to
        // their length (a shorter line reads as zeros), so key and length
        // decide the order fully: byte by byte, the length first (least
        // significant), then positions longest - 1 down to 0.
        RadixPasses(keys, spare, static_cast<int>(longest) + 1, [longest](const SortKey& k, int p) {
            return p == 0 ? static_cast<unsigned>(k.length)
                          : static_cast<unsigned>(k.folded[longest - static_cast<size_t>(p)]);
        });
        order.resize(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
        return;
    }
    std::sort(keys.begin(), keys.end(), [&lines](const SortKey& a, const SortKey& b) {
        if (const int c = std::memcmp(a.folded, b.folded, kKeyBytes)) return c < 0;
        if (a.length > kKeyBytes && b.length > kKeyBytes) {
            const int c = CompareNoCase(lines[a.index].substr(kKeyBytes), lines[b.index].substr(kKeyBytes));
            if (c != 0) return c < 0;
        } else if (a.length != b.length) {
            return a.length < b.length;
        }
        return a.index < b.index;
    });
    order.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
}

void SortedTextList::Assign(std::vector<std::string> lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const auto order = SortOrder(views);
    lines_.clear();
    lines_.reserve(lines.size());
    for (const std::uint32_t i : order) lines_.push_back(std::move(lines[i]));
}

}  // namespace dorkat
