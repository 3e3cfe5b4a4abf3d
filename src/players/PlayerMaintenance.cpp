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
    if (!IsNumeric(text)) return false;
    const double v = ToNumber(text);
    if (v != std::floor(v) || std::fabs(v) > 1e9) return false;
    id = static_cast<long>(v);
    return true;
}
}  // namespace

PlayerMaintenance::PlayerMaintenance(AppState& s) : s_(s) {}

void PlayerMaintenance::SetField(PlayerField f, const std::string& text, bool convertible) {
    if (f == PlayerField::None) return;
    fields_[Index(f)] = text;
    convertible_[Index(f)] = convertible;
}

// A text put into a box by the program itself.
void PlayerMaintenance::SetText(PlayerField f, const std::string& text) { SetField(f, text, true); }

void PlayerMaintenance::SetText1(const std::string& text) {
    if (text == Field(PlayerField::text1)) return;
    text1_Change(text);
}

PlayerField PlayerMaintenance::TakeFocus() {
    const PlayerField f = focus_;
    focus_ = PlayerField::None;
    return f;
}

void PlayerMaintenance::Open() {
    ShowSysIdOrder(false);
    Option1_Click();
    label11Visible_ = false;
}

void PlayerMaintenance::Activate() {
    SetText1(std::to_string(s_.Players.PlayerCount + 1));
    Focus(PlayerField::text2);
}

void PlayerMaintenance::ShowSysIdOrder(bool infoRight) {
    const PlayerTable& t = s_.Players;
    infoRight_ = infoRight;
    nameOrderShown_ = false;
    header_ = PlayerListHeader(infoRight);
    lines_.clear();
    ids_.clear();
    lines_.reserve(static_cast<size_t>(t.PlayerCount));
    ids_.reserve(static_cast<size_t>(t.PlayerCount));
    for (int id = 1; id <= t.PlayerCount; ++id) {
        lines_.push_back(PlayerListLine(t[id], infoRight));
        ids_.push_back(id);
    }
    selected_ = -1;
}

void PlayerMaintenance::SelectLast() { selected_ = static_cast<int>(lines_.size()) - 1; }

void PlayerMaintenance::SelectPlayer(int sysId) {
    for (size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == sysId) {
            selected_ = static_cast<int>(i);
            return;
        }
}

void PlayerMaintenance::ReplaceLine(int sysId) {
    for (size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == sysId) {
            lines_[i] = PlayerListLine(s_.Players[sysId], infoRight_);
            selected_ = static_cast<int>(i);
            return;
        }
}

void PlayerMaintenance::Option1_Click() {
    mode_ = PlayerMode::Entry;
    command3Enabled_ = true;
    label5_ = EntryInstructions;
    pic1Visible_ = false;
    label11Visible_ = false;
    if (nameOrderShown_) ShowSysIdOrder(true);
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
    command3Enabled_ = false;
    if (s_.Players.PlayerCount == 0) {
        Option1_Click();
        return;
    }
    mode_ = mode;
    label5_ = mode == PlayerMode::Change ? ChangeInstructions : DeleteInstructions;
    label11Visible_ = true;
    if (nameOrderShown_) ShowSysIdOrder(true);
    SetText1({});
    SetText(PlayerField::text2, {});
    SetText(PlayerField::text3, {});
    SetText(PlayerField::text4, {});
    SetText(PlayerField::Text5, {});
    Focus(PlayerField::text1);
}

void PlayerMaintenance::Command3_Click() {
    if (mode_ != PlayerMode::Entry) return;
    if (!nameOrderShown_) {
        if (nameOrder_.Empty()) BuildNameOrder(s_.Players, nameOrder_);
        header_ = NameOrderHeader();
        lines_ = nameOrder_.Lines();
        ids_.clear();
        for (const auto& line : lines_) ids_.push_back(NameOrderSysId(line));
        selected_ = -1;
        nameOrderShown_ = true;
    } else {
        ShowSysIdOrder(false);
        SetText(PlayerField::Text5, std::to_string(s_.Setup.DefaultRating));
        label11Visible_ = false;
        SelectLast();
    }
    Focus(PlayerField::text2);
}

void PlayerMaintenance::Field_Click(PlayerField f) {
    if (mode_ == PlayerMode::Entry && (f == PlayerField::text1 || f == PlayerField::Text5)) {
        Focus(PlayerField::text2);
    } else if (mode_ == PlayerMode::Delete &&
               (f == PlayerField::text2 || f == PlayerField::text3 || f == PlayerField::text4)) {
        Focus(PlayerField::text1);
    } else if (f == PlayerField::text3 && check1_) {
        Focus(PlayerField::text4);
    }
}

