/*
 * Operates the statement, restore and export windows through the main window's menu actions, as a
 * user would, and checks the resulting files, pages and messages. Each window test writes a small
 * data directory, starts dbh on the fixture's state and finds the child window by its name. The
 * fixture's dialogs take their answers and file names from lists set beforehand, so these must be
 * filled before the click that asks. The last test uses the real Qt file dialog instead and works
 * it from a timer.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "extras/ui/dbRestore.h"
#include "platform/qt/QtDialogs.h"
#include "shell/ui/dbh.h"
#include "store/RestorePoints.h"
#include "support/Doubles.h"
#include "utilities/ui/dbStatement.h"
#include "utilities/ui/dbUtil.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// The files have to agree with each other: Adams goes from 1600 to 1616 with one win, Brown from
// 1600 to 1584 with one loss, and the March file holds the single game between them.
void PrepareDirectory(Fixture& f) {
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    f.tmp.Put("player.kvl",
              "1,\"Adams\",\"\",12345,1600,1616,0,0,1,0,0,\r\n"
              "2,\"Brown\",\"\",999999,1600,1584,0,0,0,0,1,\r\n");
    std::string stats;
    // Each player has a block of 13 lines, 1600 and then twelve zeros; i % 13 is 0 at i = 0 and i
    // = 13, the first line of each block.
    for (int i = 0; i < 2 * 13; ++i) stats += i % 13 == 0 ? "1600\r\n" : "0\r\n";
    f.tmp.Put("ratstat.kvl", stats);
    f.tmp.Put("RS202603.DAT", "\"20260305\",\"1\",\"2\",\" \"\r\n");
}

}  // namespace

// The Statement button of the rating adjustments shows the listed player's
// statement, which prints.
TEST(ExtrasWindowsGui, StatementFromTheRatingAdjustments) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnuutil")->trigger();
    auto* util = qobject_cast<dbUtil*>(main.FindChildWindow("dbUtil"));
    ASSERT_NE(util, nullptr);
    // isVisibleTo leaves aside whether the window itself is on the screen, so it tells only
    // whether the button has been hidden.
    EXPECT_FALSE(util->Command7->isVisibleTo(util)) << "no player listed yet";
    QTest::keyClicks(util->Text1, "1");
    QTest::keyClick(util->Text1, Qt::Key_Return);
    ASSERT_TRUE(util->Command7->isVisibleTo(util));
    QTest::mouseClick(util->Command7, Qt::LeftButton);
    auto* st = qobject_cast<dbStatement*>(main.FindChildWindow("dbStatement"));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->windowTitle(), "Rating statement: Adams");
    // item(5) is null when the list is shorter, so the count is asserted before the row is used.
    ASSERT_GT(st->List1->count(), 5);
    EXPECT_TRUE(st->List1->item(5)->text().startsWith("03-05       2 Brown"))
        << st->List1->item(5)->text().toStdString();
    EXPECT_TRUE(st->List1->item(5)->text().endsWith("1616.0000"));
    QTest::mouseClick(st->Command1, Qt::LeftButton);
    ASSERT_EQ(f.printer.pages.size(), 1u);
    EXPECT_EQ(f.printer.pages[0][5], "Rating statement of Adams, Sys Id 1, rating year 2026, January to December");
}

// File > Restore Points lists the points and puts one back after the
// confirmation; the stores follow the files.
TEST(ExtrasWindowsGui, RestorePointPutBackFromTheWindow) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    // Taken before the file is changed, these are the exact bytes that putting the point back has
    // to reproduce.
    const std::string players = f.tmp.Get("player.kvl");
    // The point is made through a separate RestorePoints on the same directory and clock, so the
    // window has to find it there by itself.
    ASSERT_TRUE(RestorePoints(f.dir, f.clock).Make("Calculation of ratings, months 1 to 12", {"player.kvl"}));
    f.tmp.Put("player.kvl", "1,\"Adams\",\"\",12345,1600,1700,0,0,1,0,0,\r\n");

    main.findChild<QAction*>("mnurestore")->trigger();
    auto* w = qobject_cast<dbRestore*>(main.FindChildWindow("dbRestore"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->List1->count(), 1);
    // The time in the line comes from the fixture's clock, which keeps the expected text the same
    // on every run.
    EXPECT_EQ(w->List1->item(0)->text(), "2026-12-16 10:00:00  Calculation of ratings, months 1 to 12");
    EXPECT_EQ(w->Text1->text(), "10");
    EXPECT_FALSE(w->Command1->isEnabled());
    // Selecting a point fills List2 with its files and makes Command1 usable; before that the
    // button is disabled.
    w->List1->setCurrentRow(0);
    EXPECT_EQ(w->List2->item(0)->text(), "player.kvl");

    f.dialogs.answers = {Answer::No};
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_NE(f.tmp.Get("player.kvl"), players) << "declined: nothing put back";
    EXPECT_EQ(f.dialogs.LastText().find("entered since"), std::string::npos);

    // Players entered after the point, at the end or in a slot that held
    // someone else then, are named in the question.
    const PlayerRecord second = f.state.Players[2];
    // The count must include slot 3 for Carl to be seen. Slot 2 held Brown at the time of the
    // point and now holds Ann, so both new names are listed, while Adams in slot 1 is unchanged
    // and is not.
    f.state.Players.PlayerCount = 3;
    f.state.Players[2].Name = "Ann";
    f.state.Players[3].Name = "Carl";
    f.dialogs.answers = {Answer::No};
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_NE(f.dialogs.LastText().find("These players were not there then (entered since):\r  Sys Id 2 Ann\r  Sys Id "
                                        "3 Carl\rResults typed for them"),
              std::string::npos)
        << f.dialogs.LastText();
    // Without setting the state back, the next question would again be about players who were
    // entered only for the check above.
    f.state.Players.PlayerCount = 2;
    f.state.Players[2] = second;

    f.dialogs.answers = {Answer::Yes};
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(f.tmp.Get("player.kvl"), players);
    EXPECT_EQ(f.state.Players.PlayerCount, 2);
    EXPECT_EQ(f.state.Players[1].Rating, 1616);
    EXPECT_EQ(w->List1->count(), 2) << "the point of what was replaced";

    // Decided but not finished: said as what happens at the next start.
    f.dir.failDecided = true;
    w->List1->setCurrentRow(0);
    f.dialogs.answers = {Answer::Yes};
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // rfind with position 0 tests only the beginning: it gives 0 if the text starts with these
    // words and npos otherwise.
    EXPECT_EQ(f.dialogs.LastText().rfind("The files of ", 0), 0u) << f.dialogs.LastText();
    f.dir.failDecided = false;

    // The box already holds 10, so its text is selected first and the typed 1 replaces it; the key
    // alone would be added to the 10. Command2 then cuts the list down to that number of points.
    w->Text1->selectAll();
    QTest::keyClicks(w->Text1, "1");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->List1->count(), 1);
}

// File > Export Lists writes the chosen list where the user says.
TEST(ExtrasWindowsGui, ExportFromTheMenu) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    TempDir out;
    // The path is handed out by the fixture's dialogs in place of a real file dialog. It lies in a
    // second temporary folder, so the export cannot mix with the data files.
    f.dialogs.fileNames = {(out.path() / "ranking.csv").string()};
    main.findChild<QAction*>("mnuexp1")->trigger();
    EXPECT_EQ(out.Get("ranking.csv"),
              "Rank,Id,Name,Rating,Won,Drawn,Lost\r\n1,1,Adams,1616,1,0,0\r\n2,2,Brown,1584,0,0,1\r\n");
    f.dialogs.fileNames = {(out.path() / "history.html").string()};
    main.findChild<QAction*>("mnuexp3")->trigger();
    EXPECT_NE(out.Get("history.html").find("<td>Adams</td>"), std::string::npos);
    // The folder "missing" is never created, so the file cannot be opened and the failure has to
    // reach the user as a message.
    f.dialogs.fileNames = {(out.path() / "missing" / "m.html").string()};
    main.findChild<QAction*>("mnuexp2")->trigger();
    EXPECT_NE(f.dialogs.LastText().find("The list could not be exported"), std::string::npos);
}

// Export Lists: a name typed without an ending takes that of the kind of
// file chosen in the dialog, so a spreadsheet file is not written as a page.
TEST(QtDialogsGui, ASavedNameWithoutEndingTakesThatOfTheKindChosen) {
    TempDir tmp;
    QtDialogs dialogs;
    // SaveFileName does not return until its dialog is closed, so the steps are queued beforehand
    // and run inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // These object names belong to the widgets of Qt's own file dialog; a native dialog of the
        // platform would have no such children to find.
        auto* kinds = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(kinds, nullptr);
        kinds->setCurrentIndex(1);
        // setCurrentIndex does not send the activated signals, which report a choice by the user,
        // so they are sent by hand for the dialog to take up the new kind.
        emit kinds->activated(1);
        emit kinds->textActivated(kinds->currentText());
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("ranking"));
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(d)->accept();
    });
    const auto path = dialogs.SaveFileName("Export list", "Web page (*.html);;CSV for spreadsheets (*.csv)", tmp.str());
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (tmp.path() / "ranking.csv").string());
}
