/*
 * Runs the setup window's Save on a filled form and checks the messages, the box that gets the
 * focus, the state and the files written. SaveSetup goes through the boxes in order and stops at
 * the first refusal, but values accepted before that stay in the state. Entering the previous year
 * starts a roll-back, which puts the old player file in place of the current one and reloads the
 * table. Answers are queued in the dialog double before Save, and it records messages and beeps
 * for comparison.
 */
#include <gtest/gtest.h>

#include "players/PlayerMaintenance.h"
#include "shell/SetupWindowRules.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

const char* const kFormula = "Rating adjustment formula factors";
const std::string kSaved = "The setup values visible successfully saved";
const std::string kYears =
    "The ranking system supports current and last\rcalendar year only.\r"
    "If not a typing mistake please check the System Clock";
// The file name in this text holds for the Fixture's rating year, 2026: rolling back leads to 2025
// and so to Player2025.kvl.
const std::string kRollBackQuestion =
    "First of all: Be sure to back up all ranking system files.\r"
    "You may change the rating year back to the previous rating year\r"
    "ONLY if no new players have been added since new year.\r"
    "If you proceed the following will happen:\r"
    "Player2025.kvl will be renamed Player.kvl\r"
    "and the existing file of players will be erased.\r\r"
    "Then make the adjustments that caused your wish to change the\r"
    "rating year. When you are finished run Calculate Ratings and then\r"
    "New Year Conversion from the Utility menu.\r\r"
    "Do you wish to proceed?";
const std::string kOldNotFound = "Old file of players not found.\rPlease restore this file";
const std::string kRolledBack = "Change back of rating year successfully implemented";

// Row 2 carries 99 in its seventh value, which keeps that player out of the active count: a file
// of two rows loads as two players with one active. The layout has to match what the program
// itself writes, because the roll-back test compares a saved file with this text byte for byte.
std::string PlayerFile(int n, const std::string& prefix) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += std::to_string(i) + ",\"" + prefix + std::to_string(i) + "\",\"\",999999,1600,1600," +
             (i == 2 ? "99" : "0") + ",0,0,0,0,\r\n";
    return s;
}

}  // namespace

