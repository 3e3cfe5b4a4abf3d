#pragma once
#include <string>

#include "controlcentre/ControlCentreOption.h"
#include "results/ZepFiles.h"

namespace dorkat {

// Option3, "Add Tournament": a tournament result file of the directory is
// validated (ZEP files) and entered in the rating year's register.
// Participants who match no player may be added to the player table
// between the two passes over the file.
class AddTournamentOption : public ControlCentreOption {
public:
    using ControlCentreOption::ControlCentreOption;
    // Lists the files that may be added.
    void Option_Click() override;
    // The addition under way is abandoned.
    void Option_Leave() override;
    // A double-click on an entry of List3 adds that file.
    void List3_DblClick(int row) override;
    // Marking participants to add: a click marks a line of List2, a right
    // click unmarks the selected one.
    void List2_Click(int row) override;
    void List2_RightClick() override;
    // "Add Players".
    void Command3_Click() override;

private:
    void AddTournamentFile();
    // False when the user gave up for want of the ZEP tournament files.
    bool ReadTournamentFiles(const std::string& file);
    // `before`: the file as it was read for the pass. The register gets the
    // file (alone when `replace`) in the same change.
    bool RewriteFile(const std::string& file, const std::string& before, const std::string& bytes, bool replace);
    void ShowNonMatching(int occurrences);
    void Register(const std::string& file, bool replace, int bypassed, bool written = false);
    void End();

    std::string entry_;  // the List3 entry being added
    ZepSetupRecord setup_;
    ZepParticipants participants_;
    bool names_ = false;  // participant names are at hand
};

}  // namespace dorkat
