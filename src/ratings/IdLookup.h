#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/PlayerTable.h"
#include "store/Text.h"

namespace dorkat {

// Finds the player an id of a result line denotes; 0 for none.
class Identifier {
public:
    explicit Identifier(const PlayerTable& t);
    // The Sys Id the field denotes: a Sys Id in range, else a membership
    // number (by value when the field reads as a number, else by text
    // without regard to case); 0 for 999999, texts of 4 characters or fewer
    // and ids that match nobody.
    int Identify(std::string_view field) const;

private:
    // An id field holds at most 8 characters.
    static constexpr size_t kMaxDigits = 8;

    static bool AllDigits(std::string_view s) {
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    }
    // Up to 8 digits as their value and their count, so that "010001" and
    // "10001" stay apart as texts do.
    static std::uint32_t DigitKey(std::string_view digits) {
        std::uint32_t v = 0;
        for (char c : digits) v = v * 10 + static_cast<std::uint32_t>(c - '0');
        return static_cast<std::uint32_t>(digits.size()) << 27 | v;
    }
    int Member(std::string_view text) const {
        const auto it = members_.find(FoldCase(text));
        return it == members_.end() ? 0 : it->second;
    }

    // Membership numbers of up to 8 digits, by DigitKey: open addressing in
    // one small table, the first player added for a key kept.
    class DigitTable {
    public:
        void Add(std::uint32_t key, int id) {
            if (slots_.empty()) slots_.resize(kSize);
            for (size_t i = Home(key);; i = (i + 1) & (kSize - 1)) {
                if (slots_[i] == 0) {
                    slots_[i] = std::uint64_t{key} << 32 | static_cast<std::uint32_t>(id);
                    return;
                }
                if (slots_[i] >> 32 == key) return;
            }
        }
        int Find(std::uint32_t key) const {
            if (slots_.empty()) return 0;
            for (size_t i = Home(key);; i = (i + 1) & (kSize - 1)) {
                if (slots_[i] == 0) return 0;
                if (slots_[i] >> 32 == key) return static_cast<int>(slots_[i] & 0xFFFFFFFFu);
            }
        }

    private:
        static constexpr size_t kSize = 4096;  // about twice MaxPlayers
        static size_t Home(std::uint32_t key) { return (key * 0x9E3779B1u) >> 20; }
        std::vector<std::uint64_t> slots_;  // key << 32 | Sys Id; 0 free
    };

    int count_;
    std::unordered_map<std::string, int> members_;
    DigitTable digitMembers_;
};

}  // namespace dorkat
