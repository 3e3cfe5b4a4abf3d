#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace dorkat {

// Message boxes, input boxes and file dialogs on screen.
class QtDialogs : public Dialogs {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    Answer Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    void Beep() override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& preset) override;
    std::optional<std::string> OpenFileName(const std::string& title, const std::string& filter,
                                            const std::string& startDir) override;
    std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                            const std::string& startDir) override;
    void Busy(bool on) override;
    // Pending painting runs; user input waits until the run ends.
    void ProcessEvents() override;

private:
    QPointer<QWidget> parent_;
    int busyDepth_ = 0;
};

}  // namespace dorkat
