/*
 * Works the window that picks players for a ZEP tournament, with its grid of candidates, its list
 * of picked players and its list of named slots. Names move from the grid to List1 and back, slots
 * go to List2, and both lists can be saved, loaded and exported. File names, inputs and answers
 * for the dialogs must be queued in the fixture before the click that opens the dialog. The other
 * tests cover a saved list found again in a new session, and the grid's width with a very long
 * name.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "WidgetFinders.h"
#include "platform/qt/QtText.h"
#include "preregistration/ui/dbTurn.h"
#include "shell/ui/StatusWindow.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Grid order: Adams (2), Brown (3, rated 0), Clark (1).
void Prepare(Fixture& f) {
    // The ids differ from the name order on purpose: a row number taken for an id would show up as
    // the wrong player. Row 0 is Adams with id 2, row 2 is Clark with id 1.
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    f.tmp.Put("player.kvl",
              "1,\"Clark\",\"\",11111,1700,1700,0,0,0,0,0,\r\n"
              "2,\"Adams\",\"\",\"22222\",1500,1500,0,0,0,0,0,\r\n"
              "3,\"Brown\",\"\",33333,0,0,0,0,0,0,0,\r\n");
    std::string s;
    for (int i = 0; i < 13 * 3; ++i) s += "1600\r\n";
    f.tmp.Put("ratstat.kvl", s);
    // A tournament made in the ZEP program, not yet started.
    f.tmp.Put("CUP1rund.dat", "0,0,32,0,1\r\n");
    f.tmp.Put("CUP1fast.dat", "\"Cup\",\"Club\",1,0,0,0,0,0,0,64,0,0,0,0,0,\"t\",0,0,0,0,\"u\",0,0,0\r\n");
}

// Opens the window by its menu entry. The result is null when no such window came up, so callers
// assert on it before using it.
dbTurn* OpenTurn(dbh& main) {
    main.findChild<QAction*>("mnutour")->trigger();
    return qobject_cast<dbTurn*>(main.FindChildWindow("dbTurn"));
}

// Reads a cell as the view gets it from the model, without padding. A picked player's row stays in
// the grid with empty text, so an empty result means the name has been taken.
QString Cell(dbTurn* w, int row, int column) {
    return w->Grid1->model()->index(row, column).data().toString().trimmed();
}

// Selects exactly the rows first to last, both included, and drops any earlier selection. One
// index in column 0 is enough, as the Rows flag widens it to the whole row.
void SelectRows(dbTurn* w, int first, int last) {
    w->Grid1->clearSelection();
    for (int r = first; r <= last; ++r)
        w->Grid1->selectionModel()->select(w->Grid1->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The middle of the name cell, in viewport coordinates, so clicks on it must be sent to the grid's
// viewport.
QPoint RowPoint(dbTurn* w, int row) { return w->Grid1->visualRect(w->Grid1->model()->index(row, 1)).center(); }

}  // namespace

TEST(PreregWindowGui, PickSaveAndExitThroughTheControls) {
    Fixture f;
    Prepare(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    dbTurn* w = OpenTurn(main);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Players for ZEP Tournament");
    EXPECT_FALSE(main.StatusPanel()->isVisibleTo(&main));
    // Later steps address rows by number, so the test stops here if the grid does not have all
    // three.
    ASSERT_EQ(w->Grid1->model()->rowCount(), 3);
    EXPECT_EQ(w->Grid1->model()->headerData(3, Qt::Horizontal).toString(), "MbShip No");
    EXPECT_EQ(Cell(w, 0, 1), "Adams");
    EXPECT_EQ(Cell(w, 0, 3), "22222");
    EXPECT_EQ(w->Label3->text(), "To remove: Highlight and click right mouse button or Remove Player.");

    // Esc presses Save Workfile, which has nothing to save yet.
    QTest::keyClick(w->Text3, Qt::Key_Escape);
    EXPECT_EQ(f.dialogs.LastText(), "Nothing to save");

    // The button skips the unrated Brown; a right click on the grid adds him.
    SelectRows(w, 0, 2);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(Lines(w->List1), (QStringList{"Adams                      2", "Clark                      1"}));
    // Adams leaves an empty row behind instead of moving the others up, so Brown is still on row
    // 1.
    EXPECT_EQ(Cell(w, 0, 1), "");
    EXPECT_EQ(Cell(w, 1, 1), "Brown");
    SelectRows(w, 1, 1);
    QTest::mouseClick(w->Grid1->viewport(), Qt::RightButton, {}, RowPoint(w, 1));
    EXPECT_EQ(w->List1->count(), 3);
    EXPECT_EQ(w->Text4->text(), "3");

    // The right button on List1 removes the focused entry and gives the name back.
    w->List1->setCurrentRow(0);
    // The point lies on the first line, which is the current entry. Adams then shows again on row
    // 0 of the grid.
    QTest::mouseClick(w->List1->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->List1->count(), 2);
    EXPECT_EQ(Cell(w, 0, 1), "Adams");

    // Two slots, one taken out again with a double-click.
    QTest::keyClicks(w->Text2, "2");
    QTest::keyClicks(w->Text3, "Guest");
    QTest::mouseClick(w->Command8, Qt::LeftButton);
    // The number and the name together make two equal entries. A slot is no player and has id 0.
    EXPECT_EQ(Lines(w->List2), (QStringList{"Guest                      0", "Guest                      0"}));
    EXPECT_EQ(w->Text2->text(), "0");
    // This box counts both lists: 2 picked players and 2 slots make 4. Text4 above counted the
    // picked players alone.
    EXPECT_EQ(w->Text1->text(), "4");
    // A double-click is a press and a double-click event on the same entry.
    const QPoint guest = w->List2->visualItemRect(w->List2->item(0)).center();
    // List2 takes events on its viewport. One double-click removes one of the two equal entries,
    // not both.
    QTest::mouseClick(w->List2->viewport(), Qt::LeftButton, {}, guest);
    QTest::mouseDClick(w->List2->viewport(), Qt::LeftButton, {}, guest);
    EXPECT_EQ(w->List2->count(), 1);

    // Save through the scripted dialog.
    const std::string path = (f.tmp.path() / "picked.txt").string();
    f.dialogs.fileNames.push_back(path);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(f.dialogs.LastText(), "Selected players saved as " + path);
    // Each entry is saved as one quoted line with its padding, the picked players first and the
    // slots after them. The id at the end of the line is what tells them apart on loading.
    EXPECT_EQ(
        f.tmp.Get("picked.txt"),
        "\"Brown                      3\"\r\n\"Clark                      1\"\r\n\"Guest                      0\"\r\n");

    // Export to the tournament: code, then the first button everywhere, then ratings 1.
    f.dialogs.inputs = {std::string("cup1"), std::string("1")};
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    // The code typed as cup1 gives a file name in capitals. Guest is not exported, so three list
    // entries become 2 players. Brown keeps his rating of 0, and the third field is the id.
    EXPECT_EQ(f.tmp.Get("CUP1delt.pre"), "\"Brown\",0,3,,0\r\n\"Clark\",1700,1,,0\r\n");
    EXPECT_EQ(f.dialogs.LastText(), "2 players for tournament CUP1\rsuccessfully pre-registered.");

    // Exit asks while players are selected; Cancel keeps the window.
    f.dialogs.answers.push_back(Answer::Cancel);
    // The scripted Cancel is used up by this click. The next one asks again, gets the fixture's
    // own answer, and the window closes.
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_EQ(f.dialogs.LastText(), "Leave the list of selected players?");
    // The test stops here if the window is gone, because w is used again in the next line.
    ASSERT_NE(main.FindChildWindow("dbTurn"), nullptr);
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(main.FindChildWindow("dbTurn"), nullptr);
    EXPECT_TRUE(main.StatusPanel()->isVisibleTo(&main));
}

TEST(PreregWindowGui, SavedListComesBackAfterARestart) {
    Fixture f;
    Prepare(f);
    const std::string path = (f.tmp.path() / "picked.txt").string();
    // Entries with an id go back to List1, those with id 0 to List2.
    f.tmp.Put("picked.txt", "\"Clark                      1\"\r\n\"Reserved                   0\"\r\n");
    {
        // The first main window lives only in this block, so it is destroyed before the second one
        // starts.
        dbh main(f.state);
        ASSERT_EQ(main.Startup(), StartupOutcome::Running);
        QApplication::setActiveWindow(&main);
        dbTurn* w = OpenTurn(main);
        ASSERT_NE(w, nullptr);
        // Loading a file fills the lists; saving it makes it the one found next time.
        f.dialogs.fileNames = {path, path};
        // Two file names are queued because loading and saving each ask for one.
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        EXPECT_EQ(w->List1->count(), 1);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        // Clear List empties both lists and selects the first grid row.
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        EXPECT_EQ(w->List1->count() + w->List2->count(), 0);
        // Clearing gives the picked names back to the grid: Clark is on row 2 again.
        EXPECT_EQ(Cell(w, 2, 1), "Clark");
        EXPECT_TRUE(w->Grid1->selectionModel()->isRowSelected(0, {}));
        main.ExitSequence();
    }
    Fixture again;
    // Only the three database files go to the new directory. The saved list is not copied, yet the
    // window must bring it back, and clearing the lists before the exit must not have emptied it.
    for (const char* name : {"rfast.kvl", "player.kvl", "ratstat.kvl"}) again.tmp.Put(name, f.tmp.Get(name));
    dbh main(again.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    dbTurn* w = OpenTurn(main);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Lines(w->List1), QStringList{"Clark                      1"});
    EXPECT_EQ(Lines(w->List2), QStringList{"Reserved                   0"});
    // A restored pick is taken out of the grid just like one made by hand. The count is 1 player
    // and 1 slot, so 2.
    EXPECT_EQ(Cell(w, 2, 1), "");
    EXPECT_EQ(w->Text1->text(), "2");

    // Unsaved picks are gone when the user comes back from another window.
    SelectRows(w, 0, 0);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->List1->count(), 2);
    main.findChild<QAction*>("mnuquery")->trigger();
    ASSERT_NE(main.FindChildWindow("Query"), nullptr);
    // Activating the window again makes it return to the saved list: Adams, picked but not saved,
    // leaves List1 and is back on row 0. The Query window was opened only to take the activation
    // away.
    main.WorkArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    EXPECT_EQ(Lines(w->List1), QStringList{"Clark                      1"});
    EXPECT_EQ(Cell(w, 0, 1), "Adams");
}

TEST(PreregWindowGui, ALongNameLeavesEveryGridColumnInSight) {
    Fixture f;
    Prepare(f);
    // Four players; the last has a name of 23 wide letters.
    f.tmp.Put("player.kvl",
              f.tmp.Get("player.kvl") + "4,\"WWWWWWWWWWWWWWWWWWWWWWW\",\"\",\"12345678\",1600,1600,0,0,0,0,0,\r\n");
    std::string s;
    for (int i = 0; i < 13 * 4; ++i) s += "1600\r\n";
    // The statistics from Prepare cover three players. With the fourth they are written anew, 4
    // times 13 or 52 lines.
    f.tmp.Put("ratstat.kvl", s);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.resize(1280, 800);
    // Sizes are settled by events, so these are processed before the window opens and again before
    // its geometry is read.
    QApplication::processEvents();
    dbTurn* w = OpenTurn(main);
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();

    const int viewport = w->Grid1->viewport()->width();
    // The right edge of column 3 is its position plus its width. At position 300 and width 80 the
    // viewport has to be at least 380 wide.
    EXPECT_LE(w->Grid1->columnViewportPosition(3) + w->Grid1->columnWidth(3), viewport) << "MbShip No shows whole";
    const int rem = w->Grid1->horizontalHeader()->fontMetrics().horizontalAdvance("Rem");
    // Column 4 is the last one looked at and gets what is left of the viewport. That must hold its
    // heading and be no narrower than 400 twips, whichever is more.
    EXPECT_GE(viewport - w->Grid1->columnViewportPosition(4), std::max(Twips(400), rem)) << "Rem shows whole";
    EXPECT_EQ(w->Label2->width(), w->Grid1->width());
    EXPECT_LE(w->Grid1->geometry().right(), w->width()) << "the window grew with its grid";
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // Growing for the long name must not push the window out of the work area.
    EXPECT_TRUE(main.WorkArea()->viewport()->rect().contains(sub->geometry()));
}
