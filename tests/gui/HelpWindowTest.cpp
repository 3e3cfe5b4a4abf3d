/*
 * Checks that the ReadMe menu opens a single guide window, scrolls it to the chosen chapter and
 * fits it into the work area. Expected rows are looked up in a guide built by the test itself, so
 * they move along with the text. The first test is one continuous session: the same window is
 * scrolled, copied from, closed and opened again, and each step relies on the one before. Pending
 * events are processed after a change of size or visibility, before anything is measured.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "help/UserGuide.h"
#include "help/ui/Help.h"
#include "lists/ClipboardText.h"
#include "platform/qt/QtText.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
QList<Help*> OpenHelp(dbh& w) {
    QList<Help*> r;
    // The work area may hold windows of other kinds; qobject_cast gives null for those and they
    // are passed over.
    for (QMdiSubWindow* sub : w.WorkArea()->subWindowList())
        if (auto* h = qobject_cast<Help*>(sub->widget())) r << h;
    return r;
}

int TitleLine(const std::vector<std::string>& guide, const std::string& title) {
    // The whole line must match, 50 spaces and then the title, so a mention of the chapter in
    // running text is not taken for its heading. The result is -1 if there is none.
    for (size_t i = 0; i < guide.size(); ++i)
        if (guide[i] == std::string(50, ' ') + title) return static_cast<int>(i);
    return -1;
}
}  // namespace

TEST(HelpWindow, ReadMeEntriesOpenOneGuideAtTheirChaptersAndItsLinesCopy) {
    // The guide needs no players: the ReadMe menu works on a new database.
    Fixture f;
    f.DefaultSetup();
    dbh w(f.state);
    f.dialogs.answers = {Answer::Ok, Answer::Ok};  // create the player and statistics files
    ASSERT_EQ(w.Startup(), StartupOutcome::Running);
    w.resize(1200, 900);
    // Lets the resize and its layout take effect; the top line checked below depends on the list's
    // real height.
    QApplication::processEvents();

    const std::vector<std::string> guide = BuildGuide();
    w.findChild<QAction*>("rmdb_7")->trigger();
    QList<Help*> open = OpenHelp(w);
    ASSERT_EQ(open.size(), 1);
    Help* h = open[0];
    auto* sub = qobject_cast<QMdiSubWindow*>(h->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(h->windowTitle(), "ReadMe");
    EXPECT_EQ(h->List1->selectionMode(), QAbstractItemView::ExtendedSelection);
    ASSERT_EQ(h->List1->model()->rowCount(), static_cast<int>(guide.size()));
    const int control = TitleLine(guide, "6. Control Centre");
    EXPECT_EQ(h->List1->currentIndex().row(), control);
    EXPECT_EQ(h->List1->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(h->TopIndex(), control) << "the chapter's title is the top line";
    EXPECT_EQ(w.WorkArea()->activeSubWindow(), sub);

    // Another entry scrolls the same list; the guide is not built again.
    w.findChild<QAction*>("rmdb_5")->trigger();
    EXPECT_EQ(OpenHelp(w).size(), 1);
    EXPECT_EQ(h->List1->currentIndex().row(), TitleLine(guide, "4. Setup"));
    // Builds still being 1 shows that the second entry only moved the position in the lines
    // already there.
    EXPECT_EQ(h->Core().Builds(), 1);

    // Lines selected in the guide go to the clipboard like any list's.
    h->List1->setFocus();
    // ClearAndSelect drops the chapter row selected by the menu. The range includes both ends, so
    // control + 2 to control + 4 gives three lines.
    h->List1->selectionModel()->select(
        QItemSelection(h->List1->model()->index(control + 2, 0), h->List1->model()->index(control + 4, 0)),
        QItemSelectionModel::ClearAndSelect);
    w.findChild<QAction*>("mnucopc")->trigger();
    EXPECT_EQ(f.dialogs.LastText(), ClipLinesCopied);
    const auto line = [&](int i) { return ToQt(guide[static_cast<size_t>(i)]); };
    // A line break stands before each copied line, the first included, and none follows the last.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "\r\n" + line(control + 2) + "\r\n" + line(control + 3) + "\r\n" + line(control + 4));

    // Closed, the window keeps its guide and comes back at the next entry.
    sub->close();
    QApplication::processEvents();
    EXPECT_FALSE(sub->isVisible());
    w.findChild<QAction*>("rmdb_21")->trigger();
    ASSERT_EQ(OpenHelp(w).size(), 1);
    EXPECT_EQ(OpenHelp(w)[0], h);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(h->isVisible()) << "the close box hid the window inside the frame too";
    EXPECT_EQ(h->Core().Builds(), 1);
    EXPECT_EQ(h->List1->currentIndex().row(), TitleLine(guide, "15. Program Design"));

    // A separator's index, and the first chapter, open at the top.
    h->rmdb_Click(4);
    // The list stood at chapter 15 before this call, so row 0 shows that it really moved to the
    // top.
    EXPECT_EQ(h->List1->currentIndex().row(), 0);
    EXPECT_EQ(h->TopIndex(), 0);
}

TEST(HelpWindow, OpensInsideTheWorkAreaAndTheListFollowsTheWindowHeight) {
    Fixture f;
    f.DefaultSetup();
    dbh w(f.state);
    f.dialogs.answers = {Answer::Ok, Answer::Ok};
    ASSERT_EQ(w.Startup(), StartupOutcome::Running);
    w.resize(1400, 1000);
    QApplication::processEvents();

    w.findChild<QAction*>("rmdb_0")->trigger();
    // value(0) gives null for an empty list where indexing would fail, and the assertion after it
    // reports that.
    Help* h = OpenHelp(w).value(0);
    ASSERT_NE(h, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(h->parentWidget());
    const QRect area = w.WorkArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(sub->geometry())) << "wholly inside the work area";
    // Halving an odd remainder drops half a pixel, so a difference of one is allowed.
    EXPECT_LE(std::abs(sub->x() - (area.width() - sub->width()) / 2), 1) << "centred across it";
    // The height is the wanted size cut to the work area. The width is only a lower bound, because
    // the window may be wider to hold a full text line.
    EXPECT_EQ(sub->height(), std::min(Twips(5970), area.height()));
    EXPECT_GE(sub->width(), std::min(Twips(7350), area.width()));
    // GuideLineWidth letters M stand for the longest body line; M is as wide as a character gets
    // in ordinary fonts, so real lines need no more room.
    const int longest = h->List1->fontMetrics().horizontalAdvance(QString(GuideLineWidth, 'M'));
    EXPECT_LE(longest, h->List1->viewport()->width()) << "a body line fits without scrolling sideways";
    const QString title = QString::fromStdString(h->Core().Lines().front()).trimmed();
    ASSERT_EQ(title, "1. Ranking Database Introduction");
    const int titleLine = h->List1->fontMetrics().horizontalAdvance(QString(GuideTitleIndent, ' ') + title);
    EXPECT_LE(titleLine, h->List1->viewport()->width()) << "a chapter title shows whole";
    // The rules of hyphens are cut where the text ends: no "...", no sideways scrolling.
    EXPECT_EQ(h->List1->textElideMode(), Qt::ElideNone);
    EXPECT_FALSE(h->List1->horizontalScrollBar()->isVisible());

    sub->resize(Twips(7350), Twips(5000));
    QApplication::processEvents();
    // The list takes the window's height less Twips(600), but never more than the height of the
    // form it sits in.
    EXPECT_EQ(h->List1->height(), std::min(Twips(5000) - Twips(600), h->height()));
    EXPECT_EQ(h->List1->width(), h->width());

    const int before = h->List1->height();
    sub->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(h->List1->height(), before) << "maximised, the list keeps its height";
}
