/*
 * Drives the player maintenance window without a screen and checks the list texts it shows. A test
 * fills a Fixture with players in memory and on disk, opens a Window on it, picks a mode, fills
 * the boxes and presses Enter through Command1_Click. It then compares the form, the focus asked
 * for, the dialogs shown, the shared state and the bytes of player.kvl. Memory and file have to
 * start out equal, because many checks compare the file with a copy taken before the action.
 */
#include <gtest/gtest.h>

#include "players/PlayerList.h"
#include "players/PlayerMaintenance.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Texts that more than one check expects, kept here so that a change of wording is made once.
const std::string kTooShort = "Membership number must be 5 - 8 characters";
const std::string kDeletedAlready = "This player is deleted already";

// Cuts text at CR LF and drops whatever follows the last one, so "a\r\nb" gives just "a" and an
// empty text gives no lines. For a file whose records end in CR LF, back() is therefore the last
// full record and not an empty string.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    return out;
}

// Fills a table slot directly, past the rules of the window, which is how void and deleted players
// get in. The start rating and the current rating receive the same value; a test that needs them
// apart changes the returned reference, which points into the table itself.
PlayerRecord& Put(Fixture& f, int id, std::string name, std::string info, TextOrNumber membership, int rating,
                  int status) {
    PlayerRecord& p = f.state.Players[id];
    p.SysId = id;
    p.Name = std::move(name);
    p.Info = std::move(info);
    p.MembershipNo = std::move(membership);
    p.PrimoRating = rating;
    p.Rating = rating;
    p.PlayerStatus = status;
    // The count is raised to the highest id used and is not lowered, so slots may be filled in
    // another order. The active count is worked out afresh, since the status may have changed.
    if (id > f.state.Players.PlayerCount) f.state.Players.PlayerCount = id;
    f.state.Players.RecountActive();
    return p;
}

// Five players of every kind, the same in memory and on disk.
void FivePlayers(Fixture& f) {
    // Players 1, 4 and 5 are active, so tests start from an active count of 3 and a next free id
    // of 6. Membership numbers come both as text and as number because the file keeps the two
    // apart: text is written in quotes, a number without.
    Put(f, 1, "Anna Berg", "", TextOrNumber::Text("12345"), 1650, StatusActive);
    Put(f, 2, "bo carlsen", "club", TextOrNumber::Number(23456), 1712, StatusDeleted);
    Put(f, 3, " ", " ", TextOrNumber::Number(999999), 1600, StatusVoid);
    // The name is in Windows-1252 bytes, and the letters in the membership number let tests try
    // the same number in another case.
    Put(f, 4, "\xC5se \xD8stby", "123456789", TextOrNumber::Text("ABCDE"), 1499, StatusActive);
    Put(f, 5, "Christopher Alexanderss", "", TextOrNumber::Number(999999), 2001, StatusActive);
    // Written last, so that the file holds the five players just put into the table.
    f.tmp.Put("player.kvl", FormatPlayerFile(f.state.Players));
}

// Opens the window in the order load, activate, and then takes the focus those two asked for, so
// that a later TakeFocus reports what the test itself caused. It works on the fixture's state, so
// the Fixture must be declared first and outlive it.
struct Window {
    explicit Window(Fixture& f) : core(f.state) {
        core.Form_Load();
        core.Form_Activate();
        core.TakeFocus();
    }
    // Sets the five boxes together, so nothing the window proposed, such as the next id or the
    // rating 1600, stays behind; an empty string empties a box.
    void Fill(const std::string& t1, const std::string& t2, const std::string& t3, const std::string& t4,
              const std::string& t5) {
        core.SetField(PlayerField::text1, t1);
        core.SetField(PlayerField::text2, t2);
        core.SetField(PlayerField::text3, t3);
        core.SetField(PlayerField::text4, t4);
        core.SetField(PlayerField::Text5, t5);
    }
    PlayerMaintenance core;
};

}  // namespace

TEST(PlayerList, LineLayoutsAndHeaders) {
    Fixture f;
    FivePlayers(f);
    const auto byId = SplitLines(ReadTestData("player_list_by_id.txt"));
    const auto infoRight = SplitLines(ReadTestData("player_list_by_id_info_right.txt"));
    ASSERT_EQ(byId.size(), 6u);
    EXPECT_EQ(PlayerListHeader(false), byId[0]);
    EXPECT_EQ(PlayerListHeader(true), infoRight[0]);
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(PlayerListLine(f.state.Players[id], false), byId[static_cast<size_t>(id)]) << id;
        EXPECT_EQ(PlayerListLine(f.state.Players[id], true), infoRight[static_cast<size_t>(id)]) << id;
    }
    SortedTextList names;
    BuildNameOrder(f.state.Players, names);
    const auto byName = SplitLines(ReadTestData("player_list_by_name.txt"));
    EXPECT_EQ(NameOrderHeader(), byName[0]);
    // The header is skipped by starting at begin() + 1. The void player 3 has no line here, so a
    // position in this list cannot be turned into an id by counting.
    EXPECT_EQ(names.Lines(), std::vector<std::string>(byName.begin() + 1, byName.end())) << "void slot left out";
    // The id is read back out of the line's text. The order is 1, 2, 5, 4, so index 2 gives player
    // 5.
    EXPECT_EQ(NameOrderSysId(names[2]), 5);
}

