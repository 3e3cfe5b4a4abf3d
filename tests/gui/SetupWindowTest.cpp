/*
 * Drives the setup window through the real main window, with key clicks and button presses, and
 * checks both the screen and the stored files. A fixture's directory is filled first, because
 * startup has to find the setup and player files there. The window is then opened through its menu
 * action, edited, saved, and compared with the text of rfast.kvl. Dialog answers are scripted
 * before the click that asks for them. The tests also cover other open windows that share the same
 * state.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "QtPrint.h"
#include "shell/ui/StatusWindow.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
// The first record holds the first rating before the year, while the boxes show the year in Text2
// and the first rating in Text3. The 0 has no box of its own, so a save has to carry it through.
const std::string kSetup = "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n";
const std::string kNew =
    "1,\"New1\",\"\",999999,1600,1600,0,0,0,0,0,\r\n2,\"New2\",\"\",999999,1600,1600,0,0,0,0,0,\r\n";
// One player against the two in kNew, so the row count alone tells which table is loaded.
const std::string kOld = "1,\"Old1\",\"\",999999,1600,1600,0,0,0,0,0,\r\n";

void Prepare(Fixture& f) {
    f.tmp.Put("rfast.kvl", kSetup);
    f.tmp.Put("player.kvl", kNew);
    std::string s;
    // Thirteen rating lines for each of the two players in kNew, 26 in all.
    for (int i = 0; i < 13 * 2; ++i) s += "1600\r\n";
    f.tmp.Put("ratstat.kvl", s);
}

QLineEdit* Box(QWidget* w, int i) { return w->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i)); }

// Clears the box and then types key by key, so the box reacts as it does to a user; setText would
// not emit textEdited.
void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
}  // namespace

TEST(SetupWindowGui, RefusesThenSavesAndCancelRefreshesStatus) {
    Fixture f;
    Prepare(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    // QApplication::focusWidget reports only on the active window, so the focus check below needs
    // this.
    QApplication::setActiveWindow(&main);
    main.findChild<QAction*>("mnusetup")->trigger();
    QWidget* w = main.FindChildWindow("dbSetup");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Ranking System Setup ");
    EXPECT_EQ(QApplication::focusWidget(), Box(w, 1)) << "the first box has the focus";
    QStringList labels;
    for (QLabel* l : w->findChild<QWidget*>("Pic1")->findChildren<QLabel*>()) labels << l->text();
    EXPECT_EQ(labels, (QStringList{"Name of ranking list", "Rating Year", "Default First Rating",
                                   "Win Expectancy Factor", "Rating Group 1 Limit", "Rating Group 2 Limit",
                                   "Adjust Constant 1", "Adjust Constant 2", "Adjust Constant 3"}));
    QStringList texts;
    for (int i = 1; i <= 9; ++i) texts << Box(w, i)->text();
    EXPECT_EQ(texts, (QStringList{"Club List", "2026", "1600", "400", "2099", "2399", "32", "24", "16"}));
    EXPECT_EQ(Box(w, 1)->maxLength(), 30);
    EXPECT_EQ(Box(w, 7)->maxLength(), 2);

    // 1399 is one below the lowest rating accepted. After the refusal the box is back at the
    // stored 1600.
    Type(Box(w, 3), "1399");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(f.dialogs.LastText(),
              "The rating adjustment algorithm does not\rsupport a default startrating below 1400");
    EXPECT_EQ(Box(w, 3)->text(), "1600");

    Type(Box(w, 1), "Town Ranking");
    Type(Box(w, 3), "1550");
    QTest::keyClick(Box(w, 3), Qt::Key_Return);
    EXPECT_EQ(f.dialogs.LastText(), "The setup values visible successfully saved");
    EXPECT_EQ(f.tmp.Get("rfast.kvl"), "\"Town Ranking\",1550,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    ASSERT_NE(main.FindChildWindow("dbSetup"), nullptr) << "stays open";

    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    // No event loop runs here, so pending deleteLater deletions are carried out by hand before the
    // window is required to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.FindChildWindow("dbSetup"), nullptr);
    EXPECT_TRUE(main.StatusPanel()->SummaryText().contains("Town Ranking"));
}

TEST(SetupWindowGui, RollBackWithThePlayerWindowOpen) {
    Fixture f;
    Prepare(f);
    // The file of the year before must exist: the roll-back makes it player.kvl again, and the
    // name with the year disappears.
    f.tmp.Put("player2025.kvl", kOld);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.findChild<QAction*>("mnuplay")->trigger();
    main.findChild<QAction*>("mnusetup")->trigger();
    QWidget* w = main.FindChildWindow("dbSetup");
    ASSERT_NE(w, nullptr);
    Type(Box(w, 2), "2025");
    f.dialogs.answers = {Answer::Yes};
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(f.dialogs.shown.at(1).text, "Change back of rating year successfully implemented");
    EXPECT_EQ(f.tmp.Get("player.kvl"), kOld);
    EXPECT_FALSE(f.tmp.Has("player2025.kvl"));

    auto* list = main.FindChildWindow("dbPlayer")->findChild<QListWidget*>("List1");
    // Asserted before item(0) is read, as an empty list would give a null item.
    ASSERT_EQ(list->count(), 1) << "the open player window shows the restored table";
    EXPECT_TRUE(list->item(0)->text().contains("Old1"));

    main.ExitSequence();  // the player window writes the file as it closes
    // Checked a second time because a player window still holding the two new players would
    // overwrite the restored file on closing.
    EXPECT_EQ(f.tmp.Get("player.kvl"), kOld);
}

// A conversion or a restore made elsewhere while the window is open: the
// boxes show the new record, so that Save never writes the old year back.
// Typing is kept while the record stays as it was.
TEST(SetupWindowGui, FollowsARecordChangedElsewhere) {
    Fixture f;
    Prepare(f);
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    main.findChild<QAction*>("mnusetup")->trigger();
    QWidget* w = main.FindChildWindow("dbSetup");
    ASSERT_NE(w, nullptr);
    Type(Box(w, 1), "Typed");
    main.PlayerTableChanged();  // players added elsewhere
    EXPECT_EQ(Box(w, 1)->text(), "Typed");

    f.state.Setup.RatingYear = 2025;  // a restore of last year's files
    main.PlayerTableChanged();
    EXPECT_EQ(Box(w, 2)->text(), "2025");
    // The typed name is dropped too: a changed record refills the other boxes, not just the year.
    EXPECT_EQ(Box(w, 1)->text(), "Club List");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(f.dialogs.LastText(), "The setup values visible successfully saved");
    // The first 28 characters reach just past 400 to the carriage return: 11 for the quoted name,
    // 5 each for the rating and the year, 2 for the 0, 4 for 400 and 1 for the return.
    EXPECT_EQ(f.tmp.Get("rfast.kvl").substr(0, 28), "\"Club List\",1600,2025,0,400\r") << "no roll-back asked";
}
