/*
 * Stops text that would not read back before it reaches a file: CheckStorable tests it and names
 * the field in its refusal, and InputStorable repeats its question on top of that test.
 */
#include "store/EntryText.h"

#include "store/Text.h"

namespace dorkat {

bool CheckStorable(AppState& s, const std::string& cp1252, bool convertible, const std::string& what) {
    if (convertible && IsStorableText(cp1252)) return true;
    s.dialogs.Beep();
    s.dialogs.Message("The " + what +
                          " holds a character that cannot be stored:\r"
                          "a double quote, a line break or a character outside\r"
                          "the Windows-1252 character set.\r\r"
                          "Please correct the " +
                          what + ".",
                      Buttons::Ok, Icon::Exclamation, "Text not accepted");
    return false;
}

std::optional<std::string> InputStorable(AppState& s, const std::string& prompt, const std::string& title,
                                         const std::string& what) {
    for (;;) {
        std::optional<std::string> answer = s.dialogs.Input(prompt, title);
        // Cancel is tested first, so the text is read only when there is one.
        if (!answer || CheckStorable(s, *answer, true, what)) return answer;
    }
}

}  // namespace dorkat
