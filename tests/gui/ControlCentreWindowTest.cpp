/*
 * Drives the Control Centre through its real Qt widgets with simulated mouse and keyboard. Each
 * test fills a data directory, starts the main window, opens the Control Centre by the mnukey
 * action and then checks widgets, dialogs and the files written. The directory must be ready
 * before Startup. Dialogs take their answers from queues in the Fixture, which have to be filled
 * before the click that raises the dialog. The fixed date of 16 December 2026 decides the file
 * names and the day offered.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "WidgetFinders.h"
#include "controlcentre/ui/dbListShow.h"
#include "controlcentre/ui/dbRating.h"
#include "shell/ui/StatusWindow.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Setup for 2026; players 1 Adams (12345), 2 Brown (123456), 3 Carl
// deleted, 4 Dora.
void PrepareDirectory(Fixture& f) {
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    // The first field is the SysId and the fourth the membership number; the 99 in the seventh
    // marks Carl as deleted. Adding a player here also means raising the 4 in the loop below.
    f.tmp.Put("player.kvl",
              "1,\"Adams\",\"\",12345,1600,1650,0,0,0,0,0,\r\n"
              "2,\"Brown\",\"\",123456,1600,1600,0,0,0,0,0,\r\n"
              "3,\"Carl\",\"\",234567,1600,1700,99,0,0,0,0,\r\n"
              "4,\"Dora\",\"\",999999,1600,1550,0,0,0,0,0,\r\n");
    std::string stats;
    for (int i = 0; i < 4 * 13; ++i) stats += "1600\r\n";
    f.tmp.Put("ratstat.kvl", stats);
    // One November result, so that the File Overview has a file to list and Count Duels something
    // to count besides the December entry.
    f.tmp.Put("RS202611.DAT", "\"20261103\",\"1\",\"2\",\" \"\r\n");
}

// A radio button takes clicks on its circle and caption only.
void ClickOption(QWidget* w, const char* name) {
    // Without a point QTest clicks the centre of the widget, which in a wide button can lie beyond
    // the caption. Eight pixels from the left at half height is on the circle.
    auto* option = Find<QRadioButton>(w, name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// The point is in coordinates of the viewport, so the click has to be sent to list->viewport(),
// and the row must be scrolled into view first.
QPoint RowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

// The SysId of a line is kept in its UserRole data. The result is -1 if no line has it, so callers
// pass only players that are listed.
int RowOfSysId(QListWidget* list, int sysId) {
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->data(Qt::UserRole).toInt() == sysId) return r;
    return -1;
}

// A ZEP tournament's setup file, and a file date in the rating year that
// does not depend on when the test runs.
const char* const TournamentSetup =
    "\"Open\",\"Club\",1,4,5,6,7,8,9,64,11,12,0,14,15,\"x\",17,18,19,20,\"y\",22,23,0\r\n";

void DateOfThisYear(const std::filesystem::path& file) {
    using namespace std::chrono;
    // The middle of the year, so that no time zone can move the date into another year. Call this
    // after the file is written, since writing renews its date.
    const auto june = sys_days{year{2026} / 6 / 15};
    std::filesystem::last_write_time(file, file_clock::from_sys(time_point_cast<system_clock::duration>(june)));
}

}  // namespace

TEST(ControlCentreWindow, KeyboardEntryOverviewsAndExit) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    // A widget has the keyboard focus only in the active window; the hasFocus checks below depend
    // on this.
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnukey")->trigger();
    auto* w = qobject_cast<dbRating*>(main.FindChildWindow("dbRating"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Rating Management Control Centre");
    // The status panel gives way while the Control Centre is open and returns on Exit, as checked
    // at the end.
    EXPECT_FALSE(main.StatusPanel()->isVisible());

    // It opens on the File Overview, which creates the register.
    auto* List1 = Find<QListWidget>(w, "List1");
    EXPECT_TRUE(Find<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_EQ(Lines(List1), QStringList{"RS2026-11.DAT"});
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"No ZEP files\"\r\n");

    // Keyboard entry with two players carried over by the right button.
    ClickOption(w, "Option5");
    auto* Text4 = Find<QLineEdit>(w, "Text4");
    auto* Text5 = Find<QLineEdit>(w, "Text5");
    auto* Text6 = Find<QLineEdit>(w, "Text6");
    // The day is filled in from the Fixture's date.
    EXPECT_EQ(Find<QLineEdit>(w, "Text3")->text(), "16");
    EXPECT_EQ(Find<QLabel>(w, "Label8")->text(), "Name                     Id Rate  MbShip");
    // Four players less the deleted Carl.
    ASSERT_EQ(List1->count(), 3);
    // Selects Brown but presses the right button over Dora, to tell the selected line from the
    // line under the mouse.
    QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, RowOfSysId(List1, 2)));
    QTest::mouseClick(List1->viewport(), Qt::RightButton, {}, RowCentre(List1, RowOfSysId(List1, 4)));
    EXPECT_EQ(Text4->text(), "2") << "the right button takes the selected line, not the one under it";
    EXPECT_EQ(List1->currentRow(), RowOfSysId(List1, 2));
    QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, RowOfSysId(List1, 4)));
    QTest::mouseClick(List1->viewport(), Qt::RightButton, {}, RowCentre(List1, RowOfSysId(List1, 4)));
    EXPECT_EQ(Text5->text(), "4");
    EXPECT_EQ(Find<QLabel>(w, "Label10")->text(), "Brown");
    EXPECT_EQ(Find<QLabel>(w, "Label11")->text(), "Dora");
    auto* Pic1 = Find<QLabel>(w, "Pic1");
    EXPECT_TRUE(Pic1->isVisible());
    // A click in the result field sets the X without any typing.
    QTest::mouseClick(Text6, Qt::LeftButton);
    EXPECT_EQ(Text6->text(), "X");
    EXPECT_FALSE(Find<QLabel>(w, "Label4")->isVisible());
    // Return stores the result under the month of the Fixture's date, then clears the fields and
    // puts the focus back in Text4 for the next entry.
    QTest::keyClick(Text6, Qt::Key_Return);
    EXPECT_EQ(f.tmp.Get("RS202612.DAT"), "\"20261216\",\"2\",\"4\",\"X\"\r\n");
    EXPECT_EQ(Text4->text(), "");
    EXPECT_FALSE(Pic1->isVisible());
    EXPECT_TRUE(Text4->hasFocus());

    // Typed: a membership number as winner, a deleted player as loser, Cancel.
    QTest::keyClicks(Text4, "123456");
    QTest::mouseClick(Text5, Qt::LeftButton);
    QTest::keyClicks(Text5, "3");
    f.dialogs.answers = {Answer::Cancel};
    QTest::mouseDClick(Pic1, Qt::LeftButton);
    EXPECT_EQ(f.dialogs.LastText(), "Player 3 is deleted\rIs the result valid?");
    EXPECT_EQ(Text4->text(), "");
    EXPECT_EQ(Text5->text(), "");
    // After Cancel the file still holds just the first result.
    EXPECT_EQ(f.tmp.Get("RS202612.DAT"), "\"20261216\",\"2\",\"4\",\"X\"\r\n");

    // Result Overview of December: a double-click on the month.
    List1->scrollToBottom();
    ClickOption(w, "Option2");
    EXPECT_FALSE(Text4->isVisible());
    ASSERT_EQ(List1->count(), 12);
    // The row under the top left corner of the viewport shows how far the list is scrolled.
    EXPECT_EQ(List1->indexAt(QPoint(2, 2)).row(), 0) << "the month list opens at January";
    List1->scrollToItem(List1->item(11));
    // Rows count from 0, so row 11 is December.
    QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, 11));
    QTest::mouseDClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, 11));
    dbListShow* show = w->ListShowWindow();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isVisible());
    EXPECT_EQ(show->windowTitle(), "Overview for December 2026");
    EXPECT_EQ(Lines(show->List()), QStringList{"16       2       4   X"});
    QTest::mouseClick(show->List()->viewport(), Qt::LeftButton, {}, RowCentre(show->List(), 0));
    // The line itself has only SysIds; clicking it looks up the names for 2 and 4.
    EXPECT_EQ(Find<QLabel>(w, "Label7")->text(), "\nResults this month: 1\n\nWinner: Brown\nLoser:  Dora");

    // A moved list window stays where the user put it while he clicks its
    // lines; the next listing puts it back beside the Control Centre.
    auto* showSub = qobject_cast<QMdiSubWindow*>(show->parentWidget());
    ASSERT_NE(showSub, nullptr);
    const QPoint placed = showSub->pos();
    showSub->move(placed + QPoint(40, 30));
    QTest::mouseClick(show->List()->viewport(), Qt::LeftButton, {}, RowCentre(show->List(), 0));
    EXPECT_EQ(showSub->pos(), placed + QPoint(40, 30));
    QTest::mouseDClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, 11));
    EXPECT_EQ(showSub->pos(), placed);

    // Count Duels; the Status window shows the count after Exit. The option
    // keeps its look once the count is over.
    const QFont optionFont = Find<QRadioButton>(w, "Option7")->font();
    ClickOption(w, "Option7");
    EXPECT_EQ(Find<QRadioButton>(w, "Option7")->font(), optionFont);
    EXPECT_EQ(Find<QLabel>(w, "Label7")->text(), " 2 validated duels");
    // One result of November from the prepared file and one of December entered above. The count
    // is stored in the setup, from where it outlives the window.
    EXPECT_EQ(f.state.Setup.DuelCount, 2);
    // An object released by deleteLater goes only when its DeferredDelete event is delivered. No
    // event loop runs in the test, so it delivers the event itself before asking whether the
    // window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->ListShowWindow(), nullptr) << "another option closes the list window";

    QTest::mouseClick(Find<QPushButton>(w, "Command2"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.FindChildWindow("dbRating"), nullptr);
    EXPECT_TRUE(main.StatusPanel()->isVisible());
    EXPECT_TRUE(main.StatusPanel()->SummaryText().contains("Latest count      2 duels"));
}

TEST(ControlCentreWindow, PlayerListButtons) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnukey")->trigger();
    auto* w = qobject_cast<dbRating*>(main.FindChildWindow("dbRating"));
    ASSERT_NE(w, nullptr);
    auto* List1 = Find<QListWidget>(w, "List1");
    EXPECT_EQ(Find<QPushButton>(w, "Command5")->text(), "     Players by               S&ys ID");
    QTest::mouseClick(Find<QPushButton>(w, "Command8"), Qt::LeftButton);
    // The rank comes first and the SysId last: Dora is third but has SysId 4. Carl would lead with
    // 1700 were he not deleted.
    EXPECT_EQ(Lines(List1),
              (QStringList{"   1  1650 Adams                      1", "   2  1600 Brown                      2",
                           "   3  1550 Dora                       4"}));
    EXPECT_EQ(Find<QLabel>(w, "Label8")->text(), "Rank  Rate Name                     Id");
    EXPECT_TRUE(List1->hasFocus());
    QTest::mouseClick(Find<QPushButton>(w, "Command6"), Qt::LeftButton);
    // The membership number is set to the right in eight columns, so that numbers of five and six
    // digits line up.
    EXPECT_EQ(List1->item(0)->text(), "   12345    1 Adams                   1650");
    EXPECT_EQ(List1->currentRow(), 0);
    // The monospaced font keeps the columns.
    EXPECT_TRUE(QFontInfo(List1->font()).fixedPitch());
}

TEST(ControlCentreWindow, TournamentsAndImport) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    f.tmp.Put("1234fast.dat", TournamentSetup);
    // Adams is known by his membership number 12345; no player has Ewald's 345678.
    f.tmp.Put("1234delt.dat",
              "1,\"Adams\",0,0,0,12345\r\n"
              "2,\"Ewald\",0,0,0,345678\r\n");
    // The date of the tournament, then the results. Ewald plays in both of them, once as the first
    // player and once as the second.
    f.tmp.Put("RZEP1234.DAT", "\"20261120\"\r\n12345,345678,1,2,\" \"\r\n345678,4,2,0,\"X\"\r\n");
    // Has to follow the Put above, which gives the file the date of the test run.
    DateOfThisYear(f.tmp.path() / "RZEP1234.DAT");
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnukey")->trigger();
    auto* w = qobject_cast<dbRating*>(main.FindChildWindow("dbRating"));
    ASSERT_NE(w, nullptr);
    auto* List1 = Find<QListWidget>(w, "List1");
    auto* List2 = Find<QListWidget>(w, "List2");
    auto* List3 = Find<QListWidget>(w, "List3");

    // Add Tournament: Ewald matches nobody and is added between the passes.
    ClickOption(w, "Option3");
    EXPECT_EQ(Lines(List3), QStringList{"RZEP-1234.DAT"});
    f.dialogs.shown.clear();
    QTest::mouseDClick(List3->viewport(), Qt::LeftButton, {}, RowCentre(List3, 0));
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    // The comparison covers only the first 40 characters, which is exactly this sentence with its
    // closing blank.
    EXPECT_EQ(f.dialogs.shown[0].text.substr(0, 40), "2 non-matching transactions were found. ");
    ASSERT_TRUE(List2->isVisible());
    // Two transactions failed to match, but both are Ewald's, so he is listed once.
    EXPECT_EQ(Lines(List2), QStringList{" Ewald  345678"});
    EXPECT_EQ(Lines(List1).last(), "--------------------");
    auto* Command3 = Find<QPushButton>(w, "Command3");
    EXPECT_TRUE(Command3->isVisible());
    EXPECT_EQ(Command3->text(), "Add Players");
    // The left button marks a line for adding and the right button takes the mark away, restoring
    // the text exactly. The line is marked once more before Add Players, which is to add Ewald.
    QTest::mouseClick(List2->viewport(), Qt::LeftButton, {}, RowCentre(List2, 0));
    EXPECT_EQ(List2->item(0)->text(), "+  Ewald  345678");
    QTest::mouseClick(List2->viewport(), Qt::RightButton, {}, RowCentre(List2, 0));
    EXPECT_EQ(List2->item(0)->text(), " Ewald  345678");
    QTest::mouseClick(List2->viewport(), Qt::LeftButton, {}, RowCentre(List2, 0));
    f.dialogs.answers = {Answer::Yes};
    QTest::mouseClick(Command3, Qt::LeftButton);
    // A new player gets the next SysId, 5; the number of the deleted Carl is not used again.
    EXPECT_EQ(f.state.Players[5].Name, "Ewald");
    EXPECT_EQ(f.dialogs.LastText(), "File validated and added");
    // The validated file begins with the kontrol line and has SysIds in place of the membership
    // numbers: 12345 became 1 and 345678 became 5.
    EXPECT_EQ(f.tmp.Get("RZEP1234.DAT"), "\"kontrol\"\r\n\"20261120\"\r\n1,5,1,2,\" \"\r\n5,4,2,0,\"X\"\r\n");
    // The first tournament replaces the placeholder in the register.
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RZEP1234.DAT\"\r\n");
    EXPECT_TRUE(Find<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_EQ(Lines(List1), (QStringList{"RZEP-1234.DAT", "RS2026-11.DAT"}));

    // Remove Tournament: a double-click on the listed file.
    ClickOption(w, "Option4");
    EXPECT_EQ(Lines(List1), QStringList{"RZEP-1234.DAT"});
    f.dialogs.answers = {Answer::Ok};
    QTest::mouseDClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, 0));
    EXPECT_EQ(f.dialogs.LastText(), "RZEP1234.DAT is removed from the file of rating adjusting tournaments");
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"No ZEP files\"\r\n");

    // Add Results from File: one faulty line corrected in the window.
    f.tmp.Put("results.txt", "20261201,1,2,1\r\n20261202,1,9,2\r\n");
    // Choosing the option runs straight through its dialogs, so the answer, the file name and the
    // input are all queued beforehand. Each kind of dialog has its own queue.
    f.dialogs.answers = {Answer::Ok};
    f.dialogs.fileNames = {(f.tmp.path() / "results.txt").string()};
    f.dialogs.inputs = {"2"};
    ClickOption(w, "Option6");
    EXPECT_EQ(Find<QLabel>(w, "Label8")->text(), "  Date      Player1  Player2 Res");
    ASSERT_EQ(List1->count(), 2);
    // Player 9 does not exist: the question mark points to the faulty field and Error flags the
    // line.
    EXPECT_EQ(List1->item(1)->text(), "20261202         1         9? 2  Error");
    EXPECT_FALSE(Find<QPushButton>(w, "Command1")->isVisible());
    // Command3 is the button that said Add Players before; its caption and task follow the chosen
    // option.
    EXPECT_EQ(Command3->text(), "&Correct");
    QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, 1));
    auto* Text5 = Find<QLineEdit>(w, "Text5");
    EXPECT_EQ(Text5->text(), "9");
    QTest::mouseClick(Text5, Qt::LeftButton);
    // Without the selection the typed 4 would join the 9 instead of replacing it.
    Text5->selectAll();
    QTest::keyClicks(Text5, "4");
    EXPECT_EQ(Find<QLabel>(w, "Label11")->text(), "Dora");
    auto* Text6 = Find<QLineEdit>(w, "Text6");
    QTest::mouseClick(Text6, Qt::LeftButton);
    EXPECT_EQ(Text6->text(), "0");
    // Writes the fields back into the selected line, which is checked again and loses its Error.
    QTest::mouseClick(Command3, Qt::LeftButton);
    EXPECT_EQ(List1->item(1)->text(), "20261202         1         4  0 ");
    QTest::mouseClick(Find<QPushButton>(w, "Command4"), Qt::LeftButton);
    // The month file is named after the dates in the lines, and the results are recoded: 1 is
    // stored as a blank and 0 as X.
    EXPECT_EQ(f.tmp.Get("RS202612.DAT"), "\"20261201\",1,2,\" \"\r\n\"20261202\",1,4,\"X\"\r\n");
    EXPECT_TRUE(Find<QRadioButton>(w, "Option1")->isChecked());
}

// Marking, correcting and deleting lines in a list longer than the window
// leave the list where the user was working in it.
TEST(ControlCentreWindow, LongListsKeepTheirPlace) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    f.tmp.Put("1234fast.dat", TournamentSetup);
    std::string delt = "1,\"Adams\",0,0,0,12345\r\n", rzep = "\"20261120\"\r\n";
    // Forty participants, P10 to P49, with membership numbers from 300010 to 300049 that no player
    // has. They are numbered from 2, since Adams is 1. Each gets one result against Adams, so
    // List2 receives 40 lines.
    for (int i = 0; i < 40; ++i) {
        const std::string id = std::to_string(300010 + i);
        delt += std::to_string(i + 2) + ",\"P" + std::to_string(10 + i) + "\",0,0,0," + id + "\r\n";
        rzep += "12345," + id + ",1,2,\" \"\r\n";
    }
    f.tmp.Put("1234delt.dat", delt);
    f.tmp.Put("RZEP1234.DAT", rzep);
    DateOfThisYear(f.tmp.path() / "RZEP1234.DAT");
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnukey")->trigger();
    auto* w = qobject_cast<dbRating*>(main.FindChildWindow("dbRating"));
    ASSERT_NE(w, nullptr);
    auto* List1 = Find<QListWidget>(w, "List1");
    auto* List2 = Find<QListWidget>(w, "List2");
    auto* List3 = Find<QListWidget>(w, "List3");

    ClickOption(w, "Option3");
    QTest::mouseDClick(List3->viewport(), Qt::LeftButton, {}, RowCentre(List3, 0));
    ASSERT_EQ(List2->count(), 40);
    // Brings row 30 into view at the lower edge, with row 29 visible just above it, so both can be
    // clicked without further scrolling.
    List2->scrollToItem(List2->item(30));
    const int top = List2->verticalScrollBar()->value();
    // If the list did not scroll at all, the position checks below would prove nothing.
    ASSERT_GT(top, 0);
    QTest::mouseClick(List2->viewport(), Qt::LeftButton, {}, RowCentre(List2, 29));
    QTest::mouseClick(List2->viewport(), Qt::LeftButton, {}, RowCentre(List2, 30));
    EXPECT_TRUE(List2->item(29)->text().startsWith("+ "));
    EXPECT_TRUE(List2->item(30)->text().startsWith("+ "));
    EXPECT_EQ(List2->verticalScrollBar()->value(), top) << "the next click lands where the user sees it";
    // The right button acts on the line the arrow keys chose.
    List2->setFocus();
    // The last click left row 30 current, so the Up key moves to row 29. Row 30 keeping its mark
    // shows that only the current line was changed.
    QTest::keyClick(List2, Qt::Key_Up);
    QTest::mouseClick(List2->viewport(), Qt::RightButton, {}, RowCentre(List2, 29));
    EXPECT_FALSE(List2->item(29)->text().startsWith("+ "));
    EXPECT_TRUE(List2->item(30)->text().startsWith("+ "));

    // Correcting and deleting lines of a long import.
    std::string import;
    // Every third line, from row 0 on, gets day 41 and is therefore faulty; the others are dated 1
    // December.
    for (int i = 0; i < 60; ++i) import += "202612" + std::string(i % 3 ? "01" : "41") + ",1,2,1\r\n";
    f.tmp.Put("results.txt", import);
    f.dialogs.answers = {Answer::Ok};
    f.dialogs.fileNames = {(f.tmp.path() / "results.txt").string()};
    f.dialogs.inputs = {"2"};
    ClickOption(w, "Option6");
    ASSERT_EQ(List1->count(), 60);
    // Row 57 rather than the last one: with two rows left below, deleting a line does not shorten
    // the list so far that the scroll bar has to move by itself.
    List1->scrollToItem(List1->item(57));
    const int bottom = List1->verticalScrollBar()->value();
    ASSERT_GT(bottom, 0);
    // Row 54 is divisible by 3 and so a faulty line; Command9 deletes it.
    QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, 54));
    QTest::mouseClick(Find<QPushButton>(w, "Command9"), Qt::LeftButton);
    EXPECT_EQ(List1->count(), 59);
    EXPECT_EQ(List1->verticalScrollBar()->value(), bottom);
    // Row 51 lies above the deleted line, so it keeps its number and is still one of the faulty
    // ones.
    QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, 51));
    auto* Text3 = Find<QLineEdit>(w, "Text3");
    QTest::mouseClick(Text3, Qt::LeftButton);
    Text3->selectAll();
    // The user may scroll the list meanwhile: typing does not scroll it back.
    List1->scrollToTop();
    // Replaces day 41 by 02, which makes the date valid. The line in the list is corrected only by
    // Command3.
    QTest::keyClicks(Text3, "02");
    EXPECT_EQ(List1->verticalScrollBar()->value(), 0);
    // Back to the earlier place, so that a jump caused by the correction itself would be noticed.
    List1->verticalScrollBar()->setValue(bottom);
    QTest::mouseClick(Find<QPushButton>(w, "Command3"), Qt::LeftButton);
    EXPECT_FALSE(List1->item(51)->text().contains("Error"));
    EXPECT_EQ(List1->verticalScrollBar()->value(), bottom);
}
