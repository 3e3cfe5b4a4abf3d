/*
 * Tests the keyboard entry of results in the control centre window: six text boxes take year,
 * month, day, winner, loser and draw mark, and an accepted entry is appended as one quoted line to
 * the month file RSyyyymm.DAT. A fixture adds four players and chooses the entry option, since
 * that option refuses an empty database. A table then drives single attempts through the checks,
 * and further tests cover dialogs, repeated entries, a failed append, the prepared window and the
 * box events. An attempt is judged by its focus, its message, the bytes on disk and the text left
 * in the boxes.
 */
#include <gtest/gtest.h>

#include "controlcentre/ControlCentre.h"
#include "results/ResultFileNames.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Players: 1 Adams (12345), 2 Brown (123456), 3 Carl deleted (234567),
// 4 Dora without a membership number.
struct EntryFixture : Fixture {
    // The players must exist before the option is chosen, because choosing it with none ends in a
    // message and leaves the entry boxes hidden. The date is the clock the future check compares
    // with, while the rating year set here bounds the years that can be entered.
    explicit EntryFixture(Date today = Date{2026, 12, 16}, int ratingYear = 2026) : Fixture(today) {
        state.Setup.RatingYear = ratingYear;
        AddPlayer("Adams", 1600, "12345");
        AddPlayer("Brown", 1700, "123456");
        AddPlayer("Carl", 1500, "234567");
        AddPlayer("Dora", 1550);
        // Players are indexed by Sys Id starting at 1, so this is Carl, the third one added. The
        // status is written directly, which is why the active count is recomputed on the next
        // line.
        state.Players[3].PlayerStatus = StatusDeleted;
        state.Players.RecountActive();
        cc.Option_Click(CcOption::AddResultsKeyboard);
        // Whatever the preparation recorded is dropped, so a test can expect exactly one message
        // from its own attempt.
        dialogs.shown.clear();
        dialogs.beeps = 0;
    }
    // Sends a change event for each of the six boxes, as typing would, so captions and the save
    // icon follow the text. Leaving out the draw mark empties box 6 rather than keeping its former
    // content.
    void Type(const std::string& y, const std::string& m, const std::string& d, const std::string& w,
              const std::string& l, const std::string& draw = "") {
        cc.Text_Change(1, y);
        cc.Text_Change(2, m);
        cc.Text_Change(3, d);
        cc.Text_Change(4, w);
        cc.Text_Change(5, l);
        cc.Text_Change(6, draw);
    }
    // A member of the derived struct, so it is built after the Fixture base that holds the state
    // it works on, and destroyed before it.
    ControlCentre cc{state};
};

// One attempt: the clock and rating year, the six box texts, the scripted answers to questions,
// and then the expected outcome.
struct EntryCase {
    const char* what;
    Date today;
    int ratingYear;
    const char* year;
    const char* month;
    const char* day;
    const char* winner;
    const char* loser;
    const char* draw;
    // Handed to the dialog double before Enter is pressed. Rows that expect a deleted player
    // question supply Ok or Cancel here; the others leave it empty.
    std::vector<Answer> answers;
    // Outcome
    CcFocus focus;
    const char* message;      // "" for none
    const char* file;         // "" when nothing is written
    // Compared with the whole file, since each row starts without a month file. The date is
    // zero-padded to eight digits, the ids are Sys Ids without padding, and the last field is X or
    // a blank.
    const char* record;       // the bytes appended
    const char* winnerAfter;  // the boxes after the attempt
    const char* loserAfter;
};

// The same day as the fixture's default. The first two rows depend on it: the 16th is accepted and
// the 17th is still to come.
const Date kToday{2026, 12, 16};

