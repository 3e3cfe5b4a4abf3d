/*
 * Keeps the selection of players for a tournament: a grid of active players, List1 with the chosen
 * players and List2 with reserved slots. Choosing a player adds an entry to List1 and empties the
 * name in his grid row; removing the entry puts the name back. BuildGrid refreshes the grid
 * together with rowOf_, the index from Sys Id to row, and has to run before PlaceEntries fills the
 * lists from a workfile. The view redraws when Changed is called and collects focus and row
 * requests through the Take methods.
 */
#include "preregistration/TurnWindow.h"

#include <algorithm>
#include <utility>

#include "preregistration/Workfile.h"
#include "preregistration/ZepExport.h"
#include "store/Text.h"

namespace dorkat {

// One element more than MaxPlayers, so that a Sys Id is its own index; -1 means the player has no
// row.
TurnWindow::TurnWindow(AppState& s) : s_(s), rowOf_(MaxPlayers + 1, -1) {}

void TurnWindow::Form_Load() {
    form_.Label1 = TurnLabel1Hint;
    form_.Label2 = TurnLabel2Hint;
    form_.Label3 = TurnLabel3Hint;
}

// A new grid has all names filled in, which forgets who was taken, so callers empty the lists
// first. The index is wiped before it is refilled, because a player may have lost his row. If Sys
// Ids 5 and 2 sort in that order, rowOf_[5] is 0 and rowOf_[2] is 1.
void TurnWindow::BuildGrid() {
    form_.Grid1 = BuildTurnGrid(s_.Players);
    ++form_.GridBuilds;
    form_.SelectRow = -1;
    std::fill(rowOf_.begin(), rowOf_.end(), -1);
    for (size_t r = 0; r < form_.Grid1.size(); ++r)
        rowOf_[static_cast<size_t>(form_.Grid1[r].SysId)] = static_cast<int>(r);
}

// Three players and two slots give "5" in Text1 and "3" in Text4.
void TurnWindow::RefreshCounters() {
    form_.Text1 = std::to_string(form_.List1.Count() + form_.List2.Count());
    form_.Text4 = std::to_string(form_.List1.Count());
}

// Appends to the lists without clearing them, and relies on rowOf_ matching the present grid.
void TurnWindow::PlaceEntries(const std::vector<std::string>& entries) {
    for (const auto& e : entries) {
        const int id = EntrySysId(e);
        if (id <= 0) {
            form_.List2.Add(e);
            continue;
        }
        // A player deleted since the file was saved has no row; his entry
        // still counts.
        if (id <= MaxPlayers && rowOf_[static_cast<size_t>(id)] >= 0)
            form_.Grid1[static_cast<size_t>(rowOf_[static_cast<size_t>(id)])].Name.clear();
        form_.List1.Add(e);
    }
}

// Each activation starts again from the remembered workfile, not from the lists as they stood.
// Without players it stops before touching them.
void TurnWindow::Form_Activate() {
    if (s_.Players.PlayerCount == 0) {
        s_.dialogs.Message("No players enrolled yet");
        return;
    }
    form_.List1.Clear();
    form_.List2.Clear();
    form_.Text2 = std::string(1, '0');  // not from a literal: g++ 12 warns wrongly (-Wrestrict)
    form_.Text3.clear();
    s_.dialogs.Busy(true);
    BuildGrid();
    // No workfile, or one that cannot be read, leaves the lists empty without a word.
    if (auto bytes = ReadWorkfile(s_.Setup.WorkfileName.AsText())) PlaceEntries(ParseWorkfile(*bytes));
    RefreshCounters();
    s_.dialogs.Busy(false);
}

// Takes rows first to last, both included, and stops at the end of the grid. Taken rows are passed
// over, so no player is added twice: with row 3 taken, rows 2 to 4 add two players.
void TurnWindow::AddRows(int first, int last, bool skipUnrated) {
    if (first < 0 || last < first) return;
    for (int r = first; r <= last && r < static_cast<int>(form_.Grid1.size()); ++r) {
        TurnGridRow& row = form_.Grid1[static_cast<size_t>(r)];
        const PlayerRecord& p = s_.Players[row.SysId];
        // The status comes from the player table, since the grid only shows how things were when
        // it was built.
        if (p.PlayerStatus != StatusActive || row.Taken()) continue;
        if (skipUnrated && p.Rating <= 0) continue;
        // The entry is made before the name is cleared, because the row's name is its source.
        form_.List1.Add(PlayerEntry(row.Name, row.SysId));
        row.Name.clear();
    }
    RefreshCounters();
}

void TurnWindow::Command1_Click(int first, int last) { AddRows(first, last, true); }

void TurnWindow::Grid1_MouseUp(int first, int last) { AddRows(first, last, false); }

// Refilling the name is what makes the row available again; NameFormat gives it the same form as
// in a new grid. An entry without a row is just removed.
void TurnWindow::Command2_Click(int focused) {
    if (focused < 0 || focused >= form_.List1.Count()) return;
    const std::string entry = form_.List1[focused];
    const int id = EntrySysId(entry);
    if (id > 0 && id <= MaxPlayers && rowOf_[static_cast<size_t>(id)] >= 0)
        form_.Grid1[static_cast<size_t>(rowOf_[static_cast<size_t>(id)])].Name = NameFormat(EntryName(entry));
    form_.List1.RemoveAt(focused);
    RefreshCounters();
}

void TurnWindow::List2_DblClick(int focused) {
    if (focused < 0 || focused >= form_.List2.Count()) return;
    form_.List2.RemoveAt(focused);
    RefreshCounters();
}

// Checks the count first, then the text, and sends the focus to the first that fails, leaving both
// as typed.
void TurnWindow::Command8_Click() {
    form_.focus = TurnForm::Focus::None;
    const double n = IsNumeric(form_.Text2) ? ToNumber(form_.Text2) : 0;
    if (!IsNumeric(form_.Text2) || n < 1 || n > 99) {
        form_.focus = TurnForm::Focus::Text2;
        return;
    }
    // The slot text goes into the workfile between quotes, so a quote in it
    // is refused like a text that is too short.
    if (form_.Text3.size() < 2 || !IsStorableText(form_.Text3)) {
        form_.focus = TurnForm::Focus::Text3;
        return;
    }
    const std::string entry = SlotEntry(form_.Text3);
    // The cast drops a fraction: 2.7 adds two slots, while 0.5 and 99.5 were refused above.
    for (int i = 0; i < static_cast<int>(n); ++i) form_.List2.Add(entry);
    RefreshCounters();
    form_.Text2 = std::string(1, '0');  // not from a literal: g++ 12 warns wrongly (-Wrestrict)
    form_.Text3.clear();
}

void TurnWindow::Command3_Click() {
    form_.List1.Clear();
    form_.List2.Clear();
    BuildGrid();
    // Set after BuildGrid, which resets SelectRow to -1.
    if (!form_.Grid1.empty()) form_.SelectRow = 0;
    RefreshCounters();
}

// Only List1 decides whether there is something to save; slots alone are not enough.
void TurnWindow::Command4_Click() {
    if (form_.List1.Empty()) {
        s_.dialogs.Beep();
        s_.dialogs.Message("Nothing to save");
        return;
    }
    form_.Label1 = TurnLabel1Saving;
    if (Changed) Changed();
    const auto path = s_.dialogs.SaveFileName({}, {}, s_.Setup.WorkfileName.AsText());
    if (!path || path->empty()) return;
    // The path is remembered only once the file is there, so that the next
    // activation does not look for a workfile that was never written.
    if (!ReportWrite(s_, WriteWorkfile(*path, FormatWorkfile(form_.List1, form_.List2)))) return;
    s_.Setup.WorkfileName = TextOrNumber::Text(*path);
    ReportWrite(s_, SaveSetupFile(s_));
    s_.dialogs.Message("Selected players saved as " + PathForMessage(*path));
    form_.Label1 = TurnLabel1Hint;
}

void TurnWindow::Command7_Click() {
    if (!form_.List1.Empty()) {
        s_.dialogs.Beep();
        if (s_.dialogs.Message("Selected players will be erased\rProceed?", Buttons::OkCancel, Icon::Question) !=
            Answer::Ok)
            return;
    }
    const auto path = s_.dialogs.OpenFileName({}, {}, s_.Setup.WorkfileName.AsText());
    if (!path || path->empty()) return;
    s_.dialogs.Busy(true);
    // Cleared only once a file is chosen, so cancelling keeps the selection.
    form_.List1.Clear();
    form_.List2.Clear();
    BuildGrid();
    const auto bytes = ReadWorkfile(*path);
    if (bytes) PlaceEntries(ParseWorkfile(*bytes));
    RefreshCounters();
    s_.dialogs.Busy(false);
    if (!bytes) {
        // The emptied lists stand behind the message.
        if (Changed) Changed();
        s_.dialogs.Beep();
        s_.dialogs.Message("Error opening file");
    }
}

void TurnWindow::Command5_Click() {
    ExportToTournament(s_, form_.List1, [this](bool counters) {
        // The counters are renewed before Changed, so that the redraw shows the new numbers.
        if (counters) RefreshCounters();
        if (Changed) Changed();
    });
    RefreshCounters();
}

// Returns the request and resets it, so that it is acted on once.
TurnForm::Focus TurnWindow::TakeFocus() { return std::exchange(form_.focus, TurnForm::Focus::None); }

int TurnWindow::TakeSelectRow() { return std::exchange(form_.SelectRow, -1); }

// True lets the window close. An empty List1 skips the question.
bool TurnWindow::Command6_Click() {
    if (!form_.List1.Empty() &&
        s_.dialogs.Message("Leave the list of selected players?", Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return false;
    return true;
}

}  // namespace dorkat
