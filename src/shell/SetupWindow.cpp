/*
 * Keeps the typed text in form_ and the record's values of the last fill or save in filledFrom_,
 * so that Reload reacts to a changed record and not to typing.
 */
#include "shell/SetupWindow.h"

namespace dorkat {

SetupWindow::SetupWindow(AppState& s) : s_(s), filledFrom_(FillSetupForm(s.Setup)) { form_.boxes = filledFrom_; }

bool SetupWindow::Reload() {
    const SetupForm now = FillSetupForm(s_.Setup);
    if (now.Text == filledFrom_.Text) return false;
    filledFrom_ = now;
    form_.boxes = now;
    return true;
}

void SetupWindow::Text_Change(int box, const std::string& text, bool convertible) {
    if (box < 1 || box > 9) return;
    form_.boxes.Text[static_cast<size_t>(box)] = text;
    if (box == 1) form_.boxes.Text1Convertible = convertible;
}

void SetupWindow::Command1_Click() {
    const SetupSaveOutcome out = SaveSetup(s_, form_.boxes);
    // Done after a refusal too: SaveSetup may already have stored some values, and Reload would
    // otherwise take them for a foreign change and overwrite the boxes.
    filledFrom_ = FillSetupForm(s_.Setup);
    if (out.focus >= 1 && out.focus <= 9) form_.focus = out.focus;
    if (out.rolledBack && PlayerTableReplaced) PlayerTableReplaced();
}

int SetupWindow::TakeFocus() {
    const int f = form_.focus;
    form_.focus = 0;
    return f;
}

}  // namespace dorkat
