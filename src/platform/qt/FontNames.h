#pragma once
#include <optional>
#include <string>

namespace dorkat {

// The program prints in "Courier". Where no font of that name is installed,
// fontconfig sets another face in for it (Nimbus Mono PS, Liberation Mono),
// and the font dialog would offer the face under that name only. The
// program's own fontconfig set-up, kept in folder, gives that face the name
// asked for as well, so that the dialog offers it as the user expects; what
// is printed stays the same face.
//
// Writes the set-up and returns its path once fontconfig has been seen to
// list the face under the family's name with it; nothing where the family
// is installed under its own name or the set-up does not work out.
std::optional<std::string> PrepareFontUnderItsName(const std::string& family, const std::string& folder);

// Before the application object is made: uses the set-up above for the
// whole run unless the user chose a fontconfig set-up of his own.
void OfferFontUnderItsName(const std::string& family);

}  // namespace dorkat
