#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controlcentre/ui/dbListShow.h"
#include "controlcentre/ui/dbRating.h"
#include "shell/ui/StatusWindow.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"
#include "WidgetFinders.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Setup for 2026; players 1 Adams (12345), 2 Brown (123456), 3 Carl
// deleted, 4 Dora.
void PrepareDirectory(Fixture& f) {
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    f.tmp.Put("player.kvl",
              "1,\"Adams\",\"\",12345,1600,1650,0,0,0,0,0,\r\n"
              "2,\"Brown\",\"\",123456,1600,1600,0,0,0,0,0,\r\n"
              "3,\"Carl\",\"\",234567,1600,1700,99,0,0,0,0,\r\n"
              "4,\"Dora\",\"\",999999,1600,1550,0,0,0,0,0,\r\n");
    std::string stats;
    for (int i = 0; i < 4 * 13; ++i) stats += "1600\r\n";
    f.tmp.Put("ratstat.kvl", stats);
    f.tmp.Put("RS202611.DAT", "\"20261103\",\"1\",\"2\",\" \"\r\n");
}

// A radio button takes clicks on its circle and caption only.
void ClickOption(QWidget* w, const char* name) {
    auto* option = Find<QRadioButton>(w, name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

QPoint RowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

int RowOfSysId(QListWidget* list, int sysId) {
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->data(Qt::UserRole).toInt() == sysId) return r;
    return -1;
}

}  // namespace

TEST(ControlCentreWindow, KeyboardEntryOverviewsAndExit) {
    Fixture f(Date{2026, 12, 16});
    PrepareDirectory(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnukey")->trigger();
    auto* w = qobject_cast<dbRating*>(main.FindChildWindow("dbRating"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Rating Management Control Centre");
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
    EXPECT_EQ(Find<QLineEdit>(w, "Text3")->text(), "16");
    EXPECT_EQ(Find<QLabel>(w, "Label8")->text(), "Name                     Id Rate  MbShip");
    ASSERT_EQ(List1->count(), 3);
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
    QTest::mouseClick(Text6, Qt::LeftButton);
    EXPECT_EQ(Text6->text(), "X");
    EXPECT_FALSE(Find<QLabel>(w, "Label4")->isVisible());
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
    EXPECT_EQ(f.tmp.Get("RS202612.DAT"), "\"20261216\",\"2\",\"4\",\"X\"\r\n");

    // Result Overview of December: a double-click on the month.
    List1->scrollToBottom();
    ClickOption(w, "Option2");
    EXPECT_FALSE(Text4->isVisible());
    ASSERT_EQ(List1->count(), 12);
    EXPECT_EQ(List1->indexAt(QPoint(2, 2)).row(), 0) << "the month list opens at January";
    List1->scrollToItem(List1->item(11));
    QTest::mouseClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, 11));
    QTest::mouseDClick(List1->viewport(), Qt::LeftButton, {}, RowCentre(List1, 11));
    dbListShow* show = w->ListShowWindow();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isVisible());
    EXPECT_EQ(show->windowTitle(), "Overview for December 2026");
    EXPECT_EQ(Lines(show->List()), QStringList{"16       2       4   X"});
    QTest::mouseClick(show->List()->viewport(), Qt::LeftButton, {}, RowCentre(show->List(), 0));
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
    EXPECT_EQ(f.state.Setup.DuelCount, 2);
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
    EXPECT_EQ(Lines(List1), (QStringList{"   1  1650 Adams                      1", "   2  1600 Brown                      2",
                                         "   3  1550 Dora                       4"}));
    EXPECT_EQ(Find<QLabel>(w, "Label8")->text(), "Rank  Rate Name                     Id");
    EXPECT_TRUE(List1->hasFocus());
    QTest::mouseClick(Find<QPushButton>(w, "Command6"), Qt::LeftButton);
    EXPECT_EQ(List1->item(0)->text(), "   12345    1 Adams                   1650");
    EXPECT_EQ(List1->currentRow(), 0);
    // The monospaced font keeps the columns.
    EXPECT_TRUE(QFontInfo(List1->font()).fixedPitch());
}
