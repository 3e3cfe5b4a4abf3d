/*
 * Plays small tournaments through the selection window (dbLocal) and the management window
 * (dbLocal2), from picking players to storing results. The path is fixed: players are clicked in
 * List9, groups are made, then the match program is made, which opens the management window.
 * Results typed there go to files named after the tournament, and the selection window can load
 * these again. Events are processed after steps that swap windows, before the next window is
 * looked up. The remaining tests cover access keys and the scroll position of a long list.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "WidgetFinders.h"
#include "shell/ui/dbh.h"
#include "smalltournament/ui/dbLocal.h"
#include "smalltournament/ui/dbLocal2.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Player i is named P(10 + i) and rated 1500 + 10 * i, so player 8 is P18 with 1580. Expected
// texts show the name, while the stored files show the number.
void PrepareDirectory(Fixture& f, int players) {
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    std::string p, s;
    for (int i = 1; i <= players; ++i) {
        p += std::to_string(i) + ",\"P" + std::to_string(10 + i) + "\",\"\"," + std::to_string(10000 + i) + "," +
             std::to_string(1500 + 10 * i) + "," + std::to_string(1500 + 10 * i) + ",0,0,0,0,0,\r\n";
        // Thirteen rating lines belong to each player, so this file must grow along with the
        // player table.
        for (int k = 0; k < 13; ++k) s += "1600\r\n";
    }
    f.tmp.Put("player.kvl", p);
    f.tmp.Put("ratstat.kvl", s);
}

// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the list
// itself. The row must exist and be scrolled into view, or the click misses it.
void Click(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void Trigger(QWidget* w, const char* action) {
    auto* a = w->findChild<QAction*>(QString::fromLatin1(action));
    // ASSERT in a helper leaves only the helper. The calling test goes on, so callers check the
    // window they expect next.
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

// Selects all eight players, makes the groups and the match program of 2026-12-16.
dbLocal2* MakeTournament(dbh& main, Fixture& f) {
    Trigger(&main, "mnu_lt");
    auto* local = qobject_cast<dbLocal*>(main.FindChildWindow("dbLocal"));
    // Null stands for failure here, as ASSERT cannot be used in a function that returns a value.
    // The tests assert on the result.
    if (!local) return nullptr;
    for (int i = 0; i < 8; ++i) Click(Find<QListWidget>(local, "List9"), i);
    Trigger(local, "ltmnu_groups");
    // The answers must be in place before the action is triggered, as the dialogs come up while it
    // runs.
    f.dialogs.answers = {Answer::Ok, Answer::No};
    Trigger(local, "ltmnu_match");
    QApplication::processEvents();
    return qobject_cast<dbLocal2*>(main.FindChildWindow("dbLocal2"));
}

}  // namespace

TEST(SmallTournamentGui, SelectGroupMakeTheProgramEnterAResultAndComeBack) {
    Fixture f;
    PrepareDirectory(f, 8);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    // The window is shown so that the lists are laid out and the clicks on their rows have real
    // positions.
    main.show();
    Trigger(&main, "mnu_lt");
    auto* local = qobject_cast<dbLocal*>(main.FindChildWindow("dbLocal"));
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->windowTitle().toStdString(), LocalWindow::Caption);
    auto* list9 = Find<QListWidget>(local, "List9");
    ASSERT_EQ(list9->count(), 8);
    for (int i = 0; i < 8; ++i) Click(list9, i);
    EXPECT_EQ(Find<QLineEdit>(local, "Text1")->text(), "8");
    EXPECT_EQ(Lines(Find<QListWidget>(local, "List11")).size(), 8);
    Trigger(local, "ltmnu_groups");
    EXPECT_EQ(Lines(Find<QListWidget>(local, "List1")), (QStringList{"Group 1", "P18", "P15", "P13", "P11"}));

    // Making the match program takes two answers, Ok and then No, set before the trigger.
    f.dialogs.answers = {Answer::Ok, Answer::No};
    Trigger(local, "ltmnu_match");
    QApplication::processEvents();
    auto* manage = qobject_cast<dbLocal2*>(main.FindChildWindow("dbLocal2"));
    ASSERT_NE(manage, nullptr);
    auto* list1 = Find<QListWidget>(manage, "List1");
    // Two groups of four give 4 * 3 / 2 = 6 matches each, 12 in all. Row 6 below is therefore the
    // first match of the second group.
    ASSERT_EQ(list1->count(), 12);
    EXPECT_EQ(list1->item(0)->text().toStdString(), " -    1 1 P18 - P15");
    EXPECT_EQ(list1->item(6)->data(Qt::UserRole).toInt(), 203);

    // Typing into the result boxes and Enter.
    QTest::keyClicks(Find<QLineEdit>(manage, "Text1"), "1");
    QTest::keyClicks(Find<QLineEdit>(manage, "Text2"), "2");
    // Text2 passes the focus on after one digit. The second half of the condition allows for a
    // platform that never activates the window; keyClicks sends the keys to the named box in
    // either case.
    EXPECT_TRUE(Find<QLineEdit>(manage, "Text3")->hasFocus() || !QApplication::focusWidget());
    QTest::keyClicks(Find<QLineEdit>(manage, "Text3"), "1");
    Find<QPushButton>(manage, "Command1")->click();
    // The 1 in the first box picks the match, and the 2 and 1 in the others become its score 2-1.
    // The boxes are then emptied for the next result.
    EXPECT_EQ(list1->item(0)->text().toStdString(), "2-1   1 1 P18 - P15");
    EXPECT_EQ(Find<QLineEdit>(manage, "Text1")->text(), "");
    // The stored match is the player numbers 8 and 5 (P18 and P15), followed by the scores 2 and
    // 1.
    EXPECT_NE(f.tmp.Get("LT261216kamp").find("8\r\n5\r\n2\r\n1\r\n"), std::string::npos);

    Trigger(manage, "lt2mnu_stand");
    EXPECT_FALSE(Find<QLineEdit>(manage, "Text1")->isVisibleTo(manage));
    // With the one result 2-1, P18 has 2 of the 3 points played for, and 2 / 3 gives the 0.66667.
    EXPECT_EQ(list1->item(0)->text().toStdString(), "1    8 P18                      2 0.66667 1.000");

    // Leaving the management window brings the selection window back.
    Find<QPushButton>(manage, "Command2")->click();
    QApplication::processEvents();
    EXPECT_EQ(main.FindChildWindow("dbLocal2"), nullptr);
    // Looked up anew, as the pointer from before the match program may no longer point to a living
    // window.
    auto* again = qobject_cast<dbLocal*>(main.FindChildWindow("dbLocal"));
    ASSERT_NE(again, nullptr);

    // The stored tournament loads with its result.
    Trigger(again, "ltmnu_load");
    auto* list10 = Find<QListWidget>(again, "List10");
    // A tournament is stored in several files, fast, grup and kamp among them, but is listed once,
    // by the part of the name they share.
    ASSERT_EQ(Lines(list10), QStringList{"LT261216"});
    Click(list10, 0);
    QApplication::processEvents();
    auto* loaded = qobject_cast<dbLocal2*>(main.FindChildWindow("dbLocal2"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Find<QListWidget>(loaded, "List1")->item(0)->text().toStdString(), "2-1   1 1 P18 - P15");
    Trigger(loaded, "lt2mnu_ex");
    QApplication::processEvents();
}

// Both tournaments have the same players and program, so only the results tell them apart. A
// result written under the wrong name would show up in the file comparison below.
TEST(SmallTournamentGui, LoadingAnotherTournamentIntoAnOpenManagementWindowShowsAndStoresThatOne) {
    Fixture f;
    PrepareDirectory(f, 8);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.show();
    dbLocal2* manage = MakeTournament(main, f);
    ASSERT_NE(manage, nullptr);
    // A second tournament with the same tables and no result yet.
    for (const char* kind : {"fast", "grup", "kamp"})
        f.tmp.Put(std::string("LT980315") + kind, f.tmp.Get(std::string("LT261216") + kind));
    QTest::keyClicks(Find<QLineEdit>(manage, "Text1"), "1");
    QTest::keyClicks(Find<QLineEdit>(manage, "Text2"), "2");
    QTest::keyClicks(Find<QLineEdit>(manage, "Text3"), "1");
    Find<QPushButton>(manage, "Command1")->click();
    // Kept after the 2-1 is stored, so that a later write to this file can be noticed.
    const std::string first = f.tmp.Get("LT261216kamp");

    // The selection window again from the main menu, the second tournament loaded.
    Trigger(&main, "mnu_lt");
    auto* local = qobject_cast<dbLocal*>(main.FindChildWindow("dbLocal"));
    ASSERT_NE(local, nullptr);
    Trigger(local, "ltmnu_load");
    auto* list10 = Find<QListWidget>(local, "List10");
    ASSERT_EQ(Lines(list10), (QStringList{"LT261216", "LT980315"}));
    // Row 1 is LT980315, the copy made before a result was entered. Its first match must therefore
    // show no score, although the window last showed 2-1.
    Click(list10, 1);
    QApplication::processEvents();
    ASSERT_EQ(main.FindChildWindow("dbLocal2"), manage) << "the one management window";
    // Asks the window's core and not Qt, so the check does not depend on the platform giving the
    // window real focus.
    EXPECT_EQ(manage->Core().Form().focus, Local2Form::Focus::Text1);
    auto* list1 = Find<QListWidget>(manage, "List1");
    EXPECT_EQ(list1->item(0)->text().toStdString(), " -    1 1 P18 - P15");

    QTest::keyClicks(Find<QLineEdit>(manage, "Text1"), "1");
    QTest::keyClicks(Find<QLineEdit>(manage, "Text2"), "0");
    QTest::keyClicks(Find<QLineEdit>(manage, "Text3"), "2");
    Find<QPushButton>(manage, "Command1")->click();
    EXPECT_EQ(list1->item(0)->text().toStdString(), "0-2   1 1 P18 - P15");
    EXPECT_EQ(f.tmp.Get("LT261216kamp"), first) << "the first tournament is left as it was";
    // Players 8 and 5 again, now with the scores 0 and 2, in the second tournament's own file.
    EXPECT_NE(f.tmp.Get("LT980315kamp").find("8\r\n5\r\n0\r\n2\r\n"), std::string::npos);

    // What is typed stays when the user comes back from another window.
    QTest::keyClicks(Find<QLineEdit>(manage, "Text1"), "3");
    Trigger(&main, "rmdb_5");
    // Makes sure another window really took over. Without that, activating the management window
    // again would prove nothing.
    ASSERT_NE(main.WorkArea()->activeSubWindow(), manage->Frame());
    main.WorkArea()->setActiveSubWindow(manage->Frame());
    QApplication::processEvents();
    EXPECT_EQ(Find<QLineEdit>(manage, "Text1")->text(), "3");
    Trigger(manage, "lt2mnu_ex");
    QApplication::processEvents();
}

// The window's own menus answer their access keys, not the main window's
// entries of the same letters.
TEST(SmallTournamentGui, AccessKeysOpenTheWindowsOwnMenus) {
    Fixture f;
    PrepareDirectory(f, 8);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.show();
    QApplication::setActiveWindow(&main);
    dbLocal2* manage = MakeTournament(main, f);
    ASSERT_NE(manage, nullptr);
    // Only the first pair spells out its type; the other two are converted to it.
    for (const auto& [key, title] : {std::pair{Qt::Key_F, "&File"}, {Qt::Key_P, "&Perform"}, {Qt::Key_D, "&Display"}}) {
        QTest::keyClick(Find<QLineEdit>(manage, "Text1"), key, Qt::AltModifier);
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << title;
        EXPECT_EQ(menu->title(), title);
        // The menu's parent is the menu bar, and the bar's parent is the window. This tells the
        // window's own menu from one of the same title in the main window.
        EXPECT_EQ(menu->parentWidget() ? menu->parentWidget()->parentWidget() : nullptr, manage) << title;
        // An open popup takes the keyboard, so it has to go before the next access key is tried.
        menu->close();
        QApplication::processEvents();
    }
    // &Perform and &Print share their letter: pressed again, it goes on to &Print.
    QTest::keyClick(Find<QLineEdit>(manage, "Text1"), Qt::Key_P, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // The second press goes to the open popup, as this is where a user's keys would arrive. The
    // active popup is then fetched again, since a different menu should be open.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P, Qt::AltModifier);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&Print");
    menu->close();
    Trigger(manage, "lt2mnu_ex");
    QApplication::processEvents();
}

// Picking players far down a long list leaves the list where it is, and the
// selection window's ReadMe answers its access key.
TEST(SmallTournamentGui, PickingDownALongListKeepsItsPlace) {
    Fixture f;
    PrepareDirectory(f, 40);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.show();
    QApplication::setActiveWindow(&main);
    Trigger(&main, "mnu_lt");
    auto* local = qobject_cast<dbLocal*>(main.FindChildWindow("dbLocal"));
    ASSERT_NE(local, nullptr);
    auto* list9 = Find<QListWidget>(local, "List9");
    ASSERT_EQ(list9->count(), 40);
    list9->scrollToBottom();
    const int bottom = list9->verticalScrollBar()->value();
    // Guards the test itself: if all 40 rows fitted, the scroll value would be 0 both before and
    // after, and the last check could not fail.
    ASSERT_GT(bottom, 0);
    // Rows 38 and 37 lie near the end of rows 0 to 39, so they are in view after the scroll and
    // can be clicked. A list refilled on a pick without restoring its position would jump away
    // from here.
    Click(list9, 38);
    Click(list9, 37);
    EXPECT_EQ(Find<QLineEdit>(local, "Text1")->text(), "2");
    EXPECT_EQ(list9->verticalScrollBar()->value(), bottom);

    QTest::keyClick(list9, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(f.dialogs.LastText(), LocalWindow::ReadMeText());
}
