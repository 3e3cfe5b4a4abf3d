#pragma once
#include <optional>
#include <string>

#include "store/AppState.h"

namespace dorkat {

// Text typed into a window on its way into a file. A double quote, a line
// break or a character without a Windows-1252 byte would not read back, so
// such text is refused, never silently changed. `convertible` is false when
// the window could not turn the typed text into Windows-1252. On refusal the
// user is told which field to correct (`what`, e.g. "name").
bool CheckStorable(AppState& s, const std::string& cp1252, bool convertible, const std::string& what);

// An input box whose answer goes into a file: asked again, after the
// refusal above, until the answer can be stored or the user cancels.
std::optional<std::string> InputStorable(AppState& s, const std::string& prompt, const std::string& title,
                                         const std::string& what);

}  // namespace dorkat
