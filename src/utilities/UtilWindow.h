#pragma once
#include <functional>
#include <string>
#include <vector>

#include "store/AppState.h"
#include "utilities/Transactions.h"

namespace dorkat {

// What the utilities window shows; the window copies it into its widgets.
struct UtilForm {
    // The option buttons, by the control that carries each.
    enum class Option {
        Option3,  // Rating Adjustments
        Option1,  // Search Player
        Option2,  // Deleted players
        Option4,  // Change ratings to default
        Option6,  // New Year Conversion
    };
    enum class Focus { None, Text1 };

    Option option = Option::Option3;
    bool Label1Visible = true;
    std::string Label1;
    bool Label2Visible = false;
    std::string Label2;
    bool List1Visible = true;
    std::vector<std::string> List1;
    int List1Selected = -1;
    bool Text1Visible = true;
    std::string Text1;
    bool Command6Enabled = false;  // Print
    bool Command5Visible = false;  // Delete transaction
    bool Command7Visible = false;  // Statement
    Focus focus = Focus::None;
};

// The utilities window `dbUtil` without its widgets: the options, Enter's
// dispatch, the player search, deleted players, the rating adjustments of
// one player with their print and deletion, the change to default ratings
// and the New Year conversion.
class UtilWindow {
public:
    explicit UtilWindow(AppState& s);

    const UtilForm& Form() const { return form_; }
    // The focus asked for since the window last looked, asked for once.
    UtilForm::Focus TakeFocus();
    // Called when the form changed in the middle of an action, before a
    // question is put, so that the window shows what the action shows.
    std::function<void()> Changed;
    // Called when the change to default or the New Year conversion changed
    // the player table, so that other open windows show it anew.
    std::function<void()> PlayerTableChanged;

    // Every time the window becomes the active one: back to Rating
    // Adjustments with an empty list.
    void Form_Activate();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option6_Click();
    // Text typed into Text1 (Windows-1252).
    void Text1_Change(const std::string& text);
    void Text1_Click();
    void List1_Click(int index);
    void Command1_Click();  // Enter
    void Command5_Click();  // Delete transaction
    void Command6_Click();  // Print
    // The player whose rating statement the Statement button shows; 0 for none.
    int StatementPlayer() const;

private:
    void Notify();
    void ListAdjustments();

    AppState& s_;
    UtilForm form_;
    AdjustmentPlayer listed_;
};

}  // namespace dorkat
