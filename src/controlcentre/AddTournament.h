#pragma once
#include <string>

#include "results/ZepFiles.h"

namespace dorkat {

class ControlCentre;

// The Control Centre's option "&Add Tournament": a tournament result file
// of the directory is validated (ZEP files) and entered in the rating
// year's register. Participants who match no player may be added to the
// player table between the two passes over the file.
class AddTournament {
public:
    explicit AddTournament(ControlCentre& cc) : cc_(cc) {}

    // The option button: lists the files that may be added.
    void Select();
    // A double-click on an entry of List3 adds that file.
    void List3DoubleClick(int row);
    // Marking participants to add: a click marks a line of List2, a right
    // click unmarks the selected one.
    void List2Click(int row);
    void List2RightClick();
    // Command3, "Add Players".
    void AddPlayers();
    // Another option was chosen: the addition is abandoned.
    void Abandon();

    // Whether the next run of AddTournamentFile rewrites the file (second
    // pass) rather than look for non-matching participants (first pass).
    bool SecondPassDue = false;

private:
    void AddTournamentFile();
    // False when the user gave up for want of the ZEP tournament files.
    bool ReadTournamentFiles(const std::string& file);
    bool RewriteFile(const std::string& file, const std::string& bytes);
    void ShowNonMatching(int occurrences);
    void Register(const std::string& file, bool replace, int bypassed);
    void End();

    ControlCentre& cc_;
    std::string entry_;  // the List3 entry being added
    ZepSetupRecord setup_;
    ZepParticipants participants_;
    bool names_ = false;  // participant names are at hand
};

}  // namespace dorkat