// With no players the proposed id is 1, the default rating 1600 is filled in, and Selected is -1
// for no line. Change mode has nothing to work on, so asking for it ends in entry mode with the
// entry controls as they were.
TEST(PlayerWindow, OpensInEntryModeAlsoWithAnEmptyTable) {
    Fixture f;
    Window w(f);
    EXPECT_EQ(w.core.Form().Mode, PlayerMode::Entry);
    EXPECT_EQ(w.core.Form().Field(PlayerField::text1), "1");
    EXPECT_EQ(w.core.Form().Field(PlayerField::Text5), "1600");
    EXPECT_TRUE(w.core.Form().Lines.empty());
    EXPECT_EQ(w.core.Form().Selected, -1);
    EXPECT_EQ(w.core.Form().Label5, PlayerMaintenance::EntryInstructions);
    w.core.Option2_Click();  // nothing to change: back to entry
    EXPECT_EQ(w.core.Form().Mode, PlayerMode::Entry);
    EXPECT_TRUE(w.core.Form().Command3Enabled);
    EXPECT_FALSE(w.core.Form().Label11Visible);
}

TEST(PlayerWindow, ModesSetInstructionsAndControls) {
    Fixture f;
    FivePlayers(f);
    Window w(f);
    // Selected counts from 0, so 4 is the fifth line, while the id box already offers the next
    // free id, 6.
    EXPECT_EQ(w.core.Form().Selected, 4) << "last line";
    EXPECT_EQ(w.core.Form().Field(PlayerField::text1), "6");
    EXPECT_EQ(std::string(PlayerMaintenance::EntryInstructions),
              " Entry: Straight forward\r  Please don't use temporary MbShip Id's.\r"
              "  Void Sys Id's are marked with 'V'\r\r  Change: Straight forward\r"
              "  Use TAB-key to navigate or click List\r\r  Deletion: Re-entry only possible\r  with new System Id");
    // Deletion mode drops the sentence about void ids from the instructions, switches off the name
    // order button and empties the id and rating boxes. The focus goes to the id, the one thing
    // needed to delete.
    w.core.Option3_Click();
    EXPECT_EQ(w.core.Form().Label5,
              " Entry: Straight forward\r  Please don't use temporary MbShip Id's.\r\r\r  Change: Straight forward\r"
              "  Use TAB-key to navigate or click List\r\r  Deletion: Re-entry only possible\r  with new System Id");
    EXPECT_FALSE(w.core.Form().Command3Enabled);
    EXPECT_TRUE(w.core.Form().Label11Visible);
    EXPECT_EQ(w.core.Form().Field(PlayerField::text1), "");
    EXPECT_EQ(w.core.Form().Field(PlayerField::Text5), "");
    EXPECT_EQ(w.core.TakeFocus(), PlayerField::text1);
    w.core.Option2_Click();
    EXPECT_EQ(w.core.Form().Label5,
              "Please don't use your own temporary membership Id's. \r\r\r"
              "Void Sys Id's marked with 'V' are ready for re-use.");
}

