#pragma once
#include <string>

#include "controlcentre/ControlCentre.h"

namespace dorkat {

// One option of the Control Centre. It shares the window's form with the
// other options; the events it does not care about do nothing. A new
// option is a class derived from this one plus one line in the
// ControlCentre constructor.
class ControlCentreOption {
public:
    explicit ControlCentreOption(ControlCentre& cc) : cc_(cc) {}
    virtual ~ControlCentreOption() = default;

    // The option button was chosen: the window prepared for the option.
    virtual void Option_Click() = 0;
    // Enter (Command1, a double-click in List1 or on the save symbol).
    virtual void Command1_Click() {}
    // A click on box 1 .. 6.
    virtual void Text_Click(int) {}
    // Box 1 .. 6 got new text (typed or set by the rules).
    virtual void Text_Changed(int) {}
    virtual void List1_RightClick() {}
    // A line of the list window was chosen.
    virtual void ListShow_Click(int) {}
    // Another option is chosen: whatever this one held is let go.
    virtual void Option_Leave() {}
    // A click on a line of List1 (after it became the selected line) or List2.
    virtual void List1_Click(int) {}
    virtual void List2_Click(int) {}
    // The right mouse button on List2.
    virtual void List2_RightClick() {}
    // A double-click on a line of List3.
    virtual void List3_DblClick(int) {}
    // Command3 ("&Correct" or "Add Players"), Command4 ("&Save File"),
    // Command9 ("&Delete Transaction").
    virtual void Command3_Click() {}
    virtual void Command4_Click() {}
    virtual void Command9_Click() {}

protected:
    AppState& State() { return cc_.state_; }
    ControlCentreForm& Form() { return cc_.form_; }
    ControlCentre& Window() { return cc_; }
    void ResetControlCentre() { cc_.ResetControlCentre(); }
    void FillPlayerList(int listMode) { cc_.FillPlayerList(listMode); }
    CcBox& Box(int box) { return cc_.Box(box); }
    void SetBox(int box, std::string text) { cc_.SetBox(box, std::move(text)); }
    void CloseListShow() { cc_.CloseListShow(); }
    void Repaint() {
        if (cc_.Repaint) cc_.Repaint();
    }

private:
    ControlCentre& cc_;
};

// Shows the busy pointer for the life of the object.
class BusyPointer {
public:
    explicit BusyPointer(Dialogs& d) : d_(d) { d_.Busy(true); }
    ~BusyPointer() { Done(); }
    void Done() {
        if (on_) d_.Busy(false);
        on_ = false;
    }

private:
    Dialogs& d_;
    bool on_ = true;
};

// A box that holds a whole number (blanks around it allowed). A fraction
// or an exponent form never becomes part of a date or an id.
bool WholeNumber(const std::string& text, long& out);
// n with leading zeros to this width.
std::string Digits(long n, int width);

}  // namespace dorkat
