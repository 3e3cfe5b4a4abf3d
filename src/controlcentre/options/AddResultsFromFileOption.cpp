#include "controlcentre/options/AddResultsFromFileOption.h"

#include <cstdio>
#include <filesystem>

#include "results/ResultFileNames.h"
#include "store/ImportFingerprints.h"
#include "store/RestorePoints.h"
#include "store/Text.h"

namespace dorkat {

namespace {

const char* const FileLayoutMessage =
    "Any comma-delimited ASCII file is acceptable to the program.\r\r"
    "Record layout: YYYYMMDD, Player 1, Player 2, Result.\r\r"
    "EOR character must be Carriage Return (ASCII 13)\r"
    "A blank record will suspend the reading.\r\r"
    "Player 1 and Player 2 MUST be valid Sys Id or MbShip No.\r"
    "No temporary player number will be added to the file of players.\r\r"
    "Result: 1 = Player 1 is winner, 2 = Player 2 is winner, 0 = Draw.\r\r"
    "The results will be added to the month files by date of result.\r"
    "You may edit the contents of the file from the list shown.";

const char* const CorrectionInstructions =
    "Select line, correct errors\r"
    "and press Enter or click Correct.\r\r"
    "Result (toggle):\r"
    "1 = Winner is Player 1\r"
    "2 = Winner is Player 2\r"
    "0 = Draw";

const char* const ImportHeader = "  Date      Player1  Player2 Res";

const char* const NoErrorsQuestion = "No errors detected\rDo you wish to add these results to month files?";
const std::string DontImportAgain = "Don't import this file again (better move, rename or erase)";

// The file the user chose, through the same data-directory layer as every
// other file: the folder it lies in, and its bare name there.
struct ChosenFile {
    FsDataDir folder;
    std::string name;
    explicit ChosenFile(const std::string& path)
        : folder(std::filesystem::path(path).parent_path().string()),
          name(std::filesystem::path(path).filename().string()) {}
};

std::string Digits2(std::string s) { return s.size() == 1 ? "0" + s : s; }

}  // namespace

ImportRules AddResultsFromFileOption::Rules() {
    const AppState& s = State();
    const Date today = s.clock.Today();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", today.year, today.month, today.day);
    return ImportRules{s.Setup.RatingYear, buf, s.Players.PlayerCount, nullptr};
}

void AddResultsFromFileOption::Option_Click() {
    ControlCentreForm& form = Form();
    ResetControlCentre();
    form.Command1.visible = true;
    form.Label8.caption = ImportHeader;
    // The window is cleared before the explanation is shown over it.
    Repaint();
    Command1_Click();
}

void AddResultsFromFileOption::Command1_Click() {
    // While a list is being corrected Enter is hidden: a double-click on a
    // line must not start a new import over the corrections.
    if (!Form().Command1.visible) return;
    AppState& s = State();
    const Answer a = s.dialogs.Message(FileLayoutMessage, Buttons::OkCancel, Icon::Information,
                                       "Recording of external match result file");
    if (a != Answer::Ok) return;
    ImportResultFile();
}

void AddResultsFromFileOption::ImportResultFile() {
    ControlCentreForm& form = Form();
    AppState& s = State();
    const auto chosen = s.dialogs.OpenFileName("Open", "", s.dir.Path());
    if (!chosen || chosen->empty()) return;
    path_ = *chosen;
    year_ = s.Setup.RatingYear;

    BusyPointer busy(s.dialogs);
    const ChosenFile file(path_);
    const auto bytes = file.folder.Read(file.name);
    if (!bytes) {
        busy.Done();
        s.dialogs.Beep();
        s.dialogs.Message("The file " + PathForMessage(path_) + " cannot be opened.\rNothing has been imported.",
                          Buttons::Ok, Icon::Exclamation, "Recording of external match result file");
        return;
    }
    // The list is made as the file is read; it goes on view only once the
    // file is known to be new.
    const MembershipIndex members(s.Players);
    ImportRules rules = Rules();
    rules.members = &members;
    ImportListing listing = ListImportFile(*bytes, rules);
    if (!listing.inFours) {
        busy.Done();
        s.dialogs.Beep();
        s.dialogs.Message("The file " + PathForMessage(path_) + " does not hold records of four values:\rits " +
                              std::to_string(listing.valueCount) + " values do not come in fours.\r\r" +
                              "Nothing has been imported.",
                          Buttons::Ok, Icon::Exclamation, "Recording of external match result file");
        return;
    }
    // An empty file (or one whose first line is blank) gives no result to
    // add: nothing may be reported as added, nor the file offered for erasing.
    if (listing.lines.empty()) {
        busy.Done();
        s.dialogs.Beep();
        s.dialogs.Message(
            "The file " + PathForMessage(path_) + " holds no match results.\r\rNothing has been imported.", Buttons::Ok,
            Icon::Exclamation, "Recording of external match result file");
        return;
    }

    // The same content imported again would count every duel twice.
    busy.Done();
    if (!ConfirmNotImportedBefore(s, PathForMessage(path_), *bytes)) return;
    bytes_ = *bytes;
    busy.Start();

    form.List1.width = 5415;
    form.List1.height = 6300;
    form.List1.Clear();
    form.List1.visible = false;
    for (CcButton* b : {&form.Command5, &form.Command6, &form.Command7, &form.Command8}) b->enabled = false;
    // The header of the import, whichever list was shown before.
    form.Label8 = {ImportHeader, true};

    const int faulty = listing.faulty;
    form.List1.itemData.assign(listing.lines.size(), 0);
    form.List1.lines = std::move(listing.lines);
    form.List1.visible = true;
    busy.Done();
    Repaint();

    if (faulty == 0) return AddErrorFree();
    s.dialogs.Beep();
    const std::string prompt = std::to_string(faulty) +
                               " errors detected. You have 2 choices:\r\r"
                               "1. Inspect the file\r"
                               "2. Correct all errors and add the results to month files\r\r"
                               "Please enter 1 or 2";
    while (true) {
        const auto answer = s.dialogs.Input(prompt, "What to do with this file");
        if (!answer || answer->empty()) return;
        const std::string choice = Trim(*answer);
        if (choice == "1") return;
        if (choice == "2") break;
    }
    s.dialogs.Message(
        "OK. Select each line with error(s) and correct.\r"
        "Click the Save button when you are ready.\r"
        "You may delete a transaction by selecting\r"
        "it and clicking Delete.");
    SetUpCorrectionMode();
}

void AddResultsFromFileOption::AddErrorFree() {
    ControlCentreForm& form = Form();
    AppState& s = State();
    form.Command3.visible = true;
    if (s.dialogs.Message(NoErrorsQuestion, Buttons::YesNo, Icon::Question, "No errors in imported file") !=
        Answer::Yes)
        return;
    const bool erase =
        s.dialogs.Message(std::string(NoErrorsQuestion) + "Do you want the original file erased now?", Buttons::YesNo,
                          Icon::Question, "What to do with error free imported file") == Answer::Yes;
    // The results are in the month files before the file they came from
    // may go.
    if (!WriteResults()) return;
    if (erase) {
        ChosenFile file(path_);
        const IoResult removed = file.folder.Remove(file.name);
        if (removed)
            s.dialogs.Message("OK, " + PathForMessage(path_) + " has been erased");
        else
            s.dialogs.Message("OK, " + PathForMessage(path_) + " could not be erased:\r" + removed.error + "\r" +
                              DontImportAgain);
    } else {
        s.dialogs.Message("OK, " + PathForMessage(path_) + " is untouched.\r" + DontImportAgain);
    }
    s.dialogs.Message("Match results successfully added to month files");
    ResetControlCentre();
    Window().Option_Click(CcOption::FileOverview);
}

void AddResultsFromFileOption::SetUpCorrectionMode() {
    ControlCentreForm& form = Form();
    ResetControlCentre();
    form.List1.height = 4545;
    form.List1.visible = true;
    form.Command1.visible = false;
    form.Command3 = {"&Correct", true, true};
    form.defaultButton = 3;
    form.Command4.visible = true;
    form.Command9.visible = true;
    for (CcButton* b : {&form.Command5, &form.Command6, &form.Command7, &form.Command8}) b->enabled = false;
    for (CcBox* b : {&form.Text1, &form.Text2, &form.Text3, &form.Text4, &form.Text5, &form.Text6}) b->visible = true;
    for (CcLabel* l : {&form.Label1, &form.Label2, &form.Label3, &form.Label4, &form.Label5, &form.Label6, &form.Label8,
                       &form.Label10, &form.Label11})
        l->visible = true;
    form.Label1.caption = "Year";
    form.Label2.caption = "Month";
    form.Label3.caption = "Day";
    form.Label4.caption = "Player 1";
    form.Label5.caption = "Player 2";
    form.Label6.caption = "Result";
    form.label7Height = 1400;
    form.label7Font = "MS Sans Serif";
    form.Label7 = {CorrectionInstructions, true};
}

void AddResultsFromFileOption::List1_Click(int row) {
    ControlCentreForm& form = Form();
    form.List1.selected = row >= 0 && row < form.List1.Count() ? row : -1;
    const std::string* line = form.List1.Selected();
    ImportLineParts parts;
    if (line && IsFaultyImportLine(*line)) parts = SplitImportLine(*line);
    SetBox(2, parts.month);
    SetBox(3, parts.day);
    SetBox(4, parts.player1);
    SetBox(5, parts.player2);
    SetBox(6, parts.result);
}

void AddResultsFromFileOption::Text_Click(int box) {
    if (box != 6) return;
    const std::string& now = Form().Text6.text;
    SetBox(6, now == "1" ? "2" : now == "2" ? "0" : "1");
}

void AddResultsFromFileOption::CorrectImportLine() {
    ControlCentreForm& form = Form();
    AppState& s = State();
    const int row = form.List1.selected;
    if (row < 0 || row >= form.List1.Count() || !IsFaultyImportLine(form.List1.lines[static_cast<size_t>(row)])) return;
    SetBox(2, Digits2(form.Text2.text));
    SetBox(3, Digits2(form.Text3.text));
    const MembershipIndex members(s.Players);
    ImportRules rules = Rules();
    rules.members = &members;
    form.List1.lines[static_cast<size_t>(row)] =
        MakeImportLine(form.Text1.text + form.Text2.text + form.Text3.text, Trim(form.Text4.text),
                       Trim(form.Text5.text), form.Text6.text, rules);
}

void AddResultsFromFileOption::Command9_Click() {
    ControlCentreForm& form = Form();
    const int row = form.List1.selected;
    if (row < 0 || row >= form.List1.Count() || !IsFaultyImportLine(form.List1.lines[static_cast<size_t>(row)])) return;
    form.List1.lines.erase(form.List1.lines.begin() + row);
    form.List1.itemData.erase(form.List1.itemData.begin() + row);
    form.List1.selected = -1;
    for (int box = 2; box <= 6; ++box) SetBox(box, "");
}

void AddResultsFromFileOption::Command4_Click() {
    ControlCentreForm& form = Form();
    AppState& s = State();
    BusyPointer busy(s.dialogs);
    for (int i = 0; i < form.List1.Count(); ++i) {
        if (!IsFaultyImportLine(form.List1.lines[static_cast<size_t>(i)])) continue;
        // Selected as a click selects it: the boxes take this line, so that
        // Correct never writes the values of the line corrected before over it.
        List1_Click(i);
        busy.Done();
        s.dialogs.Beep();
        s.dialogs.Message("There are still error(s) in the file.\r\rThe file must be error free in order to be saved.",
                          Buttons::Ok, Icon::Information, "Errors in imported file");
        return;
    }
    busy.Done();
    if (!WriteResults()) return;
    s.dialogs.Message("Validated results successfully added to month files\r\r" + DontImportAgain);
    ResetControlCentre();
    Window().Option_Click(CcOption::FileOverview);
}

// The list's lines into the month files, and the file noted as imported.
bool AddResultsFromFileOption::WriteResults() {
    AppState& s = State();
    // The lines were checked against the year of the reading; the year may
    // have changed since (Setup, Utilities, a restore) while the list stood.
    if (s.Setup.RatingYear != year_) {
        s.dialogs.Beep();
        s.dialogs.Message(
            "The rating year has changed since the file was read.\r\rNothing has been imported; "
            "please import the file again.",
            Buttons::Ok, Icon::Exclamation, "Recording of external match result file");
        ResetControlCentre();
        return false;
    }
    if (!RestorePointBeforeWriting()) return false;
    BusyPointer busy(s.dialogs);
    const IoResult written = WriteImportedResults(s.dir, s.Setup.RatingYear, Form().List1.lines);
    busy.Done();
    // Decided but not finished: the next start writes the results, so the
    // file counts as imported and must not be imported again.
    if (written || written.decided) AfterImport(s, PathForMessage(path_), bytes_);
    if (written) return true;
    s.dialogs.Beep();
    s.dialogs.Message("Error writing file\r\r" + written.error +
                      (written.decided ? "\r\r" + DontImportAgain : std::string()));
    return false;
}

bool AddResultsFromFileOption::RestorePointBeforeWriting() {
    AppState& s = State();
    std::vector<std::string> months;
    for (int m = 1; m <= 12; ++m) months.push_back(MonthFileName(s.Setup.RatingYear, m));
    // The list of imported files goes back with the results it names.
    months.push_back(ImportFingerprintFileName);
    return BeforeBulkChange(s, "Import of " + PathForMessage(path_), months);
}

}  // namespace dorkat