TEST(PlayerWindow, FieldBehaviourMovesTheFocus) {
    Fixture f;
    FivePlayers(f);
    Window w(f);
    // Takes any focus request still waiting before the action runs, so the value returned comes
    // from this action alone. None means that the action left the focus where the user put it.
    auto after = [&](auto action) {
        w.core.TakeFocus();
        action();
        return w.core.TakeFocus();
    };
    // In entry mode the id and the rating are proposed by the window, so a click on either sends
    // the user on to the name.
    EXPECT_EQ(after([&] { w.core.Text_Click(PlayerField::text1); }), PlayerField::text2);
    EXPECT_EQ(after([&] { w.core.Text_Click(PlayerField::Text5); }), PlayerField::text2);
    EXPECT_EQ(after([&] { w.core.Text_Click(PlayerField::text2); }), PlayerField::None);
    // Check1 switches the info box off: while it is ticked, even a click on the info goes on to
    // the membership number. Check2 does the same for the membership number, and ticking it leads
    // back to the name. Unticking either moves the focus into the box it frees.
    EXPECT_EQ(after([&] { w.core.Check1_Click(true); }), PlayerField::text4);
    EXPECT_EQ(after([&] { w.core.Text_Click(PlayerField::text3); }), PlayerField::text4);
    EXPECT_EQ(after([&] { w.core.Check1_Click(false); }), PlayerField::text3);
    EXPECT_EQ(after([&] { w.core.Check2_Click(true); }), PlayerField::text2);
    EXPECT_EQ(after([&] { w.core.Check2_Click(false); }), PlayerField::text4);

    // For a deletion only the id is to be typed, so clicks and typing in the other boxes lead back
    // to it. The id box itself now keeps a click, unlike in entry mode.
    w.core.Option3_Click();
    for (PlayerField fld : {PlayerField::text2, PlayerField::text3, PlayerField::text4})
        EXPECT_EQ(after([&] { w.core.Text_Click(fld); }), PlayerField::text1);
    EXPECT_EQ(after([&] { w.core.text2_Change("x"); }), PlayerField::text1);
    w.core.List1_Click(1);
    EXPECT_EQ(after([&] { w.core.List1_RightClick(); }), PlayerField::text1) << "the name transferred";
    EXPECT_EQ(after([&] { w.core.Text_Click(PlayerField::text1); }), PlayerField::None);

    // The selection follows the Sys Id typed; a wrong one leaves it.
    w.core.text1_Change("2");
    // Sys Id 2 stands at index 1. Id 9 belongs to nobody, so the selection stays at 1 until id 4
    // moves it to 3.
    EXPECT_EQ(w.core.Form().Selected, 1);
    w.core.text1_Change("9");
    EXPECT_EQ(w.core.Form().Selected, 1);
    w.core.text1_Change("4");
    EXPECT_EQ(w.core.Form().Selected, 3);
}

