#pragma once
#include <string>

#include "controlcentre/ImportFile.h"

namespace dorkat {

class ControlCentre;

// The Control Centre's option "Add Results from &File": a comma-delimited
// file of results is checked against the player table and the rating year,
// shown line by line with its faults marked, corrected in the window and
// appended to the month files of the rating year.
class AddResultsFromFile {
public:
    explicit AddResultsFromFile(ControlCentre& cc) : cc_(cc) {}

    // The option button: prepares the window and presses Enter.
    void Select();
    // Enter: explains the file layout and imports a file.
    void Enter();
    // A click on a line of List1: a faulty line goes into the boxes.
    void SelectLine(int row);
    // A click on the result box steps 1, 2, 0.
    void ResultBoxClick();
    // Command3, "&Correct" (also Enter while correcting).
    void CorrectImportLine();
    // Command9, "&Delete Transaction".
    void DeleteTransaction();
    // Command4, "&Save File".
    void SaveFile();

private:
    void ImportResultFile();
    void SetUpCorrectionMode();
    void AddErrorFree();
    ImportRules Rules() const;

    ControlCentre& cc_;
    std::string path_;  // the imported file
};

}  // namespace dorkat
