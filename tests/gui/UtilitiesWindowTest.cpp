/*
 * Works the utilities window against a small directory of three players and two duels, and checks
 * its lists, printed pages, files and shared state. The option buttons decide what the list shows
 * and what Enter in the text box does. One test lists, prints and deletes a player's duels; the
 * other searches, shows deleted players and starts a new rating year. The fixture's date matters
 * for the latter, as it lies in the year after the one in the setup file.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "WidgetFinders.h"
#include "shell/ui/StatusWindow.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"
#include "utilities/ui/dbUtil.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Setup for 2026; 1 Adams (12345), 2 Brown, 3 Carl deleted; two duels in March.
void PrepareDirectory(Fixture& f) {
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    f.tmp.Put("player.kvl",
              "1,\"Adams\",\"\",12345,1600,1616,0,0,1,0,0,\r\n"
              "2,\"Brown\",\"\",999999,1600,1584,0,0,0,0,1,\r\n"
              "3,\"Carl\",\"\",999999,2000,2000,99,0,0,0,0,\r\n");
    std::string stats;
    // Thirteen lines per player: 1600 on the first (i = 0, 13 and 26) and 0 on the other twelve.
    for (int i = 0; i < 3 * 13; ++i) stats += i % 13 == 0 ? "1600\r\n" : "0\r\n";
    f.tmp.Put("ratstat.kvl", stats);
    // One record has its numbers in quotes and the other has not, so both forms must be readable.
    // In the first, player 1 beats player 2; the X in the second makes it a draw.
    f.tmp.Put("RS202603.DAT", "\"20260305\",\"1\",\"2\",\" \"\r\n\"20260306\",2,1,\"X\"\r\n");
}

// Gives null when the window did not open or is of another type, so callers assert on it before
// use.
dbUtil* OpenUtilities(dbh& main) {
    main.findChild<QAction*>("mnuutil")->trigger();
    return qobject_cast<dbUtil*>(main.FindChildWindow("dbUtil"));
}

}  // namespace

TEST(UtilitiesWindowGui, ListsDeletesAndPrintsAPlayersDuels) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    dbUtil* w = OpenUtilities(main);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Ranking Database Utilities");
    // isVisibleTo leaves aside whether the main window itself is on screen. The status panel gives
    // way while this window is open and is back once it closes.
    EXPECT_FALSE(main.StatusPanel()->isVisibleTo(&main));
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_TRUE(w->Command6->isEnabled());
    EXPECT_FALSE(w->Label2->isVisibleTo(w));
    EXPECT_TRUE(w->Label1->text().startsWith("This option shows all match results"));

    // The Enter key in the text box lists the player's duels.
    QTest::keyClicks(w->Text1, "12345");
    QTest::keyClick(w->Text1, Qt::Key_Return);
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0)->text(), "20260305       2 WON  Brown                     1");
    // The last duel is the one selected after listing, so the Up key below has a row to move to.
    EXPECT_EQ(w->List1->currentRow(), 1);
    EXPECT_TRUE(w->Command5->isVisibleTo(w));
    EXPECT_EQ(w->Label2->text(), "Rating adjustments for:\n\n1\nAdams");
    EXPECT_LE(w->Label2->heightForWidth(w->Label2->width()), w->Label2->height()) << "the name shows whole";

    // The arrow keys walk the list: a line picked leaves the focus there.
    w->List1->setFocus();
    QTest::keyClick(w->List1, Qt::Key_Up);
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_TRUE(w->List1->hasFocus());
    QTest::keyClick(w->List1, Qt::Key_Down);
    EXPECT_EQ(w->List1->currentRow(), 1);

    QTest::mouseClick(w->Command6, Qt::LeftButton);
    // Asserted before the page is indexed, as reading a page that was not printed would crash the
    // test.
    ASSERT_EQ(f.printer.pages.size(), 1u);
    EXPECT_EQ(f.printer.pages[0][5], "          Rating adjusting match results for 1 Adams");

    w->List1->setCurrentRow(0);
    f.dialogs.answers = {Answer::Ok};
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_EQ(f.dialogs.LastText(), "Transaction deleted");
    // Only the win of 5 March is gone. The file keeps the other record just as it was, without
    // quotes around its numbers.
    EXPECT_EQ(Lines(w->List1), QStringList{"20260306       2 DRAW Brown                     1"});
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), "\"20260306\",2,1,\"X\"\r\n");

    // Enter on a button presses that button, not the default one.
    f.printer.started = false;
    // Return pressed on the focused button must print. If the default button took the key, the
    // duels would be listed again and started would stay false.
    w->Command6->setFocus();
    QTest::keyClick(w->Command6, Qt::Key_Return);
    EXPECT_TRUE(f.printer.started) << "printed, not listed again";
    w->Command2->setFocus();
    QTest::keyClick(w->Command2, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(main.FindChildWindow("dbUtil"), nullptr);
    EXPECT_TRUE(main.StatusPanel()->isVisibleTo(&main));
}

TEST(UtilitiesWindowGui, SearchDeletedPlayersAndNewYear) {
    Fixture f(Date{2027, 1, 1});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    dbUtil* w = OpenUtilities(main);
    ASSERT_NE(w, nullptr);

    QTest::mouseClick(w->Option1, Qt::LeftButton);
    EXPECT_FALSE(w->Command6->isEnabled());
    // Capitals find Brown, so the search ignores case, and the beginning of a name is enough.
    QTest::keyClicks(w->Text1, "BR");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(Lines(w->List1), QStringList{"   2 Brown                   1584  999999"});

    QTest::mouseClick(w->Option2, Qt::LeftButton);
    // The list is filled by choosing the option alone, with no press of Command1.
    EXPECT_EQ(Lines(w->List1), QStringList{"   3 Carl                    2000  999999"});
    EXPECT_FALSE(w->Label1->isVisibleTo(w));
    // Counted from here, so that earlier beeps do not matter.
    const int beeps = f.dialogs.beeps;
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(f.dialogs.beeps, beeps + 1) << "Enter with Deleted players only beeps";
    EXPECT_EQ(w->List1->count(), 1);

    // Starting the new year takes two answers, Yes and then Ok, and begins with the click on the
    // option itself.
    f.dialogs.answers = {Answer::Yes, Answer::Ok};
    QTest::mouseClick(w->Option6, Qt::LeftButton);
    EXPECT_EQ(f.state.Setup.RatingYear, 2027);
    EXPECT_TRUE(f.tmp.Has("player2026.kvl"));
    // The rating Adams ended the year with, 1616, becomes his starting rating in place of 1600.
    // Players are indexed by their number, so index 3 below is Carl, whose place is freed.
    EXPECT_EQ(f.state.Players[1].PrimoRating, 1616);
    EXPECT_EQ(f.state.Players[3].PlayerStatus, StatusVoid);
    // The window goes back to its first option with the text box and list shown again, ready for
    // further use.
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_TRUE(w->Text1->isVisibleTo(w));
    EXPECT_TRUE(w->List1->isVisibleTo(w));
}
