/*
 * Runs the player window without touching widgets: handlers change form_ and leave a focus request
 * that TakeFocus hands out. The mode decides what Enter, handled by Command1_Click, does: it
 * checks the boxes one after another, stops at the first that fails with the focus there, then
 * calls SaveEntry, SaveChange or SaveDeletion. These alter the shared player table in memory
 * first, write the file, and put the old state back when the write fails. After a successful save
 * the caches are emptied and the list line is added or replaced, which relies on the list being in
 * Sys Id order by then.
 */
#include "players/PlayerMaintenance.h"

#include <cmath>

#include "players/PlayerList.h"
#include "store/EntryText.h"
#include "store/Text.h"

namespace dorkat {

const char* const PlayerMaintenance::EntryInstructions =
    " Entry: Straight forward\r"
    "  Please don't use temporary MbShip Id's.\r"
    "  Void Sys Id's are marked with 'V'\r\r"
    "  Change: Straight forward\r"
    "  Use TAB-key to navigate or click List\r\r"
    "  Deletion: Re-entry only possible\r"
    "  with new System Id";

// Same layout as EntryInstructions, with a blank line where the one about void ids stands, so the
// lines below keep their height.
const char* const PlayerMaintenance::DeleteInstructions =
    " Entry: Straight forward\r"
    "  Please don't use temporary MbShip Id's.\r"
    "\r\r"
    "  Change: Straight forward\r"
    "  Use TAB-key to navigate or click List\r\r"
    "  Deletion: Re-entry only possible\r"
    "  with new System Id";

const char* const PlayerMaintenance::ChangeInstructions =
    "Please don't use your own temporary membership Id's. \r\r\r"
    "Void Sys Id's marked with 'V' are ready for re-use.";

namespace {
// A Sys Id typed into text1: a whole number (blanks allowed around it).
bool SysIdOf(const std::string& text, long& id) {
    // "12.5" is refused, while 0 and negative numbers pass, so callers check the range themselves.
    // The limit of 1e9 keeps the cast within a 32-bit long.
    if (!IsNumeric(text)) return false;
    const double v = ToNumber(text);
    if (v != std::floor(v) || std::fabs(v) > 1e9) return false;
    id = static_cast<long>(v);
    return true;
}
}  // namespace

PlayerMaintenance::PlayerMaintenance(AppState& s) : s_(s) {}

// Stores the text along with whether it was convertible; Command1_Click hands that flag to
// CheckStorable when saving. No change handler runs from here, so callers needing its effects use
// SetText1 or text2_Change.
void PlayerMaintenance::SetField(PlayerField f, const std::string& text, bool convertible) {
    if (f == PlayerField::None) return;
    form_.Fields[Index(f)] = text;
    convertible_[Index(f)] = convertible;
}

// A text put into a box by the program itself.
void PlayerMaintenance::SetText(PlayerField f, const std::string& text) { SetField(f, text, true); }

void PlayerMaintenance::SetText1(const std::string& text) {
    // Setting the text already there counts as no change: the list selection and Pic1Visible stay
    // as they are.
    if (text == form_.Field(PlayerField::text1)) return;
    text1_Change(text);
}

// A request is handed out once; asking again without a new one gives None.
PlayerField PlayerMaintenance::TakeFocus() {
    const PlayerField f = focus_;
    focus_ = PlayerField::None;
    return f;
}

void PlayerMaintenance::Form_Load() {
    // The list must be built before Option1_Click, which rebuilds it only if the name order is
    // shown and then selects its last line.
    ShowSysIdOrder(false);
    Option1_Click();
    form_.Label11Visible = false;
}

void PlayerMaintenance::Form_Activate() {
    SetText1(std::to_string(s_.Players.PlayerCount + 1));
    Focus(PlayerField::text2);
}

void PlayerMaintenance::ShowSysIdOrder(bool infoRight) {
    const PlayerTable& t = s_.Players;
    // Remembered so that lines added or replaced later get the same layout as the rest of the
    // list.
    infoRight_ = infoRight;
    form_.NameOrderShown = false;
    form_.Header = PlayerListHeader(infoRight);
    form_.Lines.clear();
    form_.LineIds.clear();
    form_.Lines.reserve(static_cast<size_t>(t.PlayerCount));
    form_.LineIds.reserve(static_cast<size_t>(t.PlayerCount));
    for (int id = 1; id <= t.PlayerCount; ++id) {
        // Lines and LineIds run in parallel: the entry at one index in LineIds is the Sys Id of
        // the line at that index. Void and deleted slots are listed too, so here index 0 is Sys Id
        // 1.
        form_.Lines.push_back(PlayerListLine(t[id], infoRight));
        form_.LineIds.push_back(id);
    }
    form_.Selected = -1;
}

// An empty list gives -1, the value for no selection.
void PlayerMaintenance::SelectLast() { form_.Selected = static_cast<int>(form_.Lines.size()) - 1; }

// An id that is not in the list leaves the selection as it was.
void PlayerMaintenance::SelectPlayer(int sysId) {
    for (size_t i = 0; i < form_.LineIds.size(); ++i)
        if (form_.LineIds[i] == sysId) {
            form_.Selected = static_cast<int>(i);
            return;
        }
}

// Writes the line in the Sys Id layout, so the list must be in that order; Command1_Click sees to
// it before saving.
void PlayerMaintenance::ReplaceLine(int sysId) {
    for (size_t i = 0; i < form_.LineIds.size(); ++i)
        if (form_.LineIds[i] == sysId) {
            form_.Lines[i] = PlayerListLine(s_.Players[sysId], infoRight_);
            form_.Selected = static_cast<int>(i);
            return;
        }
}

void PlayerMaintenance::Option1_Click() {
    // The mode is set before SetText1, because text1_Change moves the list selection in the other
    // modes. With 40 players, text1 then shows 41 and the last line is selected.
    form_.Mode = PlayerMode::Entry;
    form_.Command3Enabled = true;
    form_.Label5 = EntryInstructions;
    form_.Pic1Visible = false;
    form_.Label11Visible = false;
    if (form_.NameOrderShown) ShowSysIdOrder(true);
    SetText(PlayerField::text2, {});
    SetText(PlayerField::text3, {});
    SetText(PlayerField::text4, {});
    SetText1(std::to_string(s_.Players.PlayerCount + 1));
    SetText(PlayerField::Text5, std::to_string(s_.Setup.DefaultRating));
    SelectLast();
}

void PlayerMaintenance::Option2_Click() { ChangeOrDeleteMode(PlayerMode::Change); }
void PlayerMaintenance::Option3_Click() { ChangeOrDeleteMode(PlayerMode::Delete); }

void PlayerMaintenance::ChangeOrDeleteMode(PlayerMode mode) {
    form_.Command3Enabled = false;
    // With no players there is nothing to change or delete, so the window falls back to entry
    // mode, which also enables Command3 again.
    if (s_.Players.PlayerCount == 0) {
        Option1_Click();
        return;
    }
    form_.Mode = mode;
    form_.Label5 = mode == PlayerMode::Change ? ChangeInstructions : DeleteInstructions;
    form_.Label11Visible = true;
    if (form_.NameOrderShown) ShowSysIdOrder(true);
    SetText1({});
    SetText(PlayerField::text2, {});
    SetText(PlayerField::text3, {});
    SetText(PlayerField::text4, {});
    SetText(PlayerField::Text5, {});
    Focus(PlayerField::text1);
}

// Switches the list between Sys Id order and name order, in entry mode only; the other modes go
// back to Sys Id order when they are chosen.
void PlayerMaintenance::Command3_Click() {
    if (form_.Mode != PlayerMode::Entry) return;
    if (!form_.NameOrderShown) {
        // The sorted list is kept between switches and built again once EmptyCaches or Reload has
        // cleared it.
        if (nameOrder_.Empty()) BuildNameOrder(s_.Players, nameOrder_);
        form_.Header = NameOrderHeader();
        form_.Lines = nameOrder_.Lines();
        form_.LineIds.clear();
        // Name order leaves out void slots and does not follow the ids, so each id is read back
        // from its line.
        for (const auto& line : form_.Lines) form_.LineIds.push_back(NameOrderSysId(line));
        form_.Selected = -1;
        form_.NameOrderShown = true;
    } else {
        ShowSysIdOrder(false);
        SetText(PlayerField::Text5, std::to_string(s_.Setup.DefaultRating));
        form_.Label11Visible = false;
        SelectLast();
    }
    Focus(PlayerField::text2);
}

// Sends the focus away from boxes that the mode does not take input from: the id and rating on
// entry, name, info and number on deletion. A ticked Check1 likewise passes over the info box.
void PlayerMaintenance::Text_Click(PlayerField f) {
    if (form_.Mode == PlayerMode::Entry && (f == PlayerField::text1 || f == PlayerField::Text5)) {
        Focus(PlayerField::text2);
    } else if (form_.Mode == PlayerMode::Delete &&
               (f == PlayerField::text2 || f == PlayerField::text3 || f == PlayerField::text4)) {
        Focus(PlayerField::text1);
    } else if (f == PlayerField::text3 && form_.Check1) {
        Focus(PlayerField::text4);
    }
}

void PlayerMaintenance::text1_Change(const std::string& text) {
    SetText(PlayerField::text1, text);
    form_.Pic1Visible = false;
    if (form_.Mode == PlayerMode::Entry) return;
    long id = 0;
    // The range is checked on the long before the cast to int. An id outside the table leaves the
    // selection alone; Command1_Click reports it on Enter.
    if (SysIdOf(text, id) && id >= 1 && id <= s_.Players.PlayerCount) SelectPlayer(static_cast<int>(id));
}

void PlayerMaintenance::text2_Change(const std::string& text) {
    SetText(PlayerField::text2, text);
    if (form_.Mode == PlayerMode::Delete) Focus(PlayerField::text1);
}

void PlayerMaintenance::Check1_Click(bool ticked) {
    form_.Check1 = ticked;
    // Ticked means no info is wanted, so the focus moves on to the membership number.
    Focus(ticked ? PlayerField::text4 : PlayerField::text3);
}

void PlayerMaintenance::Check2_Click(bool ticked) {
    form_.Check2 = ticked;
    Focus(ticked ? PlayerField::text2 : PlayerField::text4);
}

void PlayerMaintenance::List1_Click(int index) {
    // An index outside the list clears the selection, so List1_RightClick can use Selected as an
    // index after testing for a negative value.
    form_.Selected = index >= 0 && index < static_cast<int>(form_.Lines.size()) ? index : -1;
}

void PlayerMaintenance::List1_RightClick() {
    if (form_.Mode == PlayerMode::Entry || form_.Selected < 0) return;
    const int id = form_.LineIds[static_cast<size_t>(form_.Selected)];
    if (id < 1 || id > s_.Players.PlayerCount) return;
    // Taken from the record rather than cut out of the line, so that nothing
    // a column could shorten is lost.
    const PlayerRecord& p = s_.Players[id];
    // Goes through text1_Change, which also selects this player's line.
    SetText1(std::to_string(id));
    SetText(PlayerField::text2, Trim(p.Name));
    SetText(PlayerField::text3, Trim(p.Info));
    SetText(PlayerField::text4, Trim(p.MembershipText()));
    // The start rating, which SaveChange writes back to PrimoRating, and not the current Rating
    // that the list shows.
    SetText(PlayerField::Text5, std::to_string(p.PrimoRating));
    // The name changed: in delete mode that sends the focus to the id.
    if (form_.Mode == PlayerMode::Delete) Focus(PlayerField::text1);
}

void PlayerMaintenance::TableFullWarning() {
    s_.dialogs.Beep();
    s_.dialogs.Message("The database of players is full: it holds " + std::to_string(MaxPlayers) +
                           " players.\rNo more players can be entered.",
                       Buttons::Ok, Icon::Exclamation);
}

// Reached only while the table has room, so the id offered here fits into it.
void PlayerMaintenance::SysIdBeyondTable(long id) {
    const std::string next = std::to_string(s_.Players.PlayerCount + 1);
    s_.dialogs.Beep();
    s_.dialogs.Message("System ID " + std::to_string(id) + " lies beyond the table, which holds at most " +
                           std::to_string(MaxPlayers) + " players.\rA new player gets System ID " + next + ".",
                       Buttons::Ok, Icon::Exclamation);
    SetText1(next);
    Focus(PlayerField::text2);
}

// Both are derived from the player records and would show old data after a change.
void PlayerMaintenance::EmptyCaches() {
    s_.RankingCache.Clear();
    nameOrder_.Clear();
}

void PlayerMaintenance::Command1_Click() {
    PlayerTable& t = s_.Players;
    const bool entry = form_.Mode == PlayerMode::Entry;
    // Whatever is saved goes into the file; deletion stores no text.
    const bool storesText = form_.Mode != PlayerMode::Delete;

    // 1. Enter works on the Sys Id list.
    if (form_.NameOrderShown) {
        // SaveEntry and ReplaceLine work on lines in Sys Id layout, so the list is put back into
        // it before anything is saved.
        ShowSysIdOrder(false);
        if (entry) SelectLast();
    }
    // 2.
    long id = 0;
    // An entry needs a valid number here too, although its value is not used as the new id.
    if (!SysIdOf(form_.Field(PlayerField::text1), id) || id < 1) return Focus(PlayerField::text1);
    // 3. The new player takes the Sys Id after the last one, whatever text1 says.
    // Only a full table is reported as full; an id typed beyond the table
    // while there is room is the id's fault, not the table's.
    if (entry && t.PlayerCount >= MaxPlayers) return TableFullWarning();
    if (entry && id > MaxPlayers) return SysIdBeyondTable(id);
    // 4.
    if (!entry) {
        if (id > t.PlayerCount) {
            s_.dialogs.Beep();
            // The sign stays until text1 changes; text1_Change hides it.
            form_.Pic1Visible = true;
            return Focus(PlayerField::text1);
        }
        // A void slot passes this test and can be marked deleted.
        if (form_.Mode == PlayerMode::Delete && t[static_cast<int>(id)].PlayerStatus == StatusDeleted) {
            s_.dialogs.Beep();
            s_.dialogs.Message("This player is deleted already");
            return Focus(PlayerField::text1);
        }
    }
    // 5.
    const std::string name = Trim(form_.Field(PlayerField::text2));
    // The length is checked in delete mode too, where List1_RightClick can fill the boxes.
    if (name.size() < 2) return Focus(PlayerField::text2);
    if (storesText && !CheckStorable(s_, name, convertible_[Index(PlayerField::text2)], "name"))
        return Focus(PlayerField::text2);
    // The "Don't use" boxes are for new players: a change stores what the
    // boxes show, whatever was left ticked from entering players.
    const bool noInfo = entry && form_.Check1;
    // On deletion a ticked Check2 still counts and skips the number checks below.
    const bool noNumber = form_.Check2 && form_.Mode != PlayerMode::Change;
    // 6.
    if (noInfo) SetText(PlayerField::text3, " ");
    const std::string info = noInfo ? std::string(" ") : TrimLeft(form_.Field(PlayerField::text3));
    if (storesText && !noInfo && !CheckStorable(s_, info, convertible_[Index(PlayerField::text3)], "info"))
        return Focus(PlayerField::text3);
    // 7. "Don't use" for the membership number stores 999999.
    TextOrNumber membership = TextOrNumber::Number(NonMatchingId);
    std::string number = "999999";
    if (!noNumber) {
        number = Trim(form_.Field(PlayerField::text4));
        if (number.empty()) return Focus(PlayerField::text4);
        // Typing 1 is a shorthand for 999999, the number that several players may share. Of other
        // input, "9999" fails as below 10000, "00123" fails for the same reason despite its five
        // characters, "AB12" is too short, and "AB123" and "10000" pass.
        if (IsNumeric(number) && ToNumber(number) == 1) {
            number = "999999";
            SetText(PlayerField::text4, number);
        } else if ((IsNumeric(number) && ToNumber(number) < 10000) || number.size() < 5 || number.size() > 8) {
            s_.dialogs.Beep();
            s_.dialogs.Message("Membership number must be 5 - 8 characters");
            return Focus(PlayerField::text4);
        }
        if (storesText && !CheckStorable(s_, number, convertible_[Index(PlayerField::text4)], "membership number"))
            return Focus(PlayerField::text4);
        membership = TextOrNumber::Text(number);
    }
    // 8.
    int primo = 0;
    if (form_.Mode != PlayerMode::Delete) {
        const std::string& rating = form_.Field(PlayerField::Text5);
        if (!IsNumeric(rating)) return Focus(PlayerField::Text5);
        const double v = ToNumber(rating);
        // A new player's start rating lies between the default rating and 2099; anything else puts
        // the default back into the box. A change accepts 1 to 9999 and leaves a refused text
        // standing.
        if (entry && (v < s_.Setup.DefaultRating || v > 2099)) {
            SetText(PlayerField::Text5, std::to_string(s_.Setup.DefaultRating));
            return Focus(PlayerField::Text5);
        }
        // A rating below 1 means "no rating" everywhere else.
        if (!entry && (v < 1 || v > 9999)) return Focus(PlayerField::Text5);
        // Halves go to the even neighbour: 1500.5 becomes 1500 and 1501.5 becomes 1502.
        primo = static_cast<int>(RoundHalfEven(v));
    }
    // 9.
    if (storesText && !noNumber && number != "999999") {
        // On entry self is one past the last player, so any match is someone else; on a change the
        // player may keep his own number. Status is not looked at, so deleted and void holders
        // count as well.
        const int self = entry ? t.PlayerCount + 1 : static_cast<int>(id);
        for (int k = 1; k <= t.PlayerCount; ++k) {
            // Every lookup by number ignores case: a second holder that
            // differs only in case could never be found.
            if (CompareNoCase(t[k].MembershipText(), number) != 0) continue;
            if (k != self) {
                s_.dialogs.Beep();
                s_.dialogs.Message("This membership number is used by\rSys No " + std::to_string(k) + " " + t[k].Name,
                                   Buttons::Ok, Icon::Exclamation);
                return Focus(PlayerField::text4);
            }
            break;
        }
    }
    // 10.
    bool saved = false;
    switch (form_.Mode) {
        case PlayerMode::Entry:
            saved = SaveEntry(name, info, membership, primo);
            break;
        case PlayerMode::Change:
            saved = SaveChange(static_cast<int>(id), name, info, membership, primo);
            break;
        case PlayerMode::Delete:
            saved = SaveDeletion(static_cast<int>(id));
            break;
    }
    if (!saved) return;  // told already; the fields stay for another try
    // 11.
    if (t.PlayerCount != MaxPlayers) {
        // text1 is left alone: after an entry SaveEntry has already moved it to the next id, and
        // after a change or deletion it keeps the one just used.
        SetText(PlayerField::text2, {});
        SetText(PlayerField::text3, {});
        SetText(PlayerField::text4, {});
        SetText(PlayerField::Text5, std::to_string(s_.Setup.DefaultRating));
        Focus(PlayerField::text2);
    } else {
        TableFullWarning();
    }
}

// Fills the slot after the last player and raises both counts before writing, as the file
// functions work from s_. The caller must have made sure that the table has room.
bool PlayerMaintenance::SaveEntry(const std::string& name, const std::string& info, const TextOrNumber& membership,
                                  int primo) {
    PlayerTable& t = s_.Players;
    const int id = t.PlayerCount + 1;
    PlayerRecord& p = t[id];
    // Starts from a blank record, so nothing left in the slot reaches the new player.
    p = PlayerRecord{};
    p.SysId = id;
    p.Name = name;
    p.Info = info;
    p.MembershipNo = membership;
    p.PrimoRating = primo;
    p.Rating = primo;
    p.PlayerStatus = StatusActive;
    t.PlayerCount = id;
    ++t.ActiveCount;
    // The first player rewrites the file, so that nothing an unreadable file
    // held stays in front of him.
    const IoResult io = id == 1 ? SavePlayerFile(s_) : AppendPlayer(s_, id);
    if (!io) {
        // Slot and counts go back before the file is rewritten below, so that the failed entry is
        // no longer part of the table then.
        p = PlayerRecord{};
        t.PlayerCount = id - 1;
        --t.ActiveCount;
        ReportWrite(s_, io);
        // A half-written line must not stay in the file.
        if (id > 1) (void)SavePlayerFile(s_);
        return false;
    }
    EmptyCaches();
    // One line is appended instead of rebuilding the list; the new id is the highest, so it
    // belongs at the end.
    form_.Lines.push_back(PlayerListLine(p, infoRight_));
    form_.LineIds.push_back(id);
    SelectLast();
    SetText1(std::to_string(t.PlayerCount + 1));
    return true;
}

bool PlayerMaintenance::SaveChange(int id, const std::string& name, const std::string& info,
                                   const TextOrNumber& membership, int primo) {
    PlayerTable& t = s_.Players;
    PlayerRecord& p = t[id];
    // A copy, not a reference, since p is altered in place and CommitChange may need the old
    // values.
    const PlayerRecord before = p;
    const int activeBefore = t.ActiveCount;
    p.Name = name;
    p.Info = info;
    p.MembershipNo = membership;
    p.PrimoRating = primo;
    // For an active or deleted player the status and the current Rating stay untouched; a new
    // start rating does not alter Rating.
    if (p.PlayerStatus != StatusVoid) return CommitChange(id, before, activeBefore);
    // A void slot given to a new player starts like a new entry; nothing
    // of its former holder stays with it, nor the month-end ratings the
    // slot was given while void (a run from a later month would start him
    // from those instead of his start rating).
    p.PlayerStatus = StatusActive;
    p.Rating = primo;
    p.OldRating = 0;
    p.Won = p.Drawn = p.Lost = 0;
    p.CarriedTotals = {};
    ++t.ActiveCount;
    MonthEnds former;
    for (int m = 1; m <= 12; ++m) {
        // Month m lies in row m + 1 of the statistics and at index m - 1 of former: January moves
        // from row 2 to index 0, December from row 13 to index 11.
        former[static_cast<size_t>(m - 1)] = s_.Stats.At(m + 1, id);
        s_.Stats.At(m + 1, id) = 0;
    }
    // Passing former makes CommitChange write the statistics as well and restore them if that
    // fails.
    return CommitChange(id, before, activeBefore, &former);
}

// Deletion only marks the record. Its data and PlayerCount stay, so the other players keep their
// Sys Ids.
bool PlayerMaintenance::SaveDeletion(int id) {
    PlayerTable& t = s_.Players;
    PlayerRecord& p = t[id];
    const PlayerRecord before = p;
    const int activeBefore = t.ActiveCount;
    // A void slot was not counted as active, so the count drops only for an active player.
    if (p.PlayerStatus == StatusActive) --t.ActiveCount;
    p.PlayerStatus = StatusDeleted;
    return CommitChange(id, before, activeBefore);
}

// Writes a change already made in memory. On success, or on a failure that is already decided, the
// change stands and the result is true; on any other failure the record, the active count and any
// month-end ratings return to their former values and the result is false.
bool PlayerMaintenance::CommitChange(int id, const PlayerRecord& before, int activeBefore, const MonthEnds* former) {
    // The statistics change with the player file when his month-end ratings did.
    const IoResult io = former ? SavePlayerAndStatsFiles(s_) : SavePlayerFile(s_);
    // Decided but not finished: the next start puts both files in place, so
    // the change stands.
    if (!io && io.decided) ReportWrite(s_, io);
    if (!io && !io.decided) {
        s_.Players[id] = before;
        s_.Players.ActiveCount = activeBefore;
        if (former)
            for (int m = 1; m <= 12; ++m) s_.Stats.At(m + 1, id) = (*former)[static_cast<size_t>(m - 1)];
        ReportWrite(s_, io);
        return false;
    }
    // Not needed after a rollback, since the records then match what the caches were built from.
    EmptyCaches();
    ReplaceLine(id);
    return true;
}

bool PlayerMaintenance::Form_Unload() {
    const IoResult io = SavePlayerFile(s_);
    // Emptied whether or not the write succeeded.
    EmptyCaches();
    return ReportWrite(s_, io);
}

// Brings the window in line with a player table replaced from outside. The mode stays; in entry
// mode the id offered follows the new count.
void PlayerMaintenance::Reload() {
    nameOrder_.Clear();
    ShowSysIdOrder(false);
    if (form_.Mode == PlayerMode::Entry) SetText1(std::to_string(s_.Players.PlayerCount + 1));
    SelectLast();
}

}  // namespace dorkat
