#pragma once
#include <array>
#include <string>
#include <vector>

#include "store/AppState.h"

namespace dorkat {

enum class PlayerMode { Entry, Change, Delete };
// The text boxes of the player window.
enum class PlayerField { None, text1, text2, text3, text4, Text5 };

// Everything the player window does, without the widgets: the three modes,
// the list, the field behaviour and Enter. The window feeds it what the user
// did, then shows its fields, list, labels and the requested focus.
class PlayerMaintenance {
public:
    explicit PlayerMaintenance(AppState& s);

    // The window opens: the list in Sys Id order, entry mode.
    void Open();
    // Each activation: the next free Sys Id, the focus to the name.
    void Activate();

    void Option1_Click();  // entry of new player
    void Option2_Click();  // change player data
    void Option3_Click();  // delete player
    void Command3_Click();  // Sys Id order / name order
    void Command1_Click();  // Enter
    // A click into a text box.
    void Field_Click(PlayerField f);
    void text1_Change(const std::string& text);
    void text2_Change(const std::string& text);
    void Check1_Click(bool ticked);
    void Check2_Click(bool ticked);
    // A line chosen in the list (-1: none).
    void List1_Select(int index);
    // Right mouse button on the list: the selected player into the fields.
    void List1_RightClick();
    // Closing the window in any way writes the player file; false when that failed.
    bool Close();
    // The player table was replaced (rating year rolled back): show it afresh.
    void Reload();

    // What the user typed, in Windows-1252; `convertible` is false when the
    // window could not convert it.
    void SetField(PlayerField f, const std::string& text, bool convertible = true);
    const std::string& Field(PlayerField f) const { return fields_[Index(f)]; }

    PlayerMode Mode() const { return mode_; }
    bool Check1() const { return check1_; }
    bool Check2() const { return check2_; }
    const std::string& Label5() const { return label5_; }
    bool Pic1Visible() const { return pic1Visible_; }
    bool Label11Visible() const { return label11Visible_; }
    bool Command3Enabled() const { return command3Enabled_; }
    bool NameOrderShown() const { return nameOrderShown_; }
    // List header (Label10), lines, the Sys Id of each line, the selected line.
    const std::string& Header() const { return header_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<int>& LineIds() const { return ids_; }
    int Selected() const { return selected_; }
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
    void EmptyCaches();
    bool SaveEntry(const std::string& name, const std::string& info, const TextOrNumber& membership, int primo);
    bool SaveChange(int id, const std::string& name, const std::string& info, const TextOrNumber& membership,
                    int primo);
    bool SaveDeletion(int id);
    // Writes the player file after record id changed in memory. On failure
    // the record and ActiveCount go back to what they were and the user is
    // told; on success the caches are emptied and the list line rebuilt.
    bool CommitChange(int id, const PlayerRecord& before, int activeBefore);

    AppState& s_;
    PlayerMode mode_ = PlayerMode::Entry;
    std::array<std::string, 6> fields_;
    std::array<bool, 6> convertible_{true, true, true, true, true, true};
    bool check1_ = false;
    bool check2_ = false;
    std::string label5_;
    bool pic1Visible_ = false;
    bool label11Visible_ = false;
    bool command3Enabled_ = true;
    bool nameOrderShown_ = false;
    bool infoRight_ = false;
    std::string header_;
    std::vector<std::string> lines_;
    std::vector<int> ids_;
    int selected_ = -1;
    PlayerField focus_ = PlayerField::None;
    // The name order, built once and kept until a save changes the table.
    SortedTextList nameOrder_;
};

}  // namespace dorkat
