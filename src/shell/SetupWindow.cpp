#include "shell/SetupWindow.h"

namespace dorkat {

SetupWindow::SetupWindow(AppState& s) : s_(s) { form_.boxes = FillSetupForm(s.Setup); }

void SetupWindow::Text_Change(int box, const std::string& text, bool convertible) {
    if (box < 1 || box > 9) return;
    form_.boxes.Text[static_cast<size_t>(box)] = text;
    if (box == 1) form_.boxes.Text1Convertible = convertible;
}

void SetupWindow::Command1_Click() {
    const SetupSaveOutcome out = SaveSetup(s_, form_.boxes);
    if (out.focus >= 1 && out.focus <= 9) form_.focus = out.focus;
    if (out.rolledBack && PlayerTableReplaced) PlayerTableReplaced();
}

int SetupWindow::TakeFocus() {
    const int f = form_.focus;
    form_.focus = 0;
    return f;
}

}  // namespace dorkat
