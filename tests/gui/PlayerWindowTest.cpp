/*
 * Drives the player window through its real controls, with key and mouse events, and checks the
 * result in three places: the list on screen, the state in memory and the bytes of player.kvl.
 * Each test prepares a directory with two players, starts the main window and opens the player
 * window from its menu. Entering, changing and deleting share one row of text boxes, and the radio
 * buttons choose which of the three the Enter button does. Leaving the window, or the whole
 * program, writes the player file again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "QtPrint.h"
#include "players/ui/dbPlayer.h"
#include "shell/ui/StatusWindow.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
// Anna's membership number is in quotes and Bo's is not; both forms must load. An unchanged record
// is written back in the form it came in, which the last check of the name order test relies on.
const std::string kPlayers =
    "1,\"Anna Berg\",\"\",\"12345\",1650,1650,0,0,0,0,0,\r\n"
    "2,\"Bo Carlsen\",\"club\",23456,1712,1712,0,0,0,0,0,\r\n";

// The statistics are sized for two players, 13 lines each, so 26 lines. A player text with another
// number of records would need another count here.
void Prepare(Fixture& f, const std::string& players) {
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    f.tmp.Put("player.kvl", players);
    std::string s;
    for (int i = 0; i < 13 * 2; ++i) s += "1600\r\n";
    f.tmp.Put("ratstat.kvl", s);
}

// Finds a control by its object name. A missing one is reported under that name, which tells the
// lookups apart in the test output.
template <typename T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Takes the lines in row order with their padding, so comparisons also check the column widths and
// trailing blanks.
QStringList Items(QListWidget* list) {
    QStringList r;
    for (int i = 0; i < list->count(); ++i) r << list->item(i)->text();
    return r;
}

// A radio button takes clicks on its circle and caption only.
void Choose(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2)); }

// Replaces what the box holds. Key clicks alone would add to the old text: 1700 typed into a box
// showing 1600 would not give 1700. Going through key events also lets the window react as it does
// to a user.
void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
}  // namespace

TEST(PlayerWindowGui, EnterChangeDeleteThroughTheControls) {
    Fixture f;
    Prepare(f, kPlayers);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.findChild<QAction*>("mnuplay")->trigger();
    QWidget* w = main.FindChildWindow("dbPlayer");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main.StatusPanel()->isVisibleTo(&main));
    EXPECT_EQ(w->windowTitle(), "Player Database Management");

    auto* List1 = Child<QListWidget>(w, "List1");
    auto* text1 = Child<QLineEdit>(w, "text1");
    auto* text2 = Child<QLineEdit>(w, "text2");
    auto* text3 = Child<QLineEdit>(w, "text3");
    auto* text4 = Child<QLineEdit>(w, "text4");
    auto* Text5 = Child<QLineEdit>(w, "Text5");
    EXPECT_EQ(Child<QLabel>(w, "Label10")->text(), "  Id  Name                   Rating  MbShip Info");
    EXPECT_EQ(Items(List1), (QStringList{"   1 Anna Berg                1650   12345          ",
                                         "   2 Bo Carlsen               1712   23456 club     "}));
    // The last line is current at the start, and the id box offers the next free number: two
    // players, so 3.
    EXPECT_EQ(List1->currentRow(), 1);
    EXPECT_EQ(text1->text(), "3");
    EXPECT_EQ(Text5->text(), "1600");
    EXPECT_TRUE(Child<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_TRUE(Child<QLabel>(w, "Label5")->text().startsWith(" Entry: Straight forward\n  Please"));
    // The list lines are columns padded with blanks, which line up only in a fixed pitch font.
    EXPECT_TRUE(List1->font().fixedPitch());

    // A new player, typed and entered with the Enter key.
    text2->setText(QStringLiteral("Cécile"));  // key clicks are ASCII only
    QTest::keyClicks(text2, " Dahl");
    QTest::keyClicks(text3, "Junior");
    QTest::keyClicks(text4, "34567");
    Type(Text5, "1700");
    // Return in the rating box enters the player, without a click on the button.
    QTest::keyClick(Text5, Qt::Key_Return);
    // The é is stored as the single byte E9. The literal is split after it because the c of "cile"
    // is a hex digit and would be read as part of the escape. The typed rating 1700 fills both
    // rating fields.
    EXPECT_EQ(f.tmp.Get("player.kvl"), kPlayers +
                                           "3,\"C\xE9"
                                           "cile Dahl\",\"Junior\",\"34567\",1700,1700,0,0,0,0,0,\r\n");
    EXPECT_EQ(List1->count(), 3);
    EXPECT_EQ(List1->currentItem()->text(), QStringLiteral("   3 Cécile Dahl              1700   34567 Junior   "));
    // Each line carries the player's id as item data, so the id can be had without reading it out
    // of the text.
    EXPECT_EQ(List1->currentItem()->data(Qt::UserRole).toInt(), 3);
    // After a successful entry the boxes are ready for the next player: id 4, no name, and the
    // default rating 1600 instead of the 1700 just typed.
    EXPECT_EQ(text1->text(), "4");
    EXPECT_EQ(text2->text(), "");
    EXPECT_EQ(Text5->text(), "1600");

    // A refused membership number: the message, nothing written.
    QTest::keyClicks(text2, "Dan Ek");
    // 12345 already belongs to Anna. The message names its holder, and the count stays at 3.
    QTest::keyClicks(text4, "12345");
    QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_EQ(f.dialogs.LastText(), "This membership number is used by\rSys No 1 Anna Berg");
    EXPECT_EQ(f.state.Players.PlayerCount, 3);

    // A name the file cannot hold.
    text2->setText(QStringLiteral("Łukasz Nowak"));
    // The membership number refused before is replaced first, so that only the name is left to be
    // refused. The é above was accepted, the Ł is not.
    Type(text4, "45678");
    QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_EQ(f.dialogs.shown.back().title, "Text not accepted");
    EXPECT_EQ(text2->text(), QStringLiteral("Łukasz Nowak")) << "left as typed for correction";
    EXPECT_EQ(f.state.Players.PlayerCount, 3);

    // Change: the selection follows the id; the right button transfers the line.
    Choose(Child<QRadioButton>(w, "Option2"));
    EXPECT_TRUE(Child<QRadioButton>(w, "Option2")->isChecked());
    // The button that switches to name order is disabled while changing.
    EXPECT_FALSE(Child<QPushButton>(w, "Command3")->isEnabled());
    EXPECT_FALSE(Child<QLabel>(w, "Label11")->isHidden());
    EXPECT_EQ(text2->text(), "");
    // Typing an id moves the selection to its line. Id 2 is on row 1, since rows count from 0.
    QTest::keyClicks(text1, "2");
    EXPECT_EQ(List1->currentRow(), 1);
    // Item views take mouse events on their viewport, so the point is in viewport coordinates and
    // the events go there, not to the list itself.
    const QRect r = List1->visualItemRect(List1->item(1));
    QTest::mousePress(List1->viewport(), Qt::RightButton, {}, r.center());
    // QTest sends only the mouse events it is told to. The context menu event that the platform
    // adds to a right click is built by hand and sent between press and release.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, r.center(), List1->viewport()->mapToGlobal(r.center()));
    QApplication::sendEvent(List1->viewport(), &menu);
    QTest::mouseRelease(List1->viewport(), Qt::RightButton, {}, r.center());
    EXPECT_EQ(text2->text(), "Bo Carlsen");
    EXPECT_EQ(text3->text(), "club");
    EXPECT_EQ(text4->text(), "23456");
    EXPECT_EQ(Text5->text(), "1712");
    Type(text3, "Senior");
    QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
    // A changed record is written with its membership number in quotes, although Bo's came without
    // them.
    EXPECT_NE(f.tmp.Get("player.kvl").find("2,\"Bo Carlsen\",\"Senior\",\"23456\",1712,1712,0,"), std::string::npos);
    EXPECT_EQ(List1->item(1)->text(), "   2 Bo Carlsen               1712   23456 Senior   ");

    // Delete by id.
    Choose(Child<QRadioButton>(w, "Option3"));
    QTest::keyClicks(text1, "1");
    text2->setText("Anna Berg");
    text4->setText("12345");
    QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
    // A deleted player keeps the line and gets a D at its end. Only the active count falls, from 3
    // to 2.
    EXPECT_TRUE(List1->item(0)->text().endsWith(" D"));
    EXPECT_EQ(f.state.Players.ActiveCount, 2);

    // Exit: Status back, the window gone, the file written once more.
    f.tmp.Put("player.kvl", "");
    // The file was emptied just before, so whatever it holds after this click was written by Exit.
    QTest::mouseClick(Child<QPushButton>(w, "Command2"), Qt::LeftButton);
    // A window deleted later lives on until its deferred delete event is handled. Sending those
    // events now lets the next line find it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.FindChildWindow("dbPlayer"), nullptr);
    EXPECT_TRUE(main.StatusPanel()->isVisibleTo(&main));
    EXPECT_TRUE(main.StatusPanel()->SummaryText().contains("Active            2"));
    EXPECT_EQ(f.tmp.Get("player.kvl").substr(0, 2), "1,");
}

TEST(PlayerWindowGui, NameOrderAndExitOfTheProgramSaves) {
    Fixture f;
    Prepare(f, kPlayers);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.findChild<QAction*>("mnuplay")->trigger();
    QWidget* w = main.FindChildWindow("dbPlayer");
    ASSERT_NE(w, nullptr);
    auto* List1 = Child<QListWidget>(w, "List1");
    // This button sorts by name. The two names are already in id order, so the change shows in the
    // layout: the id moves behind the name and the info text is left out.
    QTest::mouseClick(Child<QPushButton>(w, "Command3"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(w, "Label10")->text(), "Name                      Id Rate   MbShip");
    EXPECT_EQ(Items(List1),
              (QStringList{"Anna Berg                  1 1650   12345", "Bo Carlsen                 2 1712   23456"}));
    // The item data still holds the id in name order, where it stands elsewhere in the text.
    EXPECT_EQ(List1->item(1)->data(Qt::UserRole).toInt(), 2);
    Choose(Child<QRadioButton>(w, "Option3"));
    // Choosing delete brings the id layout back, but wider than at the opening: two blanks before
    // Info in the heading, and six instead of one between 23456 and club.
    EXPECT_EQ(Child<QLabel>(w, "Label10")->text(), "  Id  Name                   Rating  MbShip  Info");
    EXPECT_EQ(List1->item(1)->text(), "   2 Bo Carlsen               1712   23456      club");

    // Leaving by the close box brings the Status panel back as Exit does.
    qobject_cast<QWidget*>(w->parent())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.StatusPanel()->isVisibleTo(&main));
    EXPECT_EQ(main.FindChildWindow("dbPlayer"), nullptr);
    // The first window is gone by now, so the menu entry has to open a new one.
    main.findChild<QAction*>("mnuplay")->trigger();

    // The program's exit closes the window, which writes the player file.
    f.tmp.Put("player.kvl", "");
    main.ExitSequence();
    // Nothing was edited, so the file must come back byte for byte, with Bo's number still without
    // quotes.
    EXPECT_EQ(f.tmp.Get("player.kvl"), kPlayers);
}

// While a task window has the focus, its own access keys win over the menu
// bar's; keys it does not use still open the menus.
TEST(PlayerWindowGui, AccessKeysOfTheWindowWinOverTheMenuBar) {
    // Shortcuts go by the focus, and focus needs a visible, active window. The main window is
    // therefore shown and activated, and the test waits until text2 really has the focus before it
    // sends a key.
    Fixture f;
    Prepare(f, kPlayers);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.show();
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnuplay")->trigger();
    QWidget* w = main.FindChildWindow("dbPlayer");
    ASSERT_NE(w, nullptr);
    auto* text2 = Child<QLineEdit>(w, "text2");
    auto* Check1 = Child<QCheckBox>(w, "Check1");
    QApplication::processEvents();
    text2->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == text2; }));
    QTest::keyClicks(text2, "Carl Dahl");

    // Alt+O ticks "D&on't use" instead of opening Perform.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // Both captions claim the same letter: the check box has it in "D&on't use", the menu in
    // "Perf&orm". The box must change, and neither a popup nor an active menu entry may appear.
    EXPECT_TRUE(Check1->isChecked());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(main.menuBar()->activeAction(), nullptr);
    // The key goes to whichever widget has the focus at that moment, as real typing would, since
    // an access key may have moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);  // "Don'&t use"
    EXPECT_TRUE(Child<QCheckBox>(w, "Check2")->isChecked());

    // Alt+E presses "&Enter" instead of opening Edit: the player is saved.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(main.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(f.state.Players.PlayerCount, 3);
    // Players is indexed by id, so the new third player is at 3.
    EXPECT_EQ(f.state.Players[3].Name, "Carl Dahl");
    EXPECT_EQ(text2->text(), "") << "ready for the next player";

    // A key the window has no use for still reaches the menu bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    // The menu may open a little later, so the test waits up to a second for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }, 1000));
    // An open popup is closed so that it does not outlast the test.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}
