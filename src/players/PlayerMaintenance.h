#pragma once
#include <array>
#include <string>
#include <vector>

#include "store/AppState.h"

namespace dorkat {

enum class PlayerMode { Entry, Change, Delete };
// The text boxes of the player window.
enum class PlayerField { None, text1, text2, text3, text4, Text5 };

// What the player window shows.
struct PlayerForm {
    PlayerMode Mode = PlayerMode::Entry;
    std::array<std::string, 6> Fields;  // by PlayerField
    bool Check1 = false;
    bool Check2 = false;
    std::string Label5;
    bool Pic1Visible = false;
    bool Label11Visible = false;
    bool Command3Enabled = true;
    bool NameOrderShown = false;
    // List header (Label10), lines, the Sys Id of each line, the selected line.
    std::string Header;
    std::vector<std::string> Lines;
    std::vector<int> LineIds;
    int Selected = -1;

    const std::string& Field(PlayerField f) const { return Fields[static_cast<size_t>(f)]; }
};

// Everything the player window does, without the widgets: the three modes,
// the list, the field behaviour and Enter. The window feeds it what the user
// did, then shows its fields, list, labels and the requested focus.
class PlayerMaintenance {
public:
    explicit PlayerMaintenance(AppState& s);

    // The window opens: the list in Sys Id order, entry mode.
    void Form_Load();
    // Each activation: the next free Sys Id, the focus to the name.
    void Form_Activate();

    void Option1_Click();   // entry of new player
    void Option2_Click();   // change player data
    void Option3_Click();   // delete player
    void Command3_Click();  // Sys Id order / name order
    void Command1_Click();  // Enter
    // A click into a text box.
    void Text_Click(PlayerField f);
    void text1_Change(const std::string& text);
    void text2_Change(const std::string& text);
    void Check1_Click(bool ticked);
    void Check2_Click(bool ticked);
    // A line chosen in the list (-1: none).
    void List1_Click(int index);
    // Right mouse button on the list: the selected player into the fields.
    void List1_RightClick();
    // Closing the window in any way writes the player file; false when that failed.
    bool Form_Unload();
    // The player table was replaced (rating year rolled back): show it afresh.
    void Reload();

    // What the user typed, in Windows-1252; `convertible` is false when the
    // window could not convert it.
    void SetField(PlayerField f, const std::string& text, bool convertible = true);

    const PlayerForm& Form() const { return form_; }
    // The text box that should get the focus now; None once taken.
    PlayerField TakeFocus();

    static const char* const EntryInstructions;
    static const char* const ChangeInstructions;
    static const char* const DeleteInstructions;

private:
    static size_t Index(PlayerField f) { return static_cast<size_t>(f); }
    void SetText(PlayerField f, const std::string& text);
    void SetText1(const std::string& text);
    void Focus(PlayerField f) { focus_ = f; }
    void ShowSysIdOrder(bool infoRight);
    void SelectLast();
    void SelectPlayer(int sysId);
    void ReplaceLine(int sysId);
    void ChangeOrDeleteMode(PlayerMode mode);
    void TableFullWarning();
    void SysIdBeyondTable(long id);
    void EmptyCaches();
    bool SaveEntry(const std::string& name, const std::string& info, const TextOrNumber& membership, int primo);
    bool SaveChange(int id, const std::string& name, const std::string& info, const TextOrNumber& membership,
                    int primo);
    bool SaveDeletion(int id);
    // Writes the player file after record id changed in memory. On failure
    // the record and ActiveCount go back to what they were and the user is
    // told; on success the caches are emptied and the list line rebuilt.
    // A player's month-end ratings (statistics slots 2-13) as they were.
    using MonthEnds = std::array<int, 12>;
    bool CommitChange(int id, const PlayerRecord& before, int activeBefore, const MonthEnds* former = nullptr);

    AppState& s_;
    PlayerForm form_;
    std::array<bool, 6> convertible_{true, true, true, true, true, true};
    bool infoRight_ = false;
    PlayerField focus_ = PlayerField::None;
    // The name order, built once and kept until a save changes the table.
    SortedTextList nameOrder_;
};

}  // namespace dorkat
