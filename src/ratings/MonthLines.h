#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ratings/IdLookup.h"
#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

// What the run takes from one result line: its day (case-folded, for the
// day order), the players its two id fields denote and whether it is a draw.
struct LineFacts {
    std::uint16_t day;  // the line's first two characters, folded
    bool draw;
    int p1, p2;  // 0: unidentified
};

// The result lines of one month, kept in one buffer: day (2), first id
// right-aligned in 8, second id right-aligned in 8, mark. Each line is read
// once, as it is made, for the facts the run needs.
class MonthLines {
public:
    explicit MonthLines(const Identifier& ids) : ids_(ids) {}
    void Clear() {
        buf_.clear();
        starts_.clear();
        facts_.clear();
    }
    void Add(std::string_view day, std::string_view id1, std::string_view id2, std::string_view mark) {
        // Ids right-aligned in 8; a longer id pushes the columns after it.
        const size_t w1 = std::max<size_t>(8, id1.size());
        const size_t w2 = std::max<size_t>(8, id2.size());
        const size_t start = buf_.size();
        buf_.append(day.size() + w1 + w2 + mark.size(), ' ');
        char* at = buf_.data() + start;
        std::memcpy(at, day.data(), day.size());
        at += day.size();
        std::memcpy(at + w1 - id1.size(), id1.data(), id1.size());
        at += w1;
        std::memcpy(at + w2 - id2.size(), id2.data(), id2.size());
        at += w2;
        std::memcpy(at, mark.data(), mark.size());
        starts_.push_back(static_cast<std::uint32_t>(start));
        facts_.push_back(Facts(std::string_view(buf_).substr(start)));
    }
    // Room for about this many more lines.
    void Reserve(size_t more) {
        buf_.reserve(buf_.size() + more * 19);
        starts_.reserve(starts_.size() + more);
        facts_.reserve(facts_.size() + more);
    }
    size_t Count() const { return starts_.size(); }
    // Positions of the lines in ascending text order without regard to case.
    const std::vector<std::uint32_t>& SortOrder() {
        views_.clear();
        views_.reserve(starts_.size());
        for (size_t i = 0; i < starts_.size(); ++i) {
            const size_t end = i + 1 < starts_.size() ? starts_[i + 1] : buf_.size();
            views_.emplace_back(buf_.data() + starts_[i], end - starts_[i]);
        }
        SortedTextList::SortOrder(views_, order_);
        return order_;
    }
    const LineFacts& operator[](std::uint32_t i) const { return facts_[i]; }

private:
    static std::string_view Part(std::string_view line, size_t from, size_t n) {
        return from >= line.size() ? std::string_view() : line.substr(from, n);
    }
    // First id: characters 3-10, second id: 11-18, mark: character 19 when
    // the line is exactly 19 long, otherwise a blank; "X" in any case is a draw.
    LineFacts Facts(std::string_view line) const {
        const char mark = line.size() == 19 ? line[18] : ' ';
        const auto folded = [&line](size_t i) {
            return i < line.size() ? static_cast<unsigned>(FoldTable()[static_cast<unsigned char>(line[i])]) : 0u;
        };
        return {static_cast<std::uint16_t>(folded(0) << 8 | folded(1)), mark == 'X' || mark == 'x',
                ids_.Identify(Part(line, 2, 8)), ids_.Identify(Part(line, 10, 8))};
    }

    const Identifier& ids_;
    std::string buf_;
    std::vector<std::uint32_t> starts_;
    std::vector<LineFacts> facts_;
    std::vector<std::string_view> views_;
    std::vector<std::uint32_t> order_;
};

}  // namespace dorkat