// Rows run from the date through winner and loser to the draw mark. With rating year 2026, years
// 2025 and 2026 pass while 2024 and 2027 do not. The boxes read numbers differently: 12345 as
// winner is a membership number and becomes Sys Id 1, but as loser it is taken as a Sys Id and
// refused, whereas 123456 as loser becomes 2. Message case matters too: "number" belongs to a
// failed Sys Id lookup, "Number" to a failed membership lookup. A deleted player raises a question
// when entered by Sys Id, not by membership number.
const EntryCase kCases[] = {
    {"today is accepted",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "1",
     "2",
     "",
     {},
     CcFocus::Text4,
     "",
     "RS202612.DAT",
     "\"20261216\",\"1\",\"2\",\" \"\r\n",
     "",
     ""},
    {"tomorrow",
     kToday,
     2026,
     "2026",
     "12",
     "17",
     "1",
     "2",
     "",
     {},
     CcFocus::None,
     "Are you a fortune teller?",
     "",
     "",
     "1",
     "2"},
    {"31 February passes",
     kToday,
     2026,
     "2026",
     "2",
     "31",
     "1",
     "2",
     "",
     {},
     CcFocus::Text4,
     "",
     "RS202602.DAT",
     "\"20260231\",\"1\",\"2\",\" \"\r\n",
     "",
     ""},
    {"rating year - 1",
     kToday,
     2026,
     "2025",
     "06",
     "01",
     "2",
     "1",
     "X",
     {},
     CcFocus::Text4,
     "",
     "RS202506.DAT",
     "\"20250601\",\"2\",\"1\",\"X\"\r\n",
     "",
     ""},
    {"rating year - 2", kToday, 2026, "2024", "06", "01", "1", "2", "", {}, CcFocus::Text1, "", "", "", "1", "2"},
    {"next year", kToday, 2026, "2027", "01", "01", "1", "2", "", {}, CcFocus::Text1, "", "", "", "1", "2"},
    {"1996 under rating year 1997",
     Date{1997, 6, 1},
     1997,
     "1996",
     "12",
     "31",
     "1",
     "2",
     "",
     {},
     CcFocus::Text4,
     "",
     "RS199612.DAT",
     "\"19961231\",\"1\",\"2\",\" \"\r\n",
     "",
     ""},
    {"1995 under rating year 1997",
     Date{1997, 6, 1},
     1997,
     "1995",
     "12",
     "31",
     "1",
     "2",
     "",
     {},
     CcFocus::Text1,
     "",
     "",
     "",
     "1",
     "2"},
    {"1995 is never taken",
     Date{1996, 6, 1},
     1996,
     "1995",
     "12",
     "31",
     "1",
     "2",
     "",
     {},
     CcFocus::Text1,
     "",
     "",
     "",
     "1",
     "2"},
    {"year no number", kToday, 2026, "20x6", "12", "16", "1", "2", "", {}, CcFocus::Text1, "", "", "", "1", "2"},
    {"month 13", kToday, 2026, "2026", "13", "16", "1", "2", "", {}, CcFocus::Text2, "", "", "", "1", "2"},
    {"month empty", kToday, 2026, "2026", "", "16", "1", "2", "", {}, CcFocus::Text2, "", "", "", "1", "2"},
    {"day 32", kToday, 2026, "2026", "12", "32", "1", "2", "", {}, CcFocus::Text3, "", "", "", "1", "2"},
    {"day 0", kToday, 2026, "2026", "12", "0", "1", "2", "", {}, CcFocus::Text3, "", "", "", "1", "2"},
    {"a fraction is no day", kToday, 2026, "2026", "12", "1.5", "1", "2", "", {}, CcFocus::Text3, "", "", "", "1", "2"},
    {"winner empty", kToday, 2026, "2026", "12", "16", "", "2", "", {}, CcFocus::Text4, "", "", "", "", "2"},
    {"loser empty", kToday, 2026, "2026", "12", "16", "1", "", "", {}, CcFocus::Text5, "", "", "", "1", ""},
    {"same text in both boxes",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "1",
     "1",
     "",
     {},
     CcFocus::Text5,
     "",
     "",
     "",
     "1",
     "1"},
    {"winner no number", kToday, 2026, "2026", "12", "16", "A1", "2", "", {}, CcFocus::Text4, "", "", "", "A1", "2"},
    {"winner Sys Id unknown",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "9",
     "2",
     "",
     {},
     CcFocus::Text4,
     "Winner number does not exist",
     "",
     "",
     "9",
     "2"},
    {"winner membership from 10000",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "12345",
     "2",
     "",
     {},
     CcFocus::Text4,
     "",
     "RS202612.DAT",
     "\"20261216\",\"1\",\"2\",\" \"\r\n",
     "",
     ""},
    {"winner membership unknown",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "55555",
     "2",
     "",
     {},
     CcFocus::Text4,
     "Winner Number does not exist",
     "",
     "",
     "55555",
     "2"},
    {"999999 names nobody",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "999999",
     "2",
     "",
     {},
     CcFocus::Text4,
     "Winner Number does not exist",
     "",
     "",
     "999999",
     "2"},
    {"loser no number", kToday, 2026, "2026", "12", "16", "1", "B", "", {}, CcFocus::Text5, "", "", "", "1", "B"},
    {"five-digit loser is a Sys Id",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "2",
     "12345",
     "",
     {},
     CcFocus::Text5,
     "Loser number does not exist",
     "",
     "",
     "2",
     "12345"},
    {"loser membership from 100000",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "1",
     "123456",
     "",
     {},
     CcFocus::Text4,
     "",
     "RS202612.DAT",
     "\"20261216\",\"1\",\"2\",\" \"\r\n",
     "",
     ""},
    {"loser membership unknown",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "1",
     "654321",
     "",
     {},
     CcFocus::Text5,
     "Loser Number does not exist",
     "",
     "",
     "1",
     "654321"},
    {"Sys Id and membership of one player",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "2",
     "123456",
     "",
     {},
     CcFocus::Text5,
     "Winner and loser are the same player",
     "",
     "",
     "2",
     "2"},
    {"deleted winner by Sys Id, OK",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "3",
     "1",
     "",
     {Answer::Ok},
     CcFocus::Text4,
     "Player 3 is deleted\rIs the result valid?",
     "RS202612.DAT",
     "\"20261216\",\"3\",\"1\",\" \"\r\n",
     "",
     ""},
    {"deleted winner by Sys Id, Cancel",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "3",
     "1",
     "",
     {Answer::Cancel},
     CcFocus::Text4,
     "Player 3 is deleted\rIs the result valid?",
     "",
     "",
     "",
     ""},
    {"deleted loser by Sys Id, Cancel",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "1",
     "3",
     "",
     {Answer::Cancel},
     CcFocus::Text4,
     "Player 3 is deleted\rIs the result valid?",
     "",
     "",
     "",
     ""},
    {"deleted player by membership",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "234567",
     "1",
     "",
     {},
     CcFocus::Text4,
     "",
     "RS202612.DAT",
     "\"20261216\",\"3\",\"1\",\" \"\r\n",
     "",
     ""},
    {"lower-case x is a decided duel",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "1",
     "2",
     "x",
     {},
     CcFocus::Text4,
     "",
     "RS202612.DAT",
     "\"20261216\",\"1\",\"2\",\" \"\r\n",
     "",
     ""},
    {"X is a draw",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     "4",
     "1",
     "X",
     {},
     CcFocus::Text4,
     "",
     "RS202612.DAT",
     "\"20261216\",\"4\",\"1\",\"X\"\r\n",
     "",
     ""},
    {"a typed id is stored plain",
     kToday,
     2026,
     "2026",
     "12",
     "16",
     " 04",
     "1",
     "",
     {},
     CcFocus::Text4,
     "",
     "RS202612.DAT",
     "\"20261216\",\"4\",\"1\",\" \"\r\n",
     "",
     ""},
};

}  // namespace