// Enter, one case a row: what is typed, where the focus goes, what the user
// is told and whether the player file changes.
TEST(PlayerWindow, EnterRules) {
    // The boxes t1 to t5 are id, name, info, membership number and rating. The written flag means
    // that the bytes of the player file differ afterwards, so a row that expects true has to
    // change something.
    struct Case {
        const char* name;
        PlayerMode mode;
        std::string t1, t2, t3, t4, t5;
        bool check1, check2;
        PlayerField focus;
        std::string message;  // "" for none
        bool written;
    };
    using PF = PlayerField;
    const auto E = PlayerMode::Entry, C = PlayerMode::Change, D = PlayerMode::Delete;
    const std::string used1 = "This membership number is used by\rSys No 1 Anna Berg";
    const std::string badName =
        "The name holds a character that cannot be stored:\r"
        "a double quote, a line break or a character outside\r"
        "the Windows-1252 character set.\r\rPlease correct the name.";
    // Some rows mark limits. A new player's rating may run from 1600 to 2099, so 1599 and 2100 are
    // refused, while a change accepts 1450 but not 0. "1e5" counts as three characters, not as
    // 100000. "abcde" clashes with the "ABCDE" of player 4 but is accepted for player 4 himself,
    // and the number of deleted player 2 is still taken. In entry mode typing id 1 does not make
    // the new player into player 1, so the number of player 1 counts as someone else's.
    const Case cases[] = {
        {"no sys id", E, "", "Dora Ek", "", "54321", "1600", false, false, PF::text1, "", false},
        {"sys id 0", E, "0", "Dora Ek", "", "54321", "1600", false, false, PF::text1, "", false},
        {"sys id text", C, "x", "Dora Ek", "", "54321", "1600", false, false, PF::text1, "", false},
        {"sys id not whole", C, "1.5", "Dora Ek", "", "54321", "1600", false, false, PF::text1, "", false},
        {"entry beyond the table", E, "1999", "Dora Ek", "", "54321", "1600", false, false, PF::text2,
         "System ID 1999 lies beyond the table, which holds at most 1998 players.\rA new player gets System ID 6.",
         false},
        {"change unknown id", C, "6", "Dora Ek", "", "54321", "1600", false, false, PF::text1, "", false},
        {"delete deleted", D, "2", "bo carlsen", "", "23456", "", false, false, PF::text1, kDeletedAlready, false},
        {"name of one letter", E, "6", "D", "", "54321", "1600", false, false, PF::text2, "", false},
        {"name of blanks", E, "6", "   ", "", "54321", "1600", false, false, PF::text2, "", false},
        {"name with a quote", E, "6", "Dora \"D\" Ek", "", "54321", "1600", false, false, PF::text2, badName, false},
        {"info with a quote", C, "1", "Anna Berg", "a\"b", "12345", "1650", false, false, PF::text3,
         "The info holds a character that cannot be stored:\ra double quote, a line break or a character "
         "outside\rthe Windows-1252 character set.\r\rPlease correct the info.",
         false},
        {"membership with a line break", E, "6", "Dora Ek", "", "543\r21", "1600", false, false, PF::text4,
         "The membership number holds a character that cannot be stored:\ra double quote, a line break or a "
         "character outside\rthe Windows-1252 character set.\r\rPlease correct the membership number.",
         false},
        {"no membership", E, "6", "Dora Ek", "", "", "1600", false, false, PF::text4, "", false},
        {"membership 9999", E, "6", "Dora Ek", "", "9999", "1600", false, false, PF::text4, kTooShort, false},
        {"membership of 4 letters", E, "6", "Dora Ek", "", "abcd", "1600", false, false, PF::text4, kTooShort, false},
        {"membership 1e5 is 3 characters", E, "6", "Dora Ek", "", "1e5", "1600", false, false, PF::text4, kTooShort,
         false},
        {"membership of 5 letters", E, "6", "Dora Ek", "", "abcdf", "1600", false, false, PF::text2, "", true},
        {"membership of another in other case", E, "6", "Dora Ek", "", "abcde", "1600", false, false, PF::text4,
         "This membership number is used by\rSys No 4 \xC5se \xD8stby", false},
        {"own membership in other case", C, "4", "\xC5se \xD8stby", "", "abcde", "1499", false, false, PF::text2, "",
         true},
        {"membership 1 means none", E, "6", "Dora Ek", "", "1", "1600", false, false, PF::text2, "", true},
        {"membership not used", E, "6", "Dora Ek", "", "", "1600", false, true, PF::text2, "", true},
        {"start rating 2100", E, "6", "Dora Ek", "", "54321", "2100", false, false, PF::Text5, "", false},
        {"start rating below default", E, "6", "Dora Ek", "", "54321", "1599", false, false, PF::Text5, "", false},
        {"start rating 2099", E, "6", "Dora Ek", "", "54321", "2099", false, false, PF::text2, "", true},
        {"start rating text", E, "6", "Dora Ek", "", "54321", "x", false, false, PF::Text5, "", false},
        {"changed rating text", C, "1", "Anna Berg", "", "12345", "", false, false, PF::Text5, "", false},
        {"changed rating 0", C, "1", "Anna Berg", "", "12345", "0", false, false, PF::Text5, "", false},
        {"changed rating below default", C, "1", "Anna Berg", "", "12345", "1450", false, false, PF::text2, "", true},
        {"membership of another", E, "6", "Dora Ek", "", "12345", "1600", false, false, PF::text4, used1, false},
        {"membership of another, entry id typed over", E, "1", "Dora Ek", "", "12345", "1600", false, false, PF::text4,
         used1, false},
        {"own membership kept", C, "1", "Anna B. Berg", "", "12345", "1650", false, false, PF::text2, "", true},
        {"deleted player's number", C, "4", "Ase Ostby", "", "23456", "1499", false, false, PF::text4,
         "This membership number is used by\rSys No 2 bo carlsen", false},
        {"delete", D, "1", "Anna Berg", "", "12345", "", false, false, PF::text2, "", true},
        {"delete needs no valid rating", D, "5", "Christopher", "", "", "", false, true, PF::text2, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row keeps a save in one row from changing the next free id, the
        // list or the dialogs of the next.
        Fixture f;
        FivePlayers(f);
        const std::string before = f.tmp.Get("player.kvl");
        Window w(f);
        // The mode and the tick boxes come before Fill, because a change of mode resets boxes and
        // would wipe what the row typed.
        if (c.mode == C) w.core.Option2_Click();
        if (c.mode == D) w.core.Option3_Click();
        if (c.check1) w.core.Check1_Click(true);
        if (c.check2) w.core.Check2_Click(true);
        w.Fill(c.t1, c.t2, c.t3, c.t4, c.t5);
        // Filling and ticking may have asked for a focus; it is dropped here so that the next
        // check sees what Enter asked for.
        w.core.TakeFocus();
        w.core.Command1_Click();
        EXPECT_EQ(w.core.TakeFocus(), c.focus);
        EXPECT_EQ(f.dialogs.LastText(), c.message);
        EXPECT_EQ(f.tmp.Get("player.kvl") != before, c.written);
    }
}

TEST(PlayerWindow, FirstPlayerIntoAnEmptyTable) {
    for (const bool unreadableFile : {false, true}) {
        SCOPED_TRACE(unreadableFile ? "over a file confirmed as empty" : "no file yet");
        Fixture f;
        // A record cut off inside its quotes, while the table in memory is empty. The save has to
        // replace this text, not add a line behind it, so both rounds expect the same file.
        if (unreadableFile) f.tmp.Put("player.kvl", "1,\"Half a rec");
        Window w(f);
        EXPECT_EQ(w.core.Form().Header, PlayerListHeader(false));
        w.Fill("1", "  Anna Berg ", "  chess ", "1", "1650");
        w.core.Command1_Click();
        // The name loses the blanks on both sides, the info just the leading ones, so "  chess "
        // is stored as "chess ". The membership number "1" stands for none and becomes "999999",
        // in quotes because it was typed. The rating goes into both rating columns.
        EXPECT_EQ(f.tmp.Get("player.kvl"), "1,\"Anna Berg\",\"chess \",\"999999\",1650,1650,0,0,0,0,0,\r\n");
        const PlayerRecord& p = f.state.Players[1];
        EXPECT_EQ(p.Rating, 1650);
        EXPECT_EQ(p.PrimoRating, 1650);
        EXPECT_EQ(f.state.Players.PlayerCount, 1);
        EXPECT_EQ(f.state.Players.ActiveCount, 1);
        ASSERT_EQ(w.core.Form().Lines.size(), 1u);
        EXPECT_EQ(w.core.Form().Selected, 0);
        EXPECT_EQ(w.core.Form().Field(PlayerField::text1), "2");
        EXPECT_EQ(w.core.Form().Field(PlayerField::text2), "");
        EXPECT_EQ(w.core.Form().Field(PlayerField::text4), "");
        EXPECT_EQ(w.core.Form().Field(PlayerField::Text5), "1600");
        EXPECT_TRUE(f.dialogs.shown.empty());
    }
}

TEST(PlayerWindow, NewPlayersAreAppendedAndListed) {
    Fixture f;
    FivePlayers(f);
    // Something has to be in the ranking cache beforehand, or finding it empty after the save
    // would prove nothing.
    f.state.RankingCache.Add("cached");
    const std::string before = f.tmp.Get("player.kvl");
    Window w(f);
    // With the box ticked, the typed info is passed over and a single blank is stored in its
    // place.
    w.core.Check1_Click(true);
    w.Fill("6", "Dora Ek", "ignored", "  54321 ", "2099");
    w.core.Command1_Click();
    // The expected file is the old text plus one line, so the records already there must stay byte
    // for byte as they were.
    EXPECT_EQ(f.tmp.Get("player.kvl"), before + "6,\"Dora Ek\",\" \",\"54321\",2099,2099,0,0,0,0,0,\r\n");
    EXPECT_EQ(w.core.Form().Lines.back(), "   6 Dora Ek                  2099   54321          ");
    EXPECT_EQ(w.core.Form().Selected, 5);
    EXPECT_EQ(f.state.Players.ActiveCount, 4);
    EXPECT_TRUE(f.state.RankingCache.Empty());

    w.core.Check1_Click(false);
    // A membership number switched off by the box is stored as the number 999999 without quotes,
    // unlike a typed "1", which ends up as quoted text. With Check1 off again, an empty info is
    // stored as an empty string and not as a blank.
    w.core.Check2_Click(true);
    w.Fill("7", "Eva Fors", "", "", "1600");
    w.core.Command1_Click();
    EXPECT_EQ(SplitLines(f.tmp.Get("player.kvl")).back(), "7,\"Eva Fors\",\"\",999999,1600,1600,0,0,0,0,0,");
}

TEST(PlayerWindow, DeletingTwice) {
    Fixture f;
    FivePlayers(f);
    Window w(f);
    w.core.Option3_Click();
    w.core.List1_Click(0);
    w.core.List1_RightClick();
    EXPECT_EQ(w.core.Form().Field(PlayerField::text1), "1");
    w.core.Command1_Click();
    // Deleting keeps the record and its place in the list. The status becomes 99 in the seventh
    // column of the file, the line gets a D at its end, and the active count falls from 3 to 2.
    EXPECT_EQ(f.state.Players[1].PlayerStatus, StatusDeleted);
    EXPECT_EQ(f.state.Players.ActiveCount, 2);
    EXPECT_EQ(w.core.Form().Lines[0], "   1 Anna Berg                1650   12345           D");
    EXPECT_EQ(SplitLines(f.tmp.Get("player.kvl"))[0], "1,\"Anna Berg\",\"\",\"12345\",1650,1650,99,0,0,0,0,");

    const std::string once = f.tmp.Get("player.kvl");
    // The line is still selected, so it can be transferred and tried again. The second Enter beeps
    // before it shows its message, and neither the file nor the active count moves a second time.
    w.core.List1_RightClick();
    w.core.Command1_Click();
    EXPECT_EQ(f.dialogs.Texts(), std::vector<std::string>{kDeletedAlready});
    EXPECT_EQ(f.dialogs.events.front(), "beep");
    EXPECT_EQ(f.tmp.Get("player.kvl"), once);
    EXPECT_EQ(f.state.Players.ActiveCount, 2);
}

TEST(PlayerWindow, VoidSlotBecomesAPlayerAgain) {
    Fixture f;
    FivePlayers(f);
    PlayerRecord& slot = f.state.Players[3];
    // Leftovers of the slot that the new player must not inherit. The record expected below has
    // zeros and an empty last column in their place.
    slot.Won = 4;
    slot.OldRating = 1590;
    slot.CarriedTotals = TextOrNumber::Text("   3  1   2");
    // The record was altered after FivePlayers wrote the file, so the file is written again to
    // match memory.
    f.tmp.Put("player.kvl", FormatPlayerFile(f.state.Players));
    // Month-end ratings the slot was given while void (January to March).
    f.state.Stats.At(1, 3) = 1600;
    for (int slotNo = 2; slotNo <= 4; ++slotNo) f.state.Stats.At(slotNo, 3) = 1600;
    // A value of another player, set to show that clearing slot 3 does not reach beyond it.
    f.state.Stats.At(4, 5) = 1710;
    Window w(f);
    w.core.Option2_Click();
    w.core.text1_Change("3");
    EXPECT_EQ(w.core.Form().Selected, 2);
    w.core.List1_RightClick();
    EXPECT_EQ(w.core.Form().Field(PlayerField::text4), "999999");
    w.Fill("3", "Gus Holm", "new", "65432", "1700");
    w.core.Command1_Click();
    EXPECT_EQ(SplitLines(f.tmp.Get("player.kvl"))[2], "3,\"Gus Holm\",\"new\",\"65432\",1700,1700,0,0,0,0,0,");
    EXPECT_EQ(f.state.Players.ActiveCount, 4);
    // A run from April starts him from his start rating, not the slot's 1600.
    const std::vector<std::string> stats = SplitLines(f.tmp.Get("ratstat.kvl"));
    // The file holds 13 lines for each of the five players, in order of Sys Id. Player 3 starts at
    // index 13 * 2 = 26 and ends before 39; slot 4 of player 5 is at 13 * 4 + 3 = 55.
    ASSERT_EQ(stats.size(), 13u * 5);
    // The first of his thirteen values reads 1600, and the twelve after it are 0, including the
    // slots 2 to 4 that were filled above.
    EXPECT_EQ(std::vector<std::string>(stats.begin() + 26, stats.begin() + 39),
              (std::vector<std::string>{"1600", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(stats[13 * 4 + 3], "1710") << "other players keep theirs";
    EXPECT_EQ(w.core.Form().Lines[2], "   3 Gus Holm                 1700   65432 new      ");
    EXPECT_EQ(w.core.Form().Selected, 2);
    EXPECT_EQ(w.core.Form().Field(PlayerField::Text5), "1600");
    EXPECT_EQ(w.core.TakeFocus(), PlayerField::text2);
}

// The void slot's change writes the player and statistics files together:
// a failure leaves both as they were in memory too, unless the change was
// decided, when the next start puts both in place and the new player stands.
TEST(PlayerWindow, AFailedChangeOfAVoidSlot) {
    for (const bool decided : {false, true}) {
        SCOPED_TRACE(decided);
        Fixture f;
        FivePlayers(f);
        // A value that tells the two outcomes apart: it is still 1600 if the change was taken back
        // and 0 if it stands.
        f.state.Stats.At(3, 3) = 1600;
        Window w(f);
        w.core.Option2_Click();
        w.Fill("3", "Gus Holm", "new", "65432", "1700");
        (decided ? f.dir.failDecided : f.dir.failWrites) = true;
        // Earlier dialogs are forgotten, so the count of one below covers the save alone.
        f.dialogs.shown.clear();
        w.core.Command1_Click();
        ASSERT_EQ(f.dialogs.shown.size(), 1u);
        EXPECT_EQ(f.dialogs.shown[0].title, "File error");
        EXPECT_EQ(f.state.Players[3].PlayerStatus, decided ? StatusActive : StatusVoid);
        // The active count follows the status: 3 when the slot stays void, 4 when the new player
        // stands.
        EXPECT_EQ(f.state.Players.ActiveCount, decided ? 4 : 3);
        EXPECT_EQ(f.state.Stats.At(3, 3), decided ? 0 : 1600);
        // The first 13 characters are the id in four columns, a blank, and eight characters of the
        // name, just enough for "Gus Holm".
        EXPECT_EQ(w.core.Form().Lines[2].substr(0, 13), decided ? "   3 Gus Holm" : "   3         ");
    }
}

TEST(PlayerWindow, ChangeKeepsResultsAndA23CharacterName) {
    Fixture f;
    FivePlayers(f);
    PlayerRecord& p = f.state.Players[5];
    // The current rating is moved away from the start rating of 2001, so a change that copied one
    // over the other would show.
    p.Rating = 2044;
    p.Won = 7;
    f.tmp.Put("player.kvl", FormatPlayerFile(f.state.Players));
    Window w(f);
    w.core.Option2_Click();
    w.core.List1_Click(4);
    w.core.List1_RightClick();
    EXPECT_EQ(w.core.Form().Field(PlayerField::text2), "Christopher Alexanderss");
    // The rating box shows the start rating, not the current 2044.
    EXPECT_EQ(w.core.Form().Field(PlayerField::Text5), "2001");
    w.core.SetField(PlayerField::text3, "  top");
    w.core.Command1_Click();
    // Start rating 2001, current rating 2044 and the 7 wins survive the change. The info loses its
    // leading blanks, and the number 999999 turns into quoted text because it now comes from the
    // box.
    EXPECT_EQ(SplitLines(f.tmp.Get("player.kvl"))[4],
              "5,\"Christopher Alexanderss\",\"top\",\"999999\",2001,2044,0,0,7,0,0,");
    EXPECT_EQ(p.Name, "Christopher Alexanderss");
    EXPECT_EQ(p.PlayerStatus, StatusActive);

    // "Don't use" boxes left ticked from entering players: a change stores
    // what the boxes show.
    w.core.List1_RightClick();
    w.core.Check1_Click(true);
    w.core.Check2_Click(true);
    w.core.SetField(PlayerField::text4, "54321");
    w.core.Command1_Click();
    EXPECT_EQ(SplitLines(f.tmp.Get("player.kvl"))[4],
              "5,\"Christopher Alexanderss\",\"top\",\"54321\",2001,2044,0,0,7,0,0,");
}

TEST(PlayerWindow, NameOrderAndTheLayoutAfterIt) {
    Fixture f;
    FivePlayers(f);
    Window w(f);
    w.core.Command3_Click();
    const auto byName = SplitLines(ReadTestData("player_list_by_name.txt"));
    EXPECT_TRUE(w.core.Form().NameOrderShown);
    EXPECT_EQ(w.core.Form().Header, byName[0]);
    EXPECT_EQ(w.core.Form().Lines, std::vector<std::string>(byName.begin() + 1, byName.end()));
    // LineIds ties each shown line to its player. It is needed because the order is by name
    // without regard to case, and void player 3 is left out.
    EXPECT_EQ(w.core.Form().LineIds, (std::vector<int>{1, 2, 5, 4}));
    EXPECT_EQ(w.core.TakeFocus(), PlayerField::text2);

    // Back by the button: the usual layout, the default rating again.
    w.core.SetField(PlayerField::Text5, "1800");
    w.core.Command3_Click();
    EXPECT_EQ(w.core.Form().Header, PlayerListHeader(false));
    EXPECT_EQ(w.core.Form().Field(PlayerField::Text5), "1600");
    EXPECT_EQ(w.core.Form().Selected, 4);

    // Back by a mode button: Info right-aligned in 10.
    w.core.Command3_Click();
    w.core.Option2_Click();
    const auto infoRight = SplitLines(ReadTestData("player_list_by_id_info_right.txt"));
    EXPECT_EQ(w.core.Form().Header, infoRight[0]);
    EXPECT_EQ(w.core.Form().Lines, std::vector<std::string>(infoRight.begin() + 1, infoRight.end()));

    // Enter while the name order is shown works on the Sys Id list, and the
    // kept name order is rebuilt after the save.
    w.core.Option1_Click();
    w.core.Command3_Click();
    // A lower-case name that sorts before "Anna Berg", so it must turn up as the first line once
    // the name order is rebuilt.
    w.Fill("6", "aaron Zorn", "", "77777", "1600");
    w.core.Command1_Click();
    EXPECT_FALSE(w.core.Form().NameOrderShown);
    EXPECT_EQ(w.core.Form().Lines.size(), 6u);
    EXPECT_EQ(w.core.Form().Selected, 5);
    w.core.Command3_Click();
    EXPECT_EQ(w.core.Form().Lines.front(), "aaron Zorn                 6 1600   77777");
}

TEST(PlayerWindow, FailedWritesAreToldAndChangeNothing) {
    Fixture f;
    FivePlayers(f);
    const std::string before = f.tmp.Get("player.kvl");
    Window w(f);
    // A new player is appended to the file, whereas a deletion rewrites it. The two need separate
    // failure switches, and this one makes the entry fail.
    f.dir.failAppends = true;
    w.Fill("6", "Dora Ek", "", "54321", "1600");
    w.core.Command1_Click();
    EXPECT_EQ(f.dialogs.shown.at(0).title, "File error");
    // Memory must not run ahead of the file: after the failed append there are still 5 players, 3
    // of them active, and 5 lines in the list.
    EXPECT_EQ(f.state.Players.PlayerCount, 5);
    EXPECT_EQ(f.state.Players.ActiveCount, 3);
    EXPECT_EQ(w.core.Form().Lines.size(), 5u);
    EXPECT_EQ(w.core.Form().Field(PlayerField::text2), "Dora Ek") << "kept for another try";
    EXPECT_EQ(f.tmp.Get("player.kvl"), before);

    // Now the rewriting fails as well. The deletion must leave player 1 active, and closing, which
    // writes the file too, has to report false.
    f.dir.failWrites = true;
    w.core.Option3_Click();
    w.core.text1_Change("1");
    w.core.List1_RightClick();
    w.core.Command1_Click();
    EXPECT_EQ(f.state.Players[1].PlayerStatus, StatusActive);
    EXPECT_EQ(f.state.Players.ActiveCount, 3);
    EXPECT_EQ(f.dialogs.shown.size(), 2u);
    EXPECT_FALSE(w.core.Form_Unload());
    EXPECT_EQ(f.tmp.Get("player.kvl"), before);
}

// Closing writes the file even when nothing was entered, so a file of no bytes comes into being
// where there was none.
TEST(PlayerWindow, ClosingWritesThePlayerFile) {
    Fixture f;
    Window w(f);
    EXPECT_FALSE(f.tmp.Has("player.kvl"));
    EXPECT_TRUE(w.core.Form_Unload());
    EXPECT_TRUE(f.tmp.Has("player.kvl")) << "an empty table gives an empty file";
    EXPECT_EQ(f.tmp.Get("player.kvl"), "");
}

TEST(PlayerWindow, TableFull) {
    Fixture f;
    // Stops one short of MaxPlayers, so that exactly one place, id 1998, is left. The membership
    // numbers run from 100001 upwards and do not clash.
    for (int i = 1; i < MaxPlayers; ++i)
        f.AddPlayer(std::string("P").append(std::to_string(i)), 1600, std::to_string(100000 + i));
    f.tmp.Put("player.kvl", FormatPlayerFile(f.state.Players));
    Window w(f);
    w.Fill("1998", "Last One", "", "1", "1600");
    w.core.Command1_Click();
    EXPECT_EQ(f.state.Players.PlayerCount, MaxPlayers);
    EXPECT_EQ(f.dialogs.Texts().size(), 1u) << "the warning after the last place is taken";
    // The id box moves on to 1999 although that id cannot be used. The next Enter is therefore
    // refused with a second dialog, and the player count stays at the maximum.
    EXPECT_EQ(w.core.Form().Field(PlayerField::text1), "1999");
    w.Fill("1", "One Too Many", "", "1", "1600");  // an id typed over does not help
    w.core.Command1_Click();
    EXPECT_EQ(f.dialogs.Texts().size(), 2u);
    EXPECT_EQ(f.state.Players.PlayerCount, MaxPlayers);
}

TEST(PlayerWindow, ASysIdBeyondTheTableIsNotCalledAFullTable) {
    Fixture f;
    FivePlayers(f);
    const std::string before = f.tmp.Get("player.kvl");
    Window w(f);
    // Id 5000 is beyond the table while just 5 of its 1998 places are taken, so the message has to
    // speak of the id and must not call the table full.
    w.Fill("5000", "New Player", "", "1", "1600");
    w.core.Command1_Click();
    ASSERT_EQ(f.dialogs.Texts().size(), 1u);
    EXPECT_EQ(
        f.dialogs.LastText(),
        "System ID 5000 lies beyond the table, which holds at most 1998 players.\rA new player gets System ID 6.");
    EXPECT_EQ(f.dialogs.LastText().find("full"), std::string::npos);
    EXPECT_EQ(f.state.Players.PlayerCount, 5);
    EXPECT_EQ(f.tmp.Get("player.kvl"), before);
    // The refusal itself puts the next free id into the box and leaves the name alone, which is
    // why pressing Enter again is enough to save.
    EXPECT_EQ(w.core.Form().Field(PlayerField::text1), "6");
    EXPECT_EQ(w.core.Form().Field(PlayerField::text2), "New Player") << "nothing typed is lost";
    w.core.Command1_Click();  // the second Enter saves him under the id offered
    EXPECT_EQ(f.state.Players.PlayerCount, 6);
    EXPECT_EQ(f.state.Players[6].Name, "New Player");
}
