/*
 * Sets the rules for handling text: what reads as a number, how columns are padded or cut, how
 * case is ignored, and how Windows-1252 text is exchanged with UTF-8. Outside the UTF-8
 * conversions one byte counts as one character, so widths are byte counts. ToNumber hands a text
 * to strtod after IsNumeric has accepted it. The single-character FoldCase is the root of the case
 * handling: FoldTable caches it, CompareNoCase applies it byte by byte, and ToUpper inverts it.
 * The cached tables are built on first use and not changed afterwards.
 */
#include "store/Text.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace dorkat {

// Scans once from left to right. Digits on both sides of the point are counted together, so "5."
// and ".5" pass while "." and an empty text fail.
bool IsNumeric(std::string_view t) {
    size_t i = 0;
    const size_t n = t.size();
    while (i < n && t[i] == ' ') ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        size_t exp = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++exp;
        // An exponent mark needs a digit after it: "1e5" passes, "1e" does not.
        if (exp == 0) return false;
    }
    while (i < n && t[i] == ' ') ++i;
    // Anything left over makes the text non-numeric: for "12 3" the scan stops at the 3.
    return i == n;
}

double ToNumber(std::string_view t) {
    // strtod alone would take 12 from "12abc" and would accept "inf"; this check makes both 0.
    if (!IsNumeric(t)) return 0.0;
    // strtod needs a terminating null, which a string_view does not promise, hence the copy.
    const std::string s = Trim(t);
    return std::strtod(s.c_str(), nullptr);
}

// nearbyint follows the current floating-point rounding mode, so halves go to the even number as
// long as the default mode is set.
long RoundHalfEven(double v) { return std::lrint(std::nearbyint(v)); }

std::string TrimLeft(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string RightAlign(std::string_view s, int width) {
    // Returning here also keeps the unsigned subtraction below from wrapping round.
    if (static_cast<int>(s.size()) >= width) return std::string(s);
    return std::string(width - s.size(), ' ') + std::string(s);
}

std::string RightAlign(long n, int width) { return RightAlign(std::to_string(n), width); }

std::string LeftAlign(std::string_view s, int width) {
    // substr cuts a long text and resize pads a short one. The width must not be negative, as the
    // cast would make it huge.
    std::string r(s.substr(0, static_cast<size_t>(width)));
    r.resize(static_cast<size_t>(width), ' ');
    return r;
}

std::string NameFormat(std::string_view name) { return LeftAlign(name, 23); }

std::string RightPart(std::string_view s, size_t n) { return std::string(s.size() > n ? s.substr(s.size() - n) : s); }

char FoldCase(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    // Windows-1252 accented capitals (but not the multiplication sign).
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    // These capitals lie 16 below their small letters, not 32: 0x8A becomes 0x9A.
    if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 16);
    if (u == 0x9F) return static_cast<char>(0xFF);
    return c;
}

// The pointer stays valid until the program ends. Index it with an unsigned char, since a plain
// char may be negative for accented letters.
const unsigned char* FoldTable() {
    static const auto table = [] {
        std::array<unsigned char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[static_cast<size_t>(c)] = static_cast<unsigned char>(FoldCase(static_cast<char>(c)));
        return t;
    }();
    return table.data();
}

std::string FoldCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = FoldCase(c);
    return r;
}

// Compares folded bytes as unsigned values, so accented letters sort after z. When one text begins
// the other, the shorter comes first: "Ann" before "Anna".
int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(FoldCase(a[i]));
        const unsigned char y = static_cast<unsigned char>(FoldCase(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string ToUpper(std::string_view s) {
    // The inverse of folding: each capital that folds to a small letter.
    static const auto table = [] {
        std::array<unsigned char, 256> t{};
        // Starting from the identity leaves bytes without a capital, such as digits, as they are.
        for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = static_cast<unsigned char>(c);
        const unsigned char* fold = FoldTable();
        for (int c = 0; c < 256; ++c)
            if (fold[c] != c) t[fold[c]] = static_cast<unsigned char>(c);
        return t;
    }();
    std::string r(s);
    for (char& c : r) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return r;
}

namespace {
// Unicode code points of Windows-1252 bytes 0x80..0x9F (0 where undefined).
const char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                            0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes, enough for code points below 0x10000. 0x20AC, for example, becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        char32_t cp = u;
        // A byte with a 0 in the table keeps its own value as the code point; bytes from 0xA0 up
        // equal their code points already.
        if (u >= 0x80 && u <= 0x9F) cp = kHigh[u - 0x80] ? kHigh[u - 0x80] : u;
        AppendUtf8(out, cp);
    }
    return out;
}

std::string PathForMessage(std::string_view path) {
    std::string out;
    // The result is ignored on purpose: a '?' in a message is acceptable, but the text may then no
    // longer name the file.
    Utf8ToCp1252(path, out);
    return out;
}

// Decodes one character at a time and goes on after a failure, so out covers the whole input even
// when the result is false. The input must not be a view into out, which is cleared first.
bool Utf8ToCp1252(std::string_view in, std::string& out) {
    out.clear();
    bool ok = true;
    size_t i = 0;
    while (i < in.size()) {
        const unsigned char b = static_cast<unsigned char>(in[i]);
        char32_t cp = 0;
        int extra = 0;
        if (b < 0x80)
            cp = b;
        else if ((b & 0xE0) == 0xC0)
            cp = b & 0x1F, extra = 1;
        else if ((b & 0xF0) == 0xE0)
            cp = b & 0x0F, extra = 2;
        else if ((b & 0xF8) == 0xF0)
            cp = b & 0x07, extra = 3;
        else
            extra = -1;
        ++i;
        for (int k = 0; k < extra; ++k, ++i) {
            if (i >= in.size() || (static_cast<unsigned char>(in[i]) & 0xC0) != 0x80) {
                // The position stays on the byte that broke the sequence, so it is read again as a
                // new start: C3 41 gives "?A".
                extra = -1;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(in[i]) & 0x3F);
        }
        if (extra < 0) {
            out += '?';
            ok = false;
            continue;
        }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        // The zero entries of the table cannot match here, because code points below 0x80 have
        // been dealt with above.
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == cp) {
                found = k;
                break;
            }
        if (found >= 0)
            out += static_cast<char>(0x80 + found);
        else {
            out += '?';
            ok = false;
        }
    }
    return ok;
}

bool IsStorableText(std::string_view s) {
    for (char c : s) {
        // Unsigned, so that accented letters from 0x80 up are not taken for control characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == '"' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

}  // namespace dorkat