// Every row gets its own fixture, so no box text, message or month file carries over from the row
// before. A failing ASSERT leaves the whole test, and the rows after it are then not run.
TEST(KeyboardEntry, ChecksInOrder) {
    for (const EntryCase& c : kCases) {
        // Adds the row's name to each failure message, since the line number alone is the same for
        // all rows.
        SCOPED_TRACE(c.what);
        EntryFixture f(c.today, c.ratingYear);
        f.Type(c.year, c.month, c.day, c.winner, c.loser, c.draw);
        f.dialogs.answers.assign(c.answers.begin(), c.answers.end());
        // The preparation leaves the focus on the winner box. Taking it first means that the focus
        // read below comes from this attempt, which lets the row for tomorrow expect None.
        f.cc.TakeFocus();
        // Enter is one of several ways to save; the tests further down use the button, the icon
        // and a double click in the list.
        f.cc.Form_KeyEnter();
        EXPECT_EQ(f.cc.Form().focus, c.focus);
        // An empty string begins with its terminating zero, so this is false for rows that expect
        // no message.
        if (*c.message) {
            // Has to be an ASSERT, because the next line reads the first element.
            ASSERT_EQ(f.dialogs.shown.size(), 1u);
            EXPECT_EQ(f.dialogs.shown[0].text, c.message);
        } else {
            EXPECT_TRUE(f.dialogs.shown.empty()) << f.dialogs.LastText();
        }
        std::vector<std::string> written;
        // Gathers only names that start with RS, so other files in the temporary directory do not
        // count as written results.
        for (const auto& entry : std::filesystem::directory_iterator(f.tmp.path()))
            if (entry.path().filename().string().rfind("RS", 0) == 0)
                written.push_back(entry.path().filename().string());
        if (*c.file) {
            // Exactly one month file may appear, and its name follows the typed date and not the
            // clock: month "2" on 16 December gives RS202602.DAT.
            ASSERT_EQ(written, std::vector<std::string>{c.file});
            EXPECT_EQ(f.tmp.Get(c.file), c.record);
        } else {
            EXPECT_TRUE(written.empty());
        }
        // Both boxes are empty after a save and also after Cancel on a deleted player. A refused
        // entry stays for correction, though a membership number already found has been replaced
        // by its Sys Id, as 123456 becomes 2 in the row where both boxes name Brown.
        EXPECT_EQ(f.cc.Form().Text4.text, c.winnerAfter);
        EXPECT_EQ(f.cc.Form().Text5.text, c.loserAfter);
    }
}

