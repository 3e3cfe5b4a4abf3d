/*
 * Lists the tournament register of a year in List1 and takes a chosen tournament out of it.
 * Command1 serves both steps: it lists the register, or, once a register is listed and a line
 * selected, removes that line. listedYear_ ties the list to the register it came from, so a
 * removal goes to that year even if the year box has been changed since. Before writing, the
 * register is read again and compared with the list, the user confirms, and BeforeBulkChange must
 * agree.
 */
#include "controlcentre/options/RemoveTournamentOption.h"

#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "store/RestorePoints.h"
#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

namespace {

// rfind with position 0 can match only at the start of the line, so this tests for the two
// prefixes and does not search the rest.
bool IsTournamentLine(const std::string& line) { return line.rfind("RZEP", 0) == 0 || line.rfind("RKVL", 0) == 0; }

// The register's lines as the list shows them.
std::vector<std::string> RegisterLines(const TournamentRegister& reg) {
    SortedTextList lines;
    for (const auto& value : reg.Values) lines.Add(IsRegisterPlaceholder(value) ? value : DashedName(value));
    return std::vector<std::string>(lines.begin(), lines.end());
}

}  // namespace

void RemoveTournamentOption::Option_Click() {
    ControlCentreForm& form = Form();
    // Zero means that no register is listed, which makes the Command1_Click at the end list the
    // register and not remove from it.
    listedYear_ = 0;
    ResetControlCentre();
    form.Command1.visible = true;
    form.defaultButton = 1;
    form.List1.width = 2000;
    form.List1.height = 2500;
    form.List1.Clear();
    form.Text1 = {std::to_string(State().Setup.RatingYear), true};
    form.Label1.visible = true;
    form.focus = CcFocus::Text1;
    Command1_Click();
}

void RemoveTournamentOption::Command1_Click() {
    // Only a register that was listed can lose a line.
    if (Form().List1.Selected() && listedYear_ != 0)
        RemoveSelected();
    else
        ListRegister();
}

void RemoveTournamentOption::ListRegister() {
    ControlCentreForm& form = Form();
    AppState& s = State();
    form.label7Height = 300;
    form.Label7 = {" DblClick the tournament to remove", true};
    const std::string year = Trim(form.Text1.text);
    std::optional<TournamentRegister> reg;
    // A year that is not four characters long and numeric leaves reg empty and ends in the same
    // message as a register that cannot be read.
    if (year.size() == 4 && IsNumeric(year)) reg = ReadRegister(s.dir, static_cast<int>(ToNumber(year)));
    if (!reg) {
        s.dialogs.Beep();
        s.dialogs.Message("Error opening file");
        return;
    }
    // Set only after a successful read: after a failed one the old list and its year still belong
    // together.
    listedYear_ = static_cast<int>(ToNumber(year));
    form.List1.Clear();
    for (const auto& line : RegisterLines(*reg)) form.List1.Add(line);
    form.List1.visible = true;
    if (form.List1.Count() > 0) form.List1.selected = 0;
}

void RemoveTournamentOption::RemoveSelected() {
    ControlCentreForm& form = Form();
    AppState& s = State();
    const std::string line = *form.List1.Selected();
    if (!IsTournamentLine(line)) {
        s.dialogs.Beep();
        s.dialogs.Message("Not a tournament file", Buttons::Ok, Icon::Exclamation, "Deletion not accepted");
        return;
    }
    // The register is written anew from the list: one changed since it was
    // listed (a change to default ratings, a restore, another removal) is
    // listed again rather than undone.
    const auto now = ReadRegister(s.dir, listedYear_);
    // Both sides are in the form the list shows, sorted and dashed, so a plain comparison of the
    // lines finds any difference.
    if (!now || RegisterLines(*now) != form.List1.lines) {
        s.dialogs.Beep();
        s.dialogs.Message(
            "The file of rating adjusting tournaments has changed since it was listed.\r\r"
            "Please select the tournament again.",
            Buttons::Ok, Icon::Exclamation, "Removal of tournament");
        // ListRegister takes its year from the box, which may have been edited since the listing.
        form.Text1.text = std::to_string(listedYear_);
        ListRegister();
        return;
    }
    const Answer a = s.dialogs.Message("Please confirm removal of tournament " + line, Buttons::OkCancel,
                                       Icon::Question, "Removal of tournament");
    if (a != Answer::Ok) {
        form.List1.Clear();
        ResetControlCentre();
        return;
    }
    const std::string removed = UndashedName(line);
    std::vector<std::string> kept;
    // A list of one line leaves kept empty. Otherwise every line with the removed name is dropped,
    // and so are lines that name no tournament, such as a placeholder.
    if (form.List1.Count() >= 2) {
        for (const auto& other : form.List1.lines) {
            const std::string name = UndashedName(other);
            if (name != removed && IsTournamentLine(other)) kept.push_back(name);
        }
    }
    // When this returns false the register has not been touched.
    if (!BeforeBulkChange(s, "Removal of tournament " + removed, {RegisterFileName(listedYear_)})) return;
    // No name left: the register holds the placeholder alone.
    if (!ReportWrite(s, WriteRegister(s.dir, listedYear_, kept))) return;
    s.dialogs.Message(removed + " is removed from the file of rating adjusting tournaments");
    ResetControlCentre();
    // Moves on to the file overview, which shows the year's files after the removal.
    Window().Option_Click(CcOption::FileOverview);
}

}  // namespace dorkat
