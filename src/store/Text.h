#pragma once
#include <string>
#include <string_view>

namespace dorkat {

// The one definition of "reads as a number": optional blanks, an optional
// sign, digits with at most one decimal point, an optional exponent.
bool IsNumeric(std::string_view text);
// The value of a numeric text; 0 for a text that is not numeric.
double ToNumber(std::string_view text);

// Whole number nearest to v, halves to the even number (1615.5 -> 1616,
// 1616.5 -> 1616).
long RoundHalfEven(double v);

std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string Trim(std::string_view s);

// Right-aligned in `width` characters; a longer value pushes the column
// and is never cut.
std::string RightAlign(std::string_view s, int width);
std::string RightAlign(long n, int width);
// Left-aligned, padded with blanks or cut to exactly `width` characters.
std::string LeftAlign(std::string_view s, int width);
// A player name in the fixed 23-character name column.
std::string NameFormat(std::string_view name);
// The last n characters (all of s when shorter).
std::string RightPart(std::string_view s, size_t n);

// Windows-1252 letters folded to lower case, for case-insensitive order.
char FoldCase(char c);
// FoldCase of every byte value, for loops that fold many bytes.
const unsigned char* FoldTable();
std::string FoldCase(std::string_view s);
int CompareNoCase(std::string_view a, std::string_view b);
std::string ToUpper(std::string_view s);

// Conversions at the edge between the windows (UTF-8) and the files
// (Windows-1252). Utf8ToCp1252 returns false when a character has no
// Windows-1252 byte; out then holds '?' in its place.
std::string Cp1252ToUtf8(std::string_view s);
bool Utf8ToCp1252(std::string_view utf8, std::string& out);
// A path as the file system spells it (UTF-8) in the text of a message.
std::string PathForMessage(std::string_view path);

// Text the record format can carry: no double quote, no line break, no
// other control character.
bool IsStorableText(std::string_view cp1252);

}  // namespace dorkat