// The double records beeps and message texts in one list, which lets this test check that the beep
// comes before the dialog for a refusal and for a question alike.
TEST(KeyboardEntry, QuestionsAndFortuneTellerBeep) {
    EntryFixture f;
    f.Type("2026", "12", "17", "1", "2");
    f.cc.Command1_Click();
    EXPECT_EQ(f.dialogs.events, (std::vector<std::string>{"beep", "Are you a fortune teller?"}));
    // Only the events are cleared. The earlier message remains in shown, so the checks below look
    // at its last element.
    f.dialogs.events.clear();
    f.Type("2026", "12", "16", "3", "1");
    f.cc.Command1_Click();
    ASSERT_EQ(f.dialogs.events.size(), 2u);
    EXPECT_EQ(f.dialogs.events[0], "beep");
    EXPECT_EQ(f.dialogs.shown.back().buttons, Buttons::OkCancel);
    EXPECT_EQ(f.dialogs.shown.back().icon, Icon::Question);
}

// Makes three attempts on one window, each through a different trigger: the button, the save icon
// and the list. Two are saved and the third is refused.
TEST(KeyboardEntry, ResultsAppendInEntryOrderAndDatesStayForTheNext) {
    EntryFixture f;
    f.Type("2026", "11", "03", "2", "1");
    f.cc.Command1_Click();
    EXPECT_EQ(f.cc.Form().Text1.text, "2026");
    EXPECT_EQ(f.cc.Form().Text2.text, "11");
    EXPECT_EQ(f.cc.Form().Text3.text, "03");
    // Saving emptied the winner and loser boxes, and without two numbers there is nothing to offer
    // for saving.
    EXPECT_FALSE(f.cc.Form().Pic1);
    // The date boxes are not touched for the second result, so it is again dated 20261103 and
    // lands in the same file.
    f.cc.Text_Change(4, "1");
    f.cc.Text_Change(5, "4");
    // The click puts X into the empty draw box, which becomes the last field of the second record.
    f.cc.Text_Click(6);
    f.cc.Pic1_DblClick();
    f.cc.Text_Change(3, "1");
    // The winner is looked up before the loser is checked, so 123456 has already been replaced by
    // Sys Id 2 when the loser is refused.
    f.cc.Text_Change(4, "123456");
    f.cc.Text_Change(5, "12345");  // a Sys Id for the loser: refused
    f.cc.List1_DblClick();
    EXPECT_EQ(f.dialogs.LastText(), "Loser number does not exist");
    EXPECT_EQ(f.cc.Form().Text4.text, "2") << "the winner box already holds the Sys Id found";
    // Two records in the order of entry; the refused third attempt added nothing.
    EXPECT_EQ(f.tmp.Get("RS202611.DAT"),
              "\"20261103\",\"2\",\"1\",\" \"\r\n"
              "\"20261103\",\"1\",\"4\",\"X\"\r\n");
    EXPECT_TRUE(f.cc.Form().Label4.visible) << "emptying the draw box shows the captions again";
}

