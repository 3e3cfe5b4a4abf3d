#pragma once
#include <string>

#include "controlcentre/ControlCentreOption.h"
#include "controlcentre/ImportFile.h"

namespace dorkat {

// Option6, "Add Results from File": a comma-delimited file of results is
// checked against the player table and the rating year, shown line by line
// with its faults marked, corrected in the window and appended to the month
// files of the rating year.
class AddResultsFromFileOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    // Prepares the window and presses Enter.
    void Option_Click() override;
    // Explains the file layout and imports a file.
    void Command1_Click() override;
    // A faulty line goes into the boxes.
    void List1_Click(int row) override;
    // The result box steps 1, 2, 0.
    void Text_Click(int box) override;
    // "&Correct" (also Enter while correcting).
    void Command3_Click() override { CorrectImportLine(); }
    // "&Save File".
    void Command4_Click() override;
    // "&Delete Transaction".
    void Command9_Click() override;

private:
    void ImportResultFile();
    void SetUpCorrectionMode();
    void AddErrorFree();
    void CorrectImportLine();
    ImportRules Rules();

    std::string path_;   // the imported file
    std::string bytes_;  // its content as read, remembered once it is imported
    int year_ = 0;       // the rating year its lines were checked against
    // A restore point of the year's month files before the results go in;
    // false when the user would rather not go on without one.
    bool RestorePointBeforeWriting();
    // The point, the month files and the file noted as imported; false,
    // told to the user, when nothing was written.
    bool WriteResults();
};

}  // namespace dorkat