// Each row changes one box of an otherwise valid form.
TEST(SetupWindow, ChecksInTheirOrder) {
    // `box` is the number of the text to change, and 0 leaves the form valid. `focus` is the box
    // Save sends the user back to, 0 for none, and it can differ from `box` when the new value
    // makes a later box wrong.
    struct Case {
        const char* name;
        int box;
        std::string value;
        std::deque<Answer> answers;
        // An empty text here means that the wording is not compared; buttons, icon and title still
        // are.
        std::vector<ShownMessage> shown;
        int focus;
        std::string boxAfter;  // the box's text after Save
        bool saved;
    };
    const std::string below = "The rating adjustment algorithm does not\rsupport a default startrating below 1400";
    const std::string over = "The rating adjustment algorithm does not\rsupport a default startrating over 1600";
    const std::string low = "Very low default startrating, are you sure?";
    const std::string factor =
        "This is an unusual expectancy factor.\rThe default factor is 400, but may be increased\r"
        "up to 1000 to give players with high ratings\ragainst players with low ratings more to gain\r"
        "and less to lose. Do you maintain the number?";
    const std::string g1 = "The upper limit of rating group 1 must not\rbe less than default first rating";
    const std::string g2 = "The upper limit of rating group 2 must not\rbe less than upper limit of rating group 1";
    const std::string k1 = "This is an unusual low number.\rDo you maintain?";
    const std::string k2 = "Constant 2 must be less than or equal to constant 1";
    const std::string k3 = "Constant 3 must be less than or equal to constant 2";
    const auto ok = Buttons::Ok;
    const auto none = Icon::None;
    const ShownMessage saved{kSaved, ok, none, ""};
    // Defaults under 1400 or over 1600 are refused, 1450 is questioned and 1500 passes silently.
    // Refused or withdrawn years, defaults and factors go back to the stored value, while group
    // limits, constants and texts that do not read stay as typed. 4e4 is a number, but 40000
    // exceeds a 16-bit field. Keeping constant 1 at 10 passes that box and then stops at box 8,
    // since constant 2 is still 24; constant 2 at 8 likewise stops at box 9, where 16 is too high.
    const Case cases[] = {
        {"all valid", 0, "", {}, {saved}, 0, "", true},
        {"list name with a quote",
         1,
         "Our \"best\" list",
         {},
         {{"", ok, Icon::Exclamation, "Text not accepted"}},
         1,
         "Our \"best\" list",
         false},
        {"year not a number", 2, "20x6", {}, {}, 2, "20x6", false},
        {"year two back", 2, "2024", {}, {{kYears, ok, none, ""}}, 2, "2026", false},
        {"year ahead", 2, "2027", {}, {{kYears, ok, none, ""}}, 2, "2026", false},
        {"default 1399", 3, "1399", {}, {{below, ok, Icon::Exclamation, ""}}, 3, "1600", false},
        {"default 1450 kept", 3, "1450", {Answer::Ok}, {{low, Buttons::OkCancel, none, ""}, saved}, 0, "1450", true},
        {"default 1450 withdrawn", 3, "1450", {Answer::Cancel}, {{low, Buttons::OkCancel, none, ""}}, 3, "1600", false},
        {"default 1601", 3, "1601", {}, {{over, ok, Icon::Information, ""}}, 3, "1600", false},
        {"default 1500", 3, "1500", {}, {saved}, 0, "1500", true},
        {"factor 350 kept",
         4,
         "350",
         {Answer::Yes},
         {{factor, Buttons::YesNo, Icon::Question, "Win expectancy factor"}, saved},
         0,
         "350",
         true},
        {"factor 1001 withdrawn",
         4,
         "1001",
         {Answer::No},
         {{factor, Buttons::YesNo, Icon::Question, "Win expectancy factor"}},
         4,
         "400",
         false},
        {"factor 0", 4, "0", {}, {}, 4, "0", false},
        {"factor beyond the field", 4, "1e10", {}, {}, 4, "1e10", false},
        {"group 2 beyond the field", 6, "4e4", {}, {}, 6, "4e4", false},
        {"group 1 below default", 5, "1500", {}, {{g1, ok, Icon::Exclamation, kFormula}}, 5, "1500", false},
        {"group 1 not a number", 5, "", {}, {}, 5, "", false},
        {"group 2 below group 1", 6, "2000", {}, {{g2, ok, Icon::Exclamation, kFormula}}, 6, "2000", false},
        {"constant 1 of 0", 7, "0", {}, {}, 7, "0", false},
        {"constant 1 of 10 kept",
         7,
         "10",
         {Answer::Ok},
         {{k1, Buttons::OkCancel, Icon::Exclamation, kFormula}, {k2, ok, Icon::Exclamation, kFormula}},
         8,
         "10",
         false},
        {"constant 1 of 10 withdrawn",
         7,
         "10",
         {Answer::Cancel},
         {{k1, Buttons::OkCancel, Icon::Exclamation, kFormula}},
         7,
         "10",
         false},
        {"constant 2 of 33", 8, "33", {}, {{k2, ok, Icon::Exclamation, kFormula}}, 8, "33", false},
        {"constant 2 of 8", 8, "8", {}, {{k3, ok, Icon::Exclamation, kFormula}}, 9, "8", false},
        {"constant 2 of 0", 8, "0", {}, {}, 8, "0", false},
        {"constant 3 of 25", 9, "25", {}, {{k3, ok, Icon::Exclamation, kFormula}}, 9, "25", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;  // today 2026-12-16, rating year 2026
        SetupForm form = FillSetupForm(f.state.Setup);
        // The other boxes keep the Fixture's valid values, so a stop can be traced to this one
        // change.
        if (c.box > 0) form.Text[static_cast<size_t>(c.box)] = c.value;
        f.dialogs.answers = c.answers;
        const SetupSaveOutcome out = SaveSetup(f.state, form);
        EXPECT_EQ(out.focus, c.focus);
        EXPECT_EQ(out.saved, c.saved);
        if (c.box > 0) {
            EXPECT_EQ(form.Text[static_cast<size_t>(c.box)], c.boxAfter);
        }
        // This has to end the test on a mismatch, because the loop below indexes both lists with
        // the same counter.
        ASSERT_EQ(f.dialogs.shown.size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            if (!c.shown[i].text.empty()) {
                EXPECT_EQ(f.dialogs.shown[i].text, c.shown[i].text);
            }
            EXPECT_EQ(f.dialogs.shown[i].buttons, c.shown[i].buttons) << i;
            EXPECT_EQ(f.dialogs.shown[i].icon, c.shown[i].icon) << i;
            EXPECT_EQ(f.dialogs.shown[i].title, c.shown[i].title) << i;
        }
        // Every refusal and question from the year on comes with a beep; the
        // low-default question and the saved message come without.
        if (c.box >= 2) {
            // Each message clears the flag, so a beep vouches just for the message directly after
            // it. A row with two messages, such as constant 1 kept at 10, therefore needs two
            // beeps. The comparison works both ways and also fails if one of the two silent
            // messages comes with a beep.
            bool beeped = false;
            for (const std::string& e : f.dialogs.events) {
                if (e == "beep") {
                    beeped = true;
                    continue;
                }
                EXPECT_EQ(beeped, e != low && e != kSaved) << e;
                beeped = false;
            }
        }
    }
}

// The first Save stops at group 1, as 1500 is below the new default of 1550. By then name, default
// and factor are in the state, while the limit keeps its 2099. The file written on the way holds
// the new name but still 1600 and 400, so state and file differ until a Save goes through.
TEST(SetupWindow, AcceptedValuesStayWhenALaterCheckStops) {
    Fixture f;
    SetupForm form = FillSetupForm(f.state.Setup);
    form.Text[1] = "Club Ranking";
    form.Text[3] = "1550.5";
    form.Text[4] = "450.9";
    form.Text[5] = "1500";  // below the new default: stops
    SaveSetup(f.state, form);
    EXPECT_EQ(f.state.Setup.ListName, "Club Ranking");
    EXPECT_EQ(f.state.Setup.DefaultRating, 1550) << "rounded half to even";
    EXPECT_EQ(f.state.Setup.WinExpectancyFactor, 450) << "whole-number part";
    EXPECT_EQ(f.state.Setup.Group1Limit, 2099);
    EXPECT_EQ(f.tmp.Get("rfast.kvl"), "\"Club Ranking\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n")
        << "name and year are written before the other checks";

    // Every remaining box now passes, and the second Save brings the file level with the state.
    // Constants 2 and 3 are both 20 because the rule allows equal values.
    form.Text[5] = "2000";
    form.Text[6] = "2300";
    form.Text[7] = "30";
    form.Text[8] = "20";
    form.Text[9] = "20";
    EXPECT_TRUE(SaveSetup(f.state, form).saved);
    EXPECT_EQ(f.tmp.Get("rfast.kvl"), "\"Club Ranking\",1550,2026,0,450\r\n2000\r\n2300\r\n30\r\n20\r\n20\r\n\r\n");
}

// With writing switched off the error must be the sole message; a "saved" message after it would
// make the count two.
TEST(SetupWindow, FailedWriteIsNotReportedAsSaved) {
    Fixture f;
    f.dir.failWrites = true;
    SetupForm form = FillSetupForm(f.state.Setup);
    const SetupSaveOutcome out = SaveSetup(f.state, form);
    EXPECT_FALSE(out.saved);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "File error");
    EXPECT_FALSE(f.tmp.Has("rfast.kvl"));
}