void PlayerMaintenance::text1_Change(const std::string& text) {
    SetText(PlayerField::text1, text);
    pic1Visible_ = false;
    if (mode_ == PlayerMode::Entry) return;
    long id = 0;
    if (SysIdOf(text, id) && id >= 1 && id <= s_.Players.PlayerCount) SelectPlayer(static_cast<int>(id));
}

void PlayerMaintenance::text2_Change(const std::string& text) {
    SetText(PlayerField::text2, text);
    if (mode_ == PlayerMode::Delete) Focus(PlayerField::text1);
}

void PlayerMaintenance::Check1_Click(bool ticked) {
    check1_ = ticked;
    Focus(ticked ? PlayerField::text4 : PlayerField::text3);
}

void PlayerMaintenance::Check2_Click(bool ticked) {
    check2_ = ticked;
    Focus(ticked ? PlayerField::text2 : PlayerField::text4);
}

void PlayerMaintenance::List1_Select(int index) {
    selected_ = index >= 0 && index < static_cast<int>(lines_.size()) ? index : -1;
}

void PlayerMaintenance::List1_RightClick() {
    if (mode_ == PlayerMode::Entry || selected_ < 0) return;
    const int id = ids_[static_cast<size_t>(selected_)];
    if (id < 1 || id > s_.Players.PlayerCount) return;
    // Taken from the record rather than cut out of the line, so that nothing
    // a column could shorten is lost.
    const PlayerRecord& p = s_.Players[id];
    SetText1(std::to_string(id));
    SetText(PlayerField::text2, Trim(p.Name));
    SetText(PlayerField::text3, Trim(p.Info));
    SetText(PlayerField::text4, Trim(p.MembershipText()));
    SetText(PlayerField::Text5, std::to_string(p.PrimoRating));
}

void PlayerMaintenance::TableFullWarning() {
    s_.dialogs.Beep();
    s_.dialogs.Message("The database of players is full: it holds " + std::to_string(MaxPlayers) +
                           " players.\rNo more players can be entered.",
                       Buttons::Ok, Icon::Exclamation);
}

void PlayerMaintenance::EmptyCaches() {
    s_.RankingCache.Clear();
    nameOrder_.Clear();
}

