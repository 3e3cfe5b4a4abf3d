#pragma once
#include <QString>
#include <string>

#include "store/Text.h"

namespace dorkat {

// Windows-1252 bytes of core to the text of a widget and back.
inline QString ToQt(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// False (and '?' in place) for a character that has no Windows-1252 byte.
inline bool FromQt(const QString& text, std::string& cp1252) { return Utf8ToCp1252(text.toStdString(), cp1252); }
inline std::string FromQt(const QString& text) {
    std::string out;
    Utf8ToCp1252(text.toStdString(), out);
    return out;
}

// Twips to pixels at the screen's resolution (1440 twips an inch).
int Twips(int twips);

}  // namespace dorkat
