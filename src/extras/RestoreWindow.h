#pragma once
#include <functional>
#include <string>
#include <vector>

#include "store/AppState.h"
#include "store/RestorePoints.h"

namespace dorkat {

// What the restore points window shows.
struct RestoreForm {
    std::vector<std::string> List1;  // one line per point, newest first
    int List1Selected = -1;
    std::vector<std::string> List2;  // the files of the chosen point
    std::string Text1;               // how many points are kept
    bool Command1Enabled = false;    // Restore
};

// The restore points window without its widgets: the list of points, the
// files of one, putting one back after a confirmation, and the number kept.
class RestoreWindow {
public:
    explicit RestoreWindow(AppState& s);

    const RestoreForm& Form() const { return form_; }
    // Called when a restore replaced the player table, so that other open
    // windows show it anew.
    std::function<void()> PlayerTableChanged;

    void Form_Load();
    void List1_Click(int index);
    void Text1_Change(const std::string& text);
    void Command1_Click();  // Restore
    void Command2_Click();  // Keep: save the number of points kept

private:
    void Fill();

    AppState& s_;
    RestoreForm form_;
    std::vector<RestorePointInfo> points_;
};

// Reads the setup, player and statistics files into the stores again after
// their files were put back; false, told to the user, when one cannot be read.
bool ReloadStores(AppState& s);

}  // namespace dorkat