void PlayerMaintenance::Command1_Click() {
    PlayerTable& t = s_.Players;
    const bool entry = mode_ == PlayerMode::Entry;
    // Whatever is saved goes into the file; deletion stores no text.
    const bool storesText = mode_ != PlayerMode::Delete;

    // 1. Enter works on the Sys Id list.
    if (nameOrderShown_) {
        ShowSysIdOrder(false);
        if (entry) SelectLast();
    }
    // 2.
    long id = 0;
    if (!SysIdOf(Field(PlayerField::text1), id) || id < 1) return Focus(PlayerField::text1);
    // 3. The new player takes the Sys Id after the last one, whatever text1 says.
    if (entry && (id > MaxPlayers || t.PlayerCount >= MaxPlayers)) return TableFullWarning();
    // 4.
    if (!entry) {
        if (id > t.PlayerCount) {
            s_.dialogs.Beep();
            pic1Visible_ = true;
            return Focus(PlayerField::text1);
        }
        if (mode_ == PlayerMode::Delete && t[static_cast<int>(id)].PlayerStatus == StatusDeleted) {
            s_.dialogs.Beep();
            s_.dialogs.Message("This player is deleted already");
            return Focus(PlayerField::text1);
        }
    }
    // 5.
    const std::string name = Trim(Field(PlayerField::text2));
    if (name.size() < 2) return Focus(PlayerField::text2);
    if (storesText && !CheckStorable(s_, name, convertible_[Index(PlayerField::text2)], "name"))
        return Focus(PlayerField::text2);
    // 6. "Don't use" for Info stores a single blank, in change mode as well.
    if (storesText && check1_) SetText(PlayerField::text3, " ");
    const std::string info = check1_ && storesText ? std::string(" ") : TrimLeft(Field(PlayerField::text3));
    if (storesText && !check1_ && !CheckStorable(s_, info, convertible_[Index(PlayerField::text3)], "info"))
        return Focus(PlayerField::text3);
    // 7. "Don't use" for the membership number stores 999999, in change mode as well.
    TextOrNumber membership = TextOrNumber::Number(NonMatchingId);
    std::string number = "999999";
    if (!check2_) {
        number = Trim(Field(PlayerField::text4));
        if (number.empty()) return Focus(PlayerField::text4);
        if (IsNumeric(number) && ToNumber(number) == 1) {
            number = "999999";
            SetText(PlayerField::text4, number);
        } else if ((IsNumeric(number) && ToNumber(number) < 10000) || number.size() < 5 || number.size() > 8) {
            s_.dialogs.Beep();
            s_.dialogs.Message("Membership number must be 5 - 8 characters");
            return Focus(PlayerField::text4);
        }
        if (storesText &&
            !CheckStorable(s_, number, convertible_[Index(PlayerField::text4)], "membership number"))
            return Focus(PlayerField::text4);
        membership = TextOrNumber::Text(number);
    }
    // 8.
    int primo = 0;
    if (mode_ != PlayerMode::Delete) {
        const std::string& rating = Field(PlayerField::Text5);
        if (!IsNumeric(rating)) return Focus(PlayerField::Text5);
        const double v = ToNumber(rating);
        if (entry && (v < s_.Setup.DefaultRating || v > 2099)) {
            SetText(PlayerField::Text5, std::to_string(s_.Setup.DefaultRating));
            return Focus(PlayerField::Text5);
        }
        // A rating below 1 means "no rating" everywhere else.
        if (!entry && (v < 1 || v > 9999)) return Focus(PlayerField::Text5);
        primo = static_cast<int>(RoundHalfEven(v));
    }
    // 9.
    if (storesText && !check2_ && number != "999999") {
        const int self = entry ? t.PlayerCount + 1 : static_cast<int>(id);
        for (int k = 1; k <= t.PlayerCount; ++k) {
            if (t[k].MembershipText() != number) continue;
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
    switch (mode_) {
        case PlayerMode::Entry: saved = SaveEntry(name, info, membership, primo); break;
        case PlayerMode::Change: saved = SaveChange(static_cast<int>(id), name, info, membership, primo); break;
        case PlayerMode::Delete: saved = SaveDeletion(static_cast<int>(id)); break;
    }
    if (!saved) return;  // told already; the fields stay for another try
    // 11.
    if (t.PlayerCount != MaxPlayers) {
        SetText(PlayerField::text2, {});
        SetText(PlayerField::text3, {});
        SetText(PlayerField::text4, {});
        SetText(PlayerField::Text5, std::to_string(s_.Setup.DefaultRating));
        Focus(PlayerField::text2);
    } else {
        TableFullWarning();
    }
}

bool PlayerMaintenance::SaveEntry(const std::string& name, const std::string& info, const TextOrNumber& membership,
                                  int primo) {
    PlayerTable& t = s_.Players;
    const int id = t.PlayerCount + 1;
    PlayerRecord& p = t[id];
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
        p = PlayerRecord{};
        t.PlayerCount = id - 1;
        --t.ActiveCount;
        ReportWrite(s_, io);
        // A half-written line must not stay in the file.
        if (id > 1) (void)SavePlayerFile(s_);
        return false;
    }
    EmptyCaches();
    lines_.push_back(PlayerListLine(p, infoRight_));
    ids_.push_back(id);
    SelectLast();
    SetText1(std::to_string(t.PlayerCount + 1));
    return true;
}

bool PlayerMaintenance::SaveChange(int id, const std::string& name, const std::string& info,
                                   const TextOrNumber& membership, int primo) {
    PlayerTable& t = s_.Players;
    PlayerRecord& p = t[id];
    const PlayerRecord before = p;
    const int activeBefore = t.ActiveCount;
    p.Name = name;
    p.Info = info;
    p.MembershipNo = membership;
    p.PrimoRating = primo;
    if (p.PlayerStatus == StatusVoid) {
        // A void slot given to a new player starts like a new entry; nothing
        // of its former holder stays with it.
        p.PlayerStatus = StatusActive;
        p.Rating = primo;
        p.OldRating = 0;
        p.Won = p.Drawn = p.Lost = 0;
        p.CarriedTotals = {};
        ++t.ActiveCount;
    }
    return CommitChange(id, before, activeBefore);
}

bool PlayerMaintenance::SaveDeletion(int id) {
    PlayerTable& t = s_.Players;
    PlayerRecord& p = t[id];
    const PlayerRecord before = p;
    const int activeBefore = t.ActiveCount;
    if (p.PlayerStatus == StatusActive) --t.ActiveCount;
    p.PlayerStatus = StatusDeleted;
    return CommitChange(id, before, activeBefore);
}

bool PlayerMaintenance::CommitChange(int id, const PlayerRecord& before, int activeBefore) {
    const IoResult io = SavePlayerFile(s_);
    if (!io) {
        s_.Players[id] = before;
        s_.Players.ActiveCount = activeBefore;
        ReportWrite(s_, io);
        return false;
    }
    EmptyCaches();
    ReplaceLine(id);
    return true;
}

bool PlayerMaintenance::Close() {
    const IoResult io = SavePlayerFile(s_);
    EmptyCaches();
    return ReportWrite(s_, io);
}

void PlayerMaintenance::Reload() {
    nameOrder_.Clear();
    ShowSysIdOrder(false);
    if (mode_ == PlayerMode::Entry) SetText1(std::to_string(s_.Players.PlayerCount + 1));
    SelectLast();
}

}  // namespace dorkat