// A failed append must neither leave a file behind nor empty the boxes, so that a second click
// saves the same result without retyping.
TEST(KeyboardEntry, FailedAppendKeepsTheResultForAnotherTry) {
    EntryFixture f;
    // The winner is given by membership number to show that the lookup's outcome survives the
    // failure: the box holds 1 afterwards.
    f.Type("2026", "12", "16", "12345", "2", "X");
    f.dir.failAppends = true;
    f.cc.Command1_Click();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_NE(f.dialogs.shown[0].text.find("Nothing was saved"), std::string::npos);
    EXPECT_EQ(f.dialogs.shown[0].icon, Icon::Critical);
    EXPECT_FALSE(f.tmp.Has("RS202612.DAT"));
    EXPECT_EQ(f.cc.Form().Text4.text, "1");
    EXPECT_EQ(f.cc.Form().Text5.text, "2");
    EXPECT_EQ(f.cc.Form().Text6.text, "X");
    EXPECT_TRUE(f.cc.Form().Pic1) << "still ready to save";

    f.dir.failAppends = false;
    f.cc.Command1_Click();
    // A single record proves that the failed attempt left no partial line in front of it.
    EXPECT_EQ(f.tmp.Get("RS202612.DAT"), "\"20261216\",\"1\",\"2\",\"X\"\r\n");
    // The boxes are emptied only now that the append has succeeded.
    EXPECT_EQ(f.cc.Form().Text4.text, "");
}