// Three ways for a roll-back to end early: the user says No, the old file is missing, or it does
// not read, here because of "abc" in place of a rating. The old file has to prove readable before
// the current one is given up, so in each row files, rating year and player table stay as they
// were.
TEST(SetupWindow, RollBackRefusedOrDeclinedChangesNothing) {
    struct Case {
        const char* name;
        Answer answer;
        std::string oldFile;  // "" when missing
        std::string lastMessage;
        std::string yearBox;
    };
    const Case cases[] = {
        {"declined", Answer::No, "1,\"Old\",\"\",999999,1600,1600,0,0,0,0,0,\r\n", kRollBackQuestion, "2026"},
        {"old file missing", Answer::Yes, "", kOldNotFound, "2025"},
        {"old file unreadable", Answer::Yes, "1,\"Old\",\"\",999999,abc\r\n",
         "The old file of players, player2025.kvl, cannot be read.\rPlease restore this file.\r\r"
         "Nothing has been changed.",
         "2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.tmp.Put("player.kvl", PlayerFile(3, "New"));
        if (!c.oldFile.empty()) f.tmp.Put("player2025.kvl", c.oldFile);
        // One player in the table against three in the file is deliberate: if a failed roll-back
        // reloaded the table from disk, the count checked at the end would no longer be 1.
        f.AddPlayer("New1");
        SetupForm form = FillSetupForm(f.state.Setup);
        form.Text[2] = "2025";
        f.dialogs.answers = {c.answer};
        const SetupSaveOutcome out = SaveSetup(f.state, form);
        EXPECT_FALSE(out.saved);
        EXPECT_FALSE(out.rolledBack);
        EXPECT_EQ(f.dialogs.shown.front().text, kRollBackQuestion);
        EXPECT_EQ(f.dialogs.shown.front().buttons, Buttons::YesNo);
        EXPECT_EQ(f.dialogs.shown.front().title, "Rating year roll-back");
        EXPECT_EQ(f.dialogs.LastText(), c.lastMessage);
        if (c.answer == Answer::Yes) {
            EXPECT_EQ(f.dialogs.shown.back().title, "Change of rating year");
        }
        // Declining puts 2026 back in the box. After a Yes that fails, the typed 2025 stays there
        // although the stored rating year is still 2026.
        EXPECT_EQ(form.Text[2], c.yearBox);
        EXPECT_EQ(f.state.Setup.RatingYear, 2026);
        EXPECT_EQ(f.tmp.Get("player.kvl"), PlayerFile(3, "New"));
        EXPECT_EQ(f.tmp.Has("player2025.kvl"), !c.oldFile.empty());
        EXPECT_FALSE(f.tmp.Has("rfast.kvl"));
        EXPECT_EQ(f.state.Players.PlayerCount, 1);
    }
}

TEST(SetupWindow, RollBackRestoresTheOldFileAndTheTableWithIt) {
    Fixture f;
    const std::string oldFile = PlayerFile(2, "Old");
    f.tmp.Put("player.kvl", PlayerFile(3, "New"));
    f.tmp.Put("Player2025.kvl", oldFile);  // names match without regard to case
    for (int i = 1; i <= 3; ++i) f.AddPlayer("New" + std::to_string(i));
    // An entry made from the newer table, put in so that the test can see the roll-back empty the
    // cache. A filled cache is used unchanged, so it would go on listing players who are gone.
    f.state.RankingCache.Add("1600 New1");
    // The window is loaded before the roll-back on purpose: it starts out with the three newer
    // players and must not write them back later.
    PlayerMaintenance players(f.state);  // a player window that was open before
    players.Form_Load();

    SetupForm form = FillSetupForm(f.state.Setup);
    form.Text[2] = "2025";
    // No answer is queued here, so the dialog double's own reply to the question is what lets the
    // roll-back proceed.
    const SetupSaveOutcome out = SaveSetup(f.state, form);
    EXPECT_TRUE(out.rolledBack);
    EXPECT_TRUE(out.saved);
    EXPECT_EQ(f.dialogs.Texts(), (std::vector<std::string>{kRollBackQuestion, kRolledBack, kSaved}));
    EXPECT_EQ(f.dialogs.events.front(), "beep");
    EXPECT_EQ(f.tmp.Get("player.kvl"), oldFile);
    EXPECT_FALSE(f.tmp.Has("Player2025.kvl"));
    EXPECT_EQ(f.state.Setup.RatingYear, 2025);
    // Thirty characters reach just to the first digit of the year; the next check looks for the
    // full 2025.
    EXPECT_EQ(f.tmp.Get("rfast.kvl").substr(0, 30), "\"The Best Ranking List\",1600,2");
    EXPECT_NE(f.tmp.Get("rfast.kvl").find(",2025,"), std::string::npos);
    EXPECT_EQ(f.state.Players.PlayerCount, 2);
    // Two players were loaded, but the second has the 99 that PlayerFile gives to row 2. The
    // player window lists both all the same, as its line count further down shows.
    EXPECT_EQ(f.state.Players.ActiveCount, 1);
    EXPECT_EQ(f.state.Players[1].Name, "Old1");
    EXPECT_TRUE(f.state.RankingCache.Empty());

    // Nothing written later brings the newer table back.
    players.Reload();
    EXPECT_EQ(players.Form().Lines.size(), 2u);
    // Closing the window and saving the table are the two ways the newer players could return to
    // disk. Both must leave exactly the old bytes, which also proves that loading and saving a
    // player file loses nothing.
    EXPECT_TRUE(players.Form_Unload());
    EXPECT_EQ(f.tmp.Get("player.kvl"), oldFile);
    ASSERT_TRUE(SavePlayerFile(f.state));
    EXPECT_EQ(f.tmp.Get("player.kvl"), oldFile);
}
