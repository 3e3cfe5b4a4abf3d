/*
 * Keeps the whole state of the utilities window in form_ and changes it through one handler per
 * control; the owner reads it back with Form() and draws it. Picking an option prepares the form,
 * and Enter (Command1_Click) then acts according to that option, except that the New Year
 * conversion runs as soon as it is picked. For rating adjustments, ListAdjustments must first find
 * a player and store him in listed_; deletion, print and statement then work on that player and on
 * the lines in List1. Where a text has to be on screen before a dialog opens, Notify asks the
 * owner to redraw.
 */
#include "utilities/UtilWindow.h"

#include <utility>

#include "utilities/PlayerLines.h"
#include "utilities/YearEnd.h"

namespace dorkat {

namespace {

// The texts for the labels break their lines with a bare '\r'; the widget side turns it into '\n'
// before drawing.
const char* const AdjustmentsExplanation =
    "This option shows all match results filed as rating adjustment for a specific player "
    "in current rating year.\r"
    "Enter System Id or MbShip No in the text box and press Enter.\r\r"
    "From left to right:\r"
    "Date, Sys Id, result, opponent.\r\r"
    "To delete: Click transaction and click 'Delete transaction' ";

}  // namespace

UtilWindow::UtilWindow(AppState& s) : s_(s) {}

// Changed may be left unset, and calling an empty std::function throws, hence the test.
void UtilWindow::Notify() {
    if (Changed) Changed();
}

void UtilWindow::Form_Activate() { Option3_Click(); }

// Also the state the window falls back to after a New Year conversion and on each activation.
// listed_ and the text of Label2 keep the last player; hiding Command7 is what stops
// StatementPlayer from still offering him.
void UtilWindow::Option3_Click() {
    form_.option = UtilForm::Option::Option3;
    form_.Command6Enabled = true;
    form_.Label1 = AdjustmentsExplanation;
    form_.Label1Visible = true;
    form_.Label2Visible = false;
    form_.List1.clear();
    form_.List1Selected = -1;
    form_.List1Visible = true;
    // The delete button belongs to a list; there is none yet.
    form_.Command5Visible = false;
    form_.Command7Visible = false;
    form_.Text1.clear();
    form_.Text1Visible = true;
    form_.focus = UtilForm::Focus::Text1;
}

void UtilWindow::Option1_Click() {
    form_.option = UtilForm::Option::Option1;
    form_.List1.clear();
    form_.List1Selected = -1;
    form_.List1Visible = true;
    form_.Label2Visible = false;
    form_.Command5Visible = false;
    form_.Command7Visible = false;
    form_.Command6Enabled = false;
    form_.Label1 = "Enter Search string.\r\rFrom left to right:\rSys Id, name, current rating, MbShip No";
    form_.Label1Visible = true;
    form_.Text1.clear();
    form_.Text1Visible = true;
    form_.focus = UtilForm::Focus::Text1;
}

// The list is filled at once from the player table, so Enter has nothing left to do for this
// option and only beeps.
void UtilWindow::Option2_Click() {
    form_.option = UtilForm::Option::Option2;
    form_.Text1.clear();
    form_.Text1Visible = true;
    form_.List1Visible = true;
    form_.Command6Enabled = false;
    form_.Command5Visible = false;
    form_.Command7Visible = false;
    form_.Label1Visible = false;
    form_.Label2Visible = false;
    form_.List1 = DeletedPlayers(s_.Players);
    form_.List1Selected = -1;
}

// Only explains and arms the change: no rating is touched until Enter reaches the Option4 case of
// Command1_Click. List1 and Text1 keep what the previous option left in them.
void UtilWindow::Option4_Click() {
    form_.option = UtilForm::Option::Option4;
    form_.Label1 =
        "This option changes all ratings to the default rating. You may wish to print some reports and delete "
        "some players first. "
        "All files are renamed .old\r"
        "A new file of players including all players not deleted is made.\r\r"
        "Press Enter to make the change now.";
    form_.Label1Visible = true;
    form_.Label2Visible = false;
    form_.Command5Visible = false;
    form_.Command7Visible = false;
    form_.Command6Enabled = false;
}

void UtilWindow::Option6_Click() {
    form_.option = UtilForm::Option::Option6;
    form_.List1Visible = false;
    form_.Text1Visible = false;
    form_.List1.clear();
    form_.List1Selected = -1;
    form_.Label2Visible = false;
    form_.Command5Visible = false;
    form_.Command7Visible = false;
    form_.Command6Enabled = false;
    form_.Label1.clear();
    form_.Label1Visible = false;
    // Shows the emptied form before the date check can put up its refusal.
    Notify();
    if (NewYearDateCheck(s_)) {
        form_.Label1 =
            "End ratings for current rating year will be transferred as start ratings for the new year. "
            "Please ensure that the last calculation of ratings for current rating year is done.\r"
            "New files of players and statistics will be created. \r"
            "Please ensure backup of .kvl files before you proceed.";
        form_.Label1Visible = true;
        Notify();
        // Also when it was decided but not finished: the new year stands in memory.
        const int year = s_.Setup.RatingYear;
        // A false result does not prove that nothing changed. With rating year 2023, a refusal or
        // a rolled-back write leaves 2023 and other windows stay as they are; a write that was
        // decided but not finished leaves 2024, and they must be refreshed although converted is
        // false.
        const bool converted = NewYearConversion(s_);
        if ((converted || s_.Setup.RatingYear != year) && PlayerTableChanged) PlayerTableChanged();
    }
    form_.Text1Visible = true;
    // Converted or refused, the window ends on Rating Adjustments, so Option6 does not stay
    // selected and its case in Command1_Click has nothing to do.
    Option3_Click();
}

void UtilWindow::Text1_Change(const std::string& text) { form_.Text1 = text; }

// A click empties the box only for adjustments, where a new id is entered each time; a search
// string stays so that it can be edited.
void UtilWindow::Text1_Click() {
    if (form_.option == UtilForm::Option::Option3) form_.Text1.clear();
}

// Keeps List1Selected either -1 or a valid index: with three lines, 2 is accepted while 3 and -1
// both become -1.
void UtilWindow::List1_Click(int index) {
    form_.List1Selected = index >= 0 && index < static_cast<int>(form_.List1.size()) ? index : -1;
}

void UtilWindow::Command1_Click() {
    switch (form_.option) {
        case UtilForm::Option::Option1:
            // An empty search string leaves the list as it is instead of searching.
            if (form_.Text1.empty()) return;
            s_.dialogs.Busy(true);
            form_.List1 = SearchPlayers(s_.Players, form_.Text1);
            form_.List1Selected = -1;
            s_.dialogs.Busy(false);
            return;
        case UtilForm::Option::Option3:
            if (!form_.Text1.empty()) ListAdjustments();
            return;
        case UtilForm::Option::Option4:
            // The table changes even when a file could not be written.
            ChangeRatingsToDefault(s_);
            if (PlayerTableChanged) PlayerTableChanged();
            return;
        case UtilForm::Option::Option2:
            // Nothing to carry out for a list that is already shown.
            s_.dialogs.Beep();
            return;
        case UtilForm::Option::Option6:
            return;
    }
}

UtilForm::Focus UtilWindow::TakeFocus() { return std::exchange(form_.focus, UtilForm::Focus::None); }

// Until the player is found nothing in the form changes, so a mistyped id leaves the previous
// player's list, label and buttons in place.
void UtilWindow::ListAdjustments() {
    AdjustmentPlayer player;
    switch (FindAdjustmentPlayer(s_.Players, form_.Text1, player)) {
        case PlayerLookup::Ignored:
            return;
        case PlayerLookup::NotFound:
            s_.dialogs.Beep();
            s_.dialogs.Message("Player not found");
            return;
        case PlayerLookup::Found:
            break;
    }
    s_.dialogs.Busy(true);
    // Must go together with the new list: Command6_Click and StatementPlayer take the player from
    // here, not from the text box, which may have been edited since.
    listed_ = player;
    form_.List1.clear();
    form_.Label2 = "Rating adjustments for:\r\r" + player.SysIdKey + "\r" + s_.Players[player.SysId].Name;
    form_.Label2Visible = true;
    std::vector<std::string> unreadable;
    form_.List1 = TransactionList(s_.dir, s_.Players, s_.Setup.RatingYear, player, &unreadable);
    form_.Command5Visible = true;
    form_.Command7Visible = true;
    // Selects the last line: five lines give index 4, and an empty list gives -1, which already
    // means no selection.
    form_.List1Selected = static_cast<int>(form_.List1.size()) - 1;
    s_.dialogs.Busy(false);
    if (!unreadable.empty()) {
        // The list would look complete without them.
        std::string text = "These files could not be read; their results are not in the list:";
        for (const std::string& name : unreadable) text += "\r" + name;
        // The list is drawn first, so the user sees which results did load while reading the names
        // of the files that did not.
        Notify();
        s_.dialogs.Message(text, Buttons::Ok, Icon::Exclamation, "Rating adjustments");
    }
}

void UtilWindow::Command5_Click() {
    if (form_.List1Selected < 0 || form_.List1Selected >= static_cast<int>(form_.List1.size())) {
        s_.dialogs.Beep();
        s_.dialogs.Message("No transaction selected");
        return;
    }
    form_.Label1 =
        "Deletion is only possible if the transaction is saved in a month file. "
        "If the transaction origins from a ZEP or KVL tournament "
        "please load the tournament and make the correction needed.";
    form_.Label1Visible = true;
    Notify();
    // For any other outcome the line stays in the list and stays selected.
    if (DeleteTransaction(s_, form_.List1[static_cast<size_t>(form_.List1Selected)]) != DeleteOutcome::Deleted) return;
    form_.List1.erase(form_.List1.begin() + form_.List1Selected);
    // After the erase the same index would point at the following transaction, and a second click
    // would delete that one. The user has to pick a line again.
    form_.List1Selected = -1;
    form_.Text1.clear();
}

// Command7Visible is set only by ListAdjustments once a player is found, and each option handler
// clears it, so listed_ is current whenever it is true.
int UtilWindow::StatementPlayer() const {
    return form_.option == UtilForm::Option::Option3 && form_.Command7Visible ? listed_.SysId : 0;
}

void UtilWindow::Command6_Click() {
    // The id test comes before the table is indexed with it; without a list or a player the button
    // only moves the focus.
    if (!form_.List1.empty() && listed_.SysId > 0) PrintTransactions(s_, form_.List1, s_.Players[listed_.SysId].Name);
    form_.focus = UtilForm::Focus::Text1;
}

}  // namespace dorkat