// Checks the window as the option leaves it, before anything is typed. The date of 7 March shows
// that month and day are filled in with two digits.
TEST(KeyboardEntry, Preparation) {
    EntryFixture f(Date{2026, 3, 7});
    // A reference to the live form, so it shows the state after the option was chosen in the
    // fixture.
    const ControlCentreForm& k = f.cc.Form();
    EXPECT_EQ(k.Text1.text, "2026");
    EXPECT_EQ(k.Text2.text, "03");
    EXPECT_EQ(k.Text3.text, "07");
    // The joined text is empty only if all three boxes are.
    EXPECT_EQ(k.Text4.text + k.Text5.text + k.Text6.text, "");
    for (const CcBox* b : {&k.Text1, &k.Text2, &k.Text3, &k.Text4, &k.Text5, &k.Text6}) EXPECT_TRUE(b->visible);
    EXPECT_EQ(k.Label4.caption, "Winner");
    EXPECT_TRUE(k.Label10.visible && k.Label11.visible);
    EXPECT_FALSE(k.Label9.visible || k.Pic1);
    EXPECT_EQ(k.Label7.caption,
              "Year: All digits\rWinner and Loser: Sys Id or Membership No\rDraw = X (mouse toggle)\r"
              "Click left mouse button to select and click right mouse button to transfer, or enter the Id's in "
              "winner/loser boxes. \rDblClick save icon or press Enter to save result");
    EXPECT_EQ(k.label7Height, 1400);
    EXPECT_EQ(k.Label8.caption, "Name                     Id Rate  MbShip");
    EXPECT_EQ(f.cc.ListMode, 3);
    EXPECT_EQ(k.List1.selected, 0);
    // Four players were added and Carl is deleted, which leaves three lines.
    EXPECT_EQ(k.List1.lines.size(), 3u) << "the deleted player is not listed";
    EXPECT_EQ(k.focus, CcFocus::Text4);
    EXPECT_EQ(k.List1.width, 5340);
}

// Uses the plain Fixture because EntryFixture adds players. The option must stop before it shows
// the entry boxes.
TEST(KeyboardEntry, RefusedWithoutPlayers) {
    Fixture f;
    ControlCentre cc(f.state);
    cc.Option_Click(CcOption::AddResultsKeyboard);
    EXPECT_EQ(f.dialogs.events, (std::vector<std::string>{"beep", "No players in database"}));
    EXPECT_FALSE(cc.Form().Text4.visible);
}

// Follows the captions and the save icon while boxes change. The name captions look up Sys Ids
// only, and the icon merely needs a number in both boxes, so 77 and 123456 switch it on without
// naming a player. Whether the players exist is settled when the result is saved.
TEST(KeyboardEntry, BoxBehaviour) {
    EntryFixture f;
    ControlCentre& cc = f.cc;
    cc.Text_Change(4, "2");
    EXPECT_EQ(cc.Form().Label10.caption, "Brown");
    EXPECT_FALSE(cc.Form().Pic1) << "the loser box is still empty";
    cc.Text_Change(5, "77");
    EXPECT_EQ(cc.Form().Label11.caption, "") << "no such Sys Id";
    EXPECT_TRUE(cc.Form().Pic1);
    EXPECT_TRUE(cc.Form().Label9.visible);
    // Text that is no number takes the icon away again.
    cc.Text_Change(5, "Z");
    EXPECT_FALSE(cc.Form().Pic1);
    cc.Text_Change(5, "123456");
    EXPECT_EQ(cc.Form().Label11.caption, "") << "a membership number names nobody here";
    EXPECT_TRUE(cc.Form().Pic1);
    // A click empties the winner box, and its name caption and the save icon go with it.
    cc.Text_Click(4);
    EXPECT_EQ(cc.Form().Text4.text, "");
    EXPECT_EQ(cc.Form().Label10.caption, "");
    EXPECT_FALSE(cc.Form().Pic1);
    cc.Text_Click(2);
    EXPECT_EQ(cc.Form().Text2.text, "");

    // The draw box toggles instead: the first click sets X and hides both captions, the second
    // empties it and brings them back.
    cc.Text_Click(6);
    EXPECT_EQ(cc.Form().Text6.text, "X");
    EXPECT_FALSE(cc.Form().Label4.visible || cc.Form().Label5.visible);
    cc.Text_Click(6);
    EXPECT_EQ(cc.Form().Text6.text, "");
    EXPECT_TRUE(cc.Form().Label4.visible && cc.Form().Label5.visible);

    // Clicks empty nothing outside keyboard mode.
    cc.Option_Click(CcOption::ResultOverview);
    cc.Text_Click(1);
    EXPECT_EQ(cc.Form().Text1.text, "2026");
}
