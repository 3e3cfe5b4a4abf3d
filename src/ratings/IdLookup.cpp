/*
 * Resolves the id field of a result line to a player's Sys Id. The constructor indexes the
 * membership numbers twice, as folded text and, for short all-digit ones, under an integer key.
 * Identify tries a digits-only path first and falls back to the number and text rules.
 */
#include "ratings/IdLookup.h"

#include "store/Constants.h"
#include "store/Text.h"

namespace dorkat {

Identifier::Identifier(const PlayerTable& t) : count_(t.PlayerCount) {
    // The first player in Sys Id order wins when two share a number.
    members_.reserve(static_cast<size_t>(count_) * 2);
    for (int k = 1; k <= count_; ++k) {
        const std::string text = t[k].MembershipText();
        members_.emplace(FoldCase(text), k);
        if (!text.empty() && text.size() <= kMaxDigits && AllDigits(text)) digitMembers_.Add(DigitKey(text), k);
    }
}

int Identifier::Identify(std::string_view field) const {
    // Most ids are plain digits after the alignment blanks.
    size_t b = 0;
    while (b < field.size() && field[b] == ' ') ++b;
    if (b < field.size() && field.size() - b <= kMaxDigits) {
        std::uint32_t v = 0;
        size_t i = b;
        for (; i < field.size(); ++i) {
            const unsigned d = static_cast<unsigned char>(field[i]) - static_cast<unsigned>('0');
            if (d > 9) break;
            v = v * 10 + d;
        }
        if (i == field.size()) {
            if (v >= 1 && v <= static_cast<std::uint32_t>(count_)) return static_cast<int>(v);
            if (v == NonMatchingId) return 0;
            // The key packs digit count and value as DigitKey does, leading zeros included:
            // "010001" is 6 << 27 | 10001. Eight digits stay below 2^27, so the two parts cannot
            // overlap.
            return digitMembers_.Find(static_cast<std::uint32_t>(field.size() - b) << 27 | v);
        }
    }
    if (IsNumeric(field)) {
        const double v = ToNumber(field);
        // The range is tested before rounding, so 2.5 becomes player 2.
        if (v >= 1 && v <= count_) return static_cast<int>(RoundHalfEven(v));
        if (v == NonMatchingId) return 0;
        return Member(Trim(field));
    }
    const std::string t = Trim(field);
    if (t.size() <= 4) return 0;
    return Member(t);
}

}  // namespace dorkat
