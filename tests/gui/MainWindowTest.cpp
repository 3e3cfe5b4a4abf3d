/*
 * Starts the main window on scratch directories and checks what start-up, the menus, the Status
 * panel and exit do. Each test builds a Fixture, puts data files or scripted dialog answers into
 * it where needed, and only then creates dbh on its state and calls Startup. Messages are read
 * back from the fixture's dialogs, and menu entries are found by object name, so those names are
 * part of what the tests rely on.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/ui/StatusWindow.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
// Writes the three files of a complete directory, so that Startup has nothing to ask. Ids run from
// 1, and ratstat.kvl gets 13 lines for each player: 3 players make 39 lines.
void PrepareDirectory(Fixture& f, int players) {
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    std::string p, s;
    for (int i = 1; i <= players; ++i) {
        p += std::to_string(i) + ",\"P" + std::to_string(i) + "\",\"\",999999,1600,1600,0,0,0,0,0,\r\n";
        for (int k = 0; k < 13; ++k) s += "1600\r\n";
    }
    f.tmp.Put("player.kvl", p);
    f.tmp.Put("ratstat.kvl", s);
}

// Pairs each entry's object name with its caption in menu order, so that one comparison catches a
// renamed, moved or missing entry. Separators are skipped and do not count.
QStringList MenuTexts(QMenu* m) {
    QStringList r;
    for (QAction* a : m->actions())
        if (!a->isSeparator()) r << a->objectName() + "=" + a->text();
    return r;
}
}  // namespace

TEST(MainWindow, OpensOnAPreparedDirectoryWithMenusAndStatus) {
    Fixture f;
    PrepareDirectory(f, 3);
    dbh w(f.state);
    ASSERT_EQ(w.Startup(), StartupOutcome::Running);
    EXPECT_TRUE(f.dialogs.shown.empty()) << "no question on a complete directory";
    // Only the start of the title is compared; what follows the 50 blanks is left open.
    EXPECT_TRUE(w.windowTitle().startsWith(QString("Dorkat Ranking System 1.22") + QString(50, ' ')));

    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) menus << a->menu()->objectName() + "=" + a->text();
    EXPECT_EQ(menus, (QStringList{"dbfile=&File", "mnuman=&Edit", "mnuratings=Perf&orm", "mnuview=&View",
                                  "mnupr=&Print", "mnurm=Re&adMe"}));
    auto menu = [&](const char* name) { return w.menuBar()->findChild<QMenu*>(name); };
    EXPECT_EQ(MenuTexts(menu("dbfile")), (QStringList{"mnusetup=&Setup", "mnurestore=&Restore Points",
                                                      "mnuexport=Export &Lists", "mnuexit=E&xit"}));
    EXPECT_EQ(MenuTexts(menu("mnuman")),
              (QStringList{"mnuplay=&Players", "mnukey=&Control Centre", "mnuutil=&Utilities",
                           "mnutour=&Swiss Tournament", "mnucopc=Copy to Clip&Board"}));
    EXPECT_EQ(MenuTexts(menu("mnuratings")),
              (QStringList{"mnucalc=&Calculate Ratings", "mnuquery=Rating &Query", "mnu_lt=&Small Tournament"}));
    EXPECT_EQ(
        MenuTexts(menu("mnuview")),
        (QStringList{"mnuv1=&Ranking List", "mnuv2=Master List by S&ys ID", "mnuv3=Master List by &Membership No",
                     "mnuv4=Master List by &Name", "mnuv5=Rating History by Sys &Id", "mnuv6=Ratig &History by Name"}));
    EXPECT_EQ(MenuTexts(menu("mnupr")),
              (QStringList{"dbprt_0=&Ranking List", "dbprt_1=Master List by S&ys ID",
                           "dbprt_2=Master List by &Membership No", "dbprt_3=Master List by &Name",
                           "mnu_prh=Rating History by Sys &Id", "mnu_prhn=Rating &History by Name"}));
    EXPECT_EQ(MenuTexts(menu("mnurm")).size(), 15);

    ASSERT_NE(w.StatusPanel(), nullptr);
    EXPECT_EQ(w.StatusPanel()->SummaryText(),
              "\n Ranking List:\n  Club List\n\n Players:\n  Maximum        1998\n  Active            3\n\n"
              " Rating:\n  Year           2026");
    // The panel shows at most the last 45 characters of the path: a path of 60 characters loses
    // its first 15, a shorter one is shown whole.
    EXPECT_EQ(w.StatusPanel()->DirectoryText().toStdString(),
              f.tmp.str().substr(f.tmp.str().size() > 45 ? f.tmp.str().size() - 45 : 0));
    EXPECT_EQ(w.StatusPanel()->windowTitle(), "Status");

    // Its close box hides it; the next refresh brings it back whole.
    auto* frame = qobject_cast<QMdiSubWindow*>(w.StatusPanel()->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->close();
    EXPECT_FALSE(w.StatusPanel()->isVisibleTo(&w));
    w.RefreshStatus();
    EXPECT_TRUE(w.StatusPanel()->isVisibleTo(&w));
}

TEST(MainWindow, GuardsOnAnEmptyDatabaseAndExitWritesNoStatistics) {
    Fixture f;
    f.state.DataLoaded = 0;
    dbh w(f.state);
    ASSERT_EQ(w.Startup(), StartupOutcome::Running);  // three creation prompts answered OK
    EXPECT_EQ(f.dialogs.shown.size(), 3u);
    // The creation prompts are dropped here, so LastText below can only return a message raised by
    // a menu entry.
    f.dialogs.shown.clear();
    w.findChild<QAction*>("mnukey")->trigger();
    EXPECT_EQ(f.dialogs.LastText(), "No players in database");
    w.findChild<QAction*>("mnucalc")->trigger();
    EXPECT_EQ(f.dialogs.LastText(), "Less than 2 players in database");
    w.findChild<QAction*>("mnu_lt")->trigger();
    EXPECT_EQ(f.dialogs.LastText(), "Less than 2 players in the database");
    // The count is taken after the guard messages; if it is still the same after the trigger, the
    // print entry opened no dialog.
    const size_t before = f.dialogs.shown.size();
    w.findChild<QAction*>("dbprt_0")->trigger();
    EXPECT_EQ(f.dialogs.shown.size(), before) << "print entries do nothing at all";
    w.ExitSequence();
    EXPECT_FALSE(f.tmp.Has("ratstat.kvl"));
}

TEST(MainWindow, RefusedSetupCreationEndsStartUp) {
    Fixture f;
    // The first prompt is answered with Cancel. Startup must then report Ended and leave no setup
    // file behind.
    f.dialogs.answers = {Answer::Cancel};
    dbh w(f.state);
    EXPECT_EQ(w.Startup(), StartupOutcome::Ended);
    EXPECT_FALSE(f.tmp.Has("rfast.kvl"));
}
