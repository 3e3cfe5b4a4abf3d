#pragma once
#include <optional>
#include <string>

namespace dorkat {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Every question and message the program puts to the user. Texts are
// Windows-1252; "\r" in a text is a line break.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer Message(const std::string& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                           const std::string& title = {}) = 0;
    virtual void Beep() = 0;
    // nullopt when the user cancels.
    virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title = {},
                                             const std::string& preset = {}) = 0;
    // filter in the "Text (*.txt)" form; nullopt when cancelled.
    virtual std::optional<std::string> OpenFileName(const std::string& title, const std::string& filter,
                                                    const std::string& startDir) = 0;
    virtual std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                                    const std::string& startDir) = 0;
    // Hourglass pointer on/off around long actions, and a chance to repaint.
    virtual void Busy(bool /*on*/) {}
    virtual void ProcessEvents() {}
};

}  // namespace dorkat
