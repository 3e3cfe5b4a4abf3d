#pragma once
#include <functional>
#include <string>

#include "shell/SetupWindowRules.h"
#include "store/AppState.h"

namespace dorkat {

// What the setup window shows: its nine boxes and the box to focus.
struct SetupWindowForm {
    SetupForm boxes;
    int focus = 0;  // 1 .. 9 after a refusal; 0 for none, and once taken
};

// The setup window `dbSetup` without its widgets: the boxes filled from the
// setup record, and Save with its checks (SaveSetup).
class SetupWindow {
public:
    explicit SetupWindow(AppState& s);

    const SetupWindowForm& Form() const { return form_; }
    // Called when Save rolled the rating year back and so replaced the
    // player table.
    std::function<void()> PlayerTableReplaced;

    // What the user typed into box 1 .. 9, in Windows-1252; `convertible` is
    // false when the window could not convert it.
    void Text_Change(int box, const std::string& text, bool convertible = true);
    void Command1_Click();  // Save
    // The box that should get the focus now; 0 once taken.
    int TakeFocus();
    // After another window changed the stores (a New Year conversion, a
    // restore): the boxes are filled again when the setup record is no
    // longer the one they were filled from, so that Save never writes the
    // values of before over it. True when they were.
    bool Reload();

private:
    AppState& s_;
    SetupWindowForm form_;
    SetupForm filledFrom_;  // the record's values the boxes were filled with
};

}  // namespace dorkat
