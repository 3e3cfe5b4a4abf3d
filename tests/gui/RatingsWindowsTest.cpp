/*
 * Tests the rating calculation window and the rating query on a small database with one recorded
 * game. The date is fixed in the fixture, because the calculation window takes its year and last
 * month from it. A calculation reports each step through the Changed callback of the window's
 * core, and the tests wrap that callback to look at the window, or to close the program, in the
 * middle of a run.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "WidgetFinders.h"
#include "lists/ui/dbM_overview.h"
#include "platform/qt/QtText.h"
#include "ratings/ui/Query.h"
#include "ratings/ui/dbCalc.h"
#include "shell/ui/StatusWindow.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Setup for 2026; players 1 Adams 1600, 2 Brown 1600, 3 Carl 2000 (400 above).
void PrepareDirectory(Fixture& f) {
    // Brown and Adams start equal and have one game between them in March 2026, so their new
    // ratings are easy to check. Carl has no game and must keep his 2000.
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    f.tmp.Put("player.kvl",
              "1,\"Adams\",\"\",12345,1600,1600,0,0,0,0,0,\r\n"
              "2,\"Brown\",\"\",123456,1600,1600,0,0,0,0,0,\r\n"
              "3,\"Carl\",\"\",999999,2000,2000,0,0,0,0,0,\r\n");
    std::string stats;
    for (int i = 0; i < 3 * 13; ++i) stats += i % 13 == 0 ? "1600\r\n" : "0\r\n";
    f.tmp.Put("ratstat.kvl", stats);
    f.tmp.Put("RS202603.DAT", "\"20260305\",\"1\",\"2\",\" \"\r\n");
}

}  // namespace

TEST(CalcWindowGui, CalculateShowsTheRankingAndExitBringsStatusBack) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnucalc")->trigger();
    auto* w = qobject_cast<dbCalc*>(main.FindChildWindow("dbCalc"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Calculate ratings");
    EXPECT_FALSE(main.StatusPanel()->isVisibleTo(&main));
    EXPECT_EQ(w->Text1->text(), "2026");
    EXPECT_EQ(w->Text2->text(), "01");
    EXPECT_EQ(w->Text3->text(), "12");
    EXPECT_TRUE(w->Label5->isVisibleTo(w)) << "December";
    EXPECT_FALSE(w->List1->isVisibleTo(w));

    // Typing in From month follows the month rule at once.
    w->Text2->clear();
    QTest::keyClicks(w->Text2, "13");
    // Month 13 is out of range, and the box falls back to 01 without waiting for Calculate.
    EXPECT_EQ(w->Text2->text(), "01");

    // While the run goes on the widgets show its progress and the buttons wait.
    QStringList during;
    // The window's own callback is kept and called first in the wrapper. It brings the widgets up
    // to date; without it the wrapper would record their state from before the change.
    const auto sync = w->Core().Changed;
    w->Core().Changed = [&] {
        sync();
        during << QStringLiteral("%1 %2 %3")
                      .arg(w->Frame1->palette().color(QPalette::Window) == QColor(Qt::red) ? "red" : "blue")
                      .arg(w->Command1->isEnabled() || w->Command3->isEnabled() ? "enabled" : "disabled")
                      .arg(w->Label6->isVisibleTo(w) ? w->Label6->text() : "-");
    };
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // The click returns only when the run is over, so all the notes are in. Entry 1 is the start,
    // entry 13 is month 12, and entry 14 is taken when the colour and the buttons are back to
    // normal.
    EXPECT_EQ(during.size(), 15);
    EXPECT_EQ(during.value(1), "red disabled Initializing....");
    EXPECT_EQ(during.value(13), "red disabled   Year 2026 Month 12");
    EXPECT_EQ(during.value(14), "blue disabled -");
    // A result of 0 from rfind means that the text begins with these words; what follows them is
    // not checked.
    EXPECT_EQ(f.dialogs.LastText().rfind("Ratings successfully completed\r2 calculations performed", 0), 0u);
    EXPECT_TRUE(w->List1->isVisibleTo(w));
    // The winner gains what the loser gives up: 1600 + 16 is 1616 and 1600 - 16 is 1584.
    EXPECT_EQ(Lines(w->List1),
              (QStringList{"   1  2000 Carl                       3", "   2  1616 Adams                      1",
                           "   3  1584 Brown                      2"}));
    EXPECT_EQ(w->Label7->text(), "Rank  Rate Name                      Id");
    EXPECT_FALSE(w->Label6->isVisibleTo(w));
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_EQ(w->Frame1->palette().color(QPalette::Window), QColor(0, 0, 128));
    // The window is wider while it shows the ranking; opening the history below shrinks it to 3675
    // twips.
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(w->parentWidget())->width(), Twips(9120));
    // The first 41 characters are exactly Adams's record with its line end. The first rating stays
    // 1600, the second is now 1616.
    EXPECT_EQ(f.tmp.Get("player.kvl").substr(0, 41), "1,\"Adams\",\"\",12345,1600,1616,0,0,1,0,0,\r\n");

    // A line picked stays picked; nothing sends the focus back to From month.
    w->List1->setCurrentRow(2);
    QTest::mouseClick(w->Check1, Qt::LeftButton);
    // Clicking the check box must not refill the list, which would put the selection back on row
    // 0, as Command3 does below.
    EXPECT_EQ(w->List1->currentRow(), 2);
    w->List1->setFocus();
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(w->List1->currentRow(), 0) << "the list filled anew";
    EXPECT_FALSE(w->Text2->hasFocus());

    // Rating History opens the history window by name.
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_NE(main.FindChildWindow("dbM_overview"), nullptr);
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(w->parentWidget())->width(), Twips(3675));

    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(main.FindChildWindow("dbCalc"), nullptr);
    EXPECT_TRUE(main.StatusPanel()->isVisibleTo(&main));
}

TEST(QueryGui, FiguresForTwoPlayers) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnuquery")->trigger();
    auto* w = qobject_cast<Query*>(main.FindChildWindow("Query"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Rating Adjustment Query");
    EXPECT_EQ(w->Label1->text(),
              "Use this query form to show the rating adjustments for two players playing against each other to-day");

    QTest::keyClicks(w->Text1, "3");
    EXPECT_EQ(w->Text3->text(), "Carl");
    // There are three players, so 9 cannot be an id and is removed while typing. Letters pass this
    // check and are dealt with only by the button.
    QTest::keyClicks(w->Text2, "9");
    EXPECT_EQ(w->Text2->text(), "") << "beyond PlayerCount: emptied at once";
    QTest::keyClicks(w->Text2, "ab");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->Text2->text(), "ab") << "letters stay until Calculate refuses them";
    EXPECT_TRUE(w->Pic1->text().isEmpty());

    w->Text2->clear();
    QTest::keyClicks(w->Text2, "1");
    EXPECT_EQ(w->Text4->text(), "Adams");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Each line reads win, draw, loss for its own player, Carl first. The figures fit the Elo
    // formula with a factor of 32: 400 points ahead gives an expected score of 0.909, and 32 times
    // 1, 0.5 or 0 less 0.909 rounds to 3, -13 and -29. Adams has the mirrored figures.
    EXPECT_EQ(w->Pic1->text(), "  3  -13   -29\n\n 29   13    -3");

    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(main.FindChildWindow("Query"), nullptr);
}

// The main window's close box during a run (the run lets window events in
// to repaint): the program waits for the run to end, then closes, and no
// statistics are written halfway through it.
TEST(CalcWindowGui, AMainWindowCloseDuringARunWaitsForItsEnd) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.findChild<QAction*>("mnucalc")->trigger();
    auto* w = qobject_cast<dbCalc*>(main.FindChildWindow("dbCalc"));
    ASSERT_NE(w, nullptr);
    const std::string stats = f.tmp.Get("ratstat.kvl");
    int months = 0;
    // It starts as true, so the check below also fails if the callback never gets as far as the
    // close.
    bool closed = true;
    std::string statsAfterClose;
    const auto sync = w->Core().Changed;
    w->Core().Changed = [&] {
        sync();
        // Only the fifth change asks for the close. The run reports more changes before and after
        // it, so this falls in the middle, and the later ones must not ask again.
        if (++months != 5) return;
        closed = main.close();
        // The file is read inside the callback, while the run is still going on. Read after the
        // click, it could already hold the results of the finished run.
        statsAfterClose = f.tmp.Get("ratstat.kvl");
    };
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(closed) << "not under the run";
    EXPECT_EQ(statsAfterClose, stats) << "nothing written halfway";
    EXPECT_EQ(f.dialogs.LastText().rfind("Ratings successfully completed", 0), 0u) << "the run went to its end";
    // The close that was put off is not carried out within the click. The window is still there
    // until events are processed.
    EXPECT_NE(main.FindChildWindow("dbCalc"), nullptr);
    QApplication::processEvents();
    // The deferred deletes are sent as well, since a closed window can be found until it is
    // deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.FindChildWindow("dbCalc"), nullptr) << "then the program closes";
}
