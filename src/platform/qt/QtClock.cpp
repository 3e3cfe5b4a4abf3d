/*
 * Turns a date into the system locale's short form and re-encodes it as Windows-1252.
 */
#include "platform/qt/QtClock.h"

#include <QDate>
#include <QLocale>

#include "platform/qt/QtText.h"

namespace dorkat {

std::string QtClock::ShortDate(const Date& d) const {
    return FromQt(QLocale::system().toString(QDate(d.year, d.month, d.day), QLocale::ShortFormat));
}

}  // namespace dorkat
