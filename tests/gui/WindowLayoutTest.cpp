// Every task window opened on a 1280x800 screen with the data at its
// limits: it lies inside the work area, its visible controls lie inside it
// and on top of none of their siblings, and their texts fit them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "WidgetFinders.h"
#include "controlcentre/ui/dbListShow.h"
#include "controlcentre/ui/dbRating.h"
#include "gui/ui/Widgets.h"
#include "platform/DataDir.h"
#include "platform/qt/QtText.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// The two highest numbers, 1998 and 1997, are the ones typed into the windows later, so this value
// and those texts belong together.
constexpr int kPlayers = 1998;

// The data at its limits: a full table of 23-character names with 8-digit
// membership numbers and four-digit ratings, a 30-character list name,
// results in every month, in a directory with a long path.
struct LimitsFixture {
    // The members depend on this order: each is built from those above it, and state, which is
    // given the others, comes last and is destroyed first.
    TempDir tmp;
    std::string path;
    FsDataDir dir;
    ScriptedDialogs dialogs;
    FixedClock clock{Date{2026, 12, 16}};
    ScriptedRandom random;
    RecordingPrinter printer;
    AppState state;

    // Static because it runs while the members are still being built. It creates the directories,
    // so the path exists before dir is built on it.
    static std::string LongPath(const TempDir& t) {
        auto p = std::filesystem::path(t.str()) / "Ranking Database of the Club" / "Rating year twenty-six";
        std::filesystem::create_directories(p);
        return p.string();
    }
    // The state is built before any file is written. The files are in place only when the
    // constructor ends, so a test calls Startup after that.
    LimitsFixture() : path(LongPath(tmp)), dir(path), state(dir, dialogs, clock, random, printer) {
        auto put = [this](const std::string& name, const std::string& bytes) { dir.Write(name, bytes); };
        put("rfast.kvl",
            "\"Copenhagen Games Club Rankings\",1600,2026,123456,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
        std::string players, stats;
        for (int id = 1; id <= kPlayers; ++id) {
            char name[32];
            std::snprintf(name, sizeof name, "Wadsworth-Mortensen %04d", id);
            std::string n(name);
            // The format gives 19 letters and a hyphen together, a space and four digits, 24
            // characters in all. Taking out the space at index 19 leaves 23: player 7 becomes
            // Wadsworth-Mortensen0007.
            n.erase(19, 1);  // 23 characters
            // Ratings run from 2000 to 2998 and so keep four digits. Player 1997 gets 2998, as
            // 1997 % 999 is 998, and player 1998 gets 2000.
            const int rating = 2000 + id % 999;
            // Subtracting the number keeps the membership numbers distinct and at eight digits,
            // from 99998999 down to 99997002.
            players += std::to_string(id) + ",\"" + n + "\",\"MMMMMMMM\"," + std::to_string(99999000 - id) + "," +
                       std::to_string(rating) + "," + std::to_string(rating) + ",0,0,12,0,0,\r\n";
            for (int m = 0; m < 13; ++m) stats += std::to_string(rating) + "\r\n";
        }
        put("player.kvl", players);
        put("ratstat.kvl", stats);
        for (int month = 1; month <= 12; ++month) {
            char file[16];
            std::snprintf(file, sizeof file, "RS2026%02d.DAT", month);
            put(file, "\"202612" + std::string(month < 10 ? "0" : "") + "\",\"1998\",\"1997\",\" \"\r\n");
        }
    }
};

// Removes the marks of access keys, which take no room on a button. "&File" becomes "File", and "A
// && B" becomes "A & B", as Qt shows it.
QString Plain(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The findings for one window: controls outside their parent, visible
// siblings on top of each other, texts wider than their controls.
QStringList Check(QWidget* window) {
    QStringList out;
    const QString at = window->objectName() + QStringLiteral(": ");
    // Judged relative to the window, so a control hidden along with its parent is left out.
    // Widgets that are windows of their own, such as menus, have no place in the layout.
    auto visible = [window](QWidget* w) { return w->isVisibleTo(window) && !w->isWindow(); };
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    // findChildren does not return the window itself, whose direct children need the same check.
    parents << window;
    for (QWidget* parent : parents) {
        if (!visible(parent) && parent != window) continue;
        // Qt lays out the inner parts of these itself, so their direct children are not compared.
        // The scroll area as a whole is still checked among its own siblings.
        if (qobject_cast<QAbstractScrollArea*>(parent) || parent->inherits("QAbstractScrollArea") ||
            parent->inherits("QScrollBar") || parent->inherits("QHeaderView"))
            continue;
        QList<QWidget*> kids;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && visible(w) && !w->objectName().startsWith("qt_")) kids << w;
        // Each pair is compared once. Both rectangles are in the parent's coordinates, and
        // controls that only touch are no finding: two of width 10 at x = 0 and x = 10 share no
        // pixel.
        for (int i = 0; i < kids.size(); ++i) {
            if (!parent->rect().contains(kids[i]->geometry()))
                out << at + kids[i]->objectName() + QStringLiteral(" outside ") + parent->objectName();
            for (int j = i + 1; j < kids.size(); ++j)
                if (kids[i]->geometry().intersects(kids[j]->geometry()))
                    out << at + kids[i]->objectName() + QStringLiteral(" overlaps ") + kids[j]->objectName();
        }
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!visible(l) || l->text().isEmpty()) continue;
        // A wrapped text needs the height of all its lines.
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height())
                out << at + l->objectName() + QStringLiteral(" cuts the foot of \"%1\"").arg(l->text());
            continue;
        }
        const QFontMetrics fm(l->font());
        // An indent of -1 is Qt's value for "not set" and must not widen the room. A contents
        // width of 200 with indent -1 and margin 3 leaves 200 - 0 - 6 = 194.
        const int room = l->contentsRect().width() - 2 * std::max(0, l->indent()) - 2 * l->margin();
        // horizontalAdvance measures a single line, so a text with line breaks is measured piece
        // by piece.
        for (const QString& line : l->text().split('\n'))
            if (fm.horizontalAdvance(line) > room)
                out << at + l->objectName() + QStringLiteral(" cuts \"%1\"").arg(line);
    }
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // The edit inside a spin box is laid out by the spin box, so it is passed over.
        if (!visible(box) || box->text().isEmpty() || box->parentWidget()->inherits("QAbstractSpinBox")) continue;
        // The frame on each side and the box's own margin of two pixels.
        const int room = box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
        if (QFontMetrics(box->font()).horizontalAdvance(box->text()) > room)
            out << at + box->objectName() + QStringLiteral(" cuts \"%1\"").arg(box->text());
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // A WrapButton breaks its text over several lines, so measuring it as one line would give
        // false findings.
        if (!visible(b) || dynamic_cast<WrapButton*>(b) || b->text().isEmpty()) continue;
        const bool box = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
        // Radio buttons and check boxes also need room for their indicator, which sizeHint
        // includes. Other buttons need the text and 6 pixels more, so a text of 80 needs a width
        // of 86.
        const int need = box ? b->sizeHint().width() : QFontMetrics(b->font()).horizontalAdvance(Plain(b->text())) + 6;
        if (need > b->width()) out << at + b->objectName() + QStringLiteral(" cuts \"%1\"").arg(b->text());
    }
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        if (!visible(list)) continue;
        const QFontMetrics fm(list->font());
        // Measured against the viewport, which leaves out the frame and a visible scroll bar. One
        // finding per list is enough, as long lists would otherwise flood the report.
        for (int r = 0; r < list->count(); ++r)
            if (fm.horizontalAdvance(list->item(r)->text()) > list->viewport()->width()) {
                out << at + list->objectName() + QStringLiteral(" cuts \"%1\"").arg(list->item(r)->text());
                break;
            }
    }
    for (QListView* list : window->findChildren<QListView*>()) {
        // A QListWidget is a QListView too, but has a model of its own. The cast gives null for
        // it, so the lists handled above are not measured twice.
        auto* model = qobject_cast<QStringListModel*>(list->model());
        if (!visible(list) || !model) continue;
        const QFontMetrics fm(list->font());
        // A rule of hyphens may be cut at the edge, never shortened to "...".
        const auto rule = [list](const QString& line) {
            // The whole line must be hyphens: "-----" passes, while "--- May" is measured like
            // other text.
            return list->textElideMode() == Qt::ElideNone && !line.isEmpty() && line.count('-') == line.size();
        };
        for (const QString& line : model->stringList())
            if (!rule(line) && fm.horizontalAdvance(line) > list->viewport()->width()) {
                out << at + list->objectName() + QStringLiteral(" cuts \"%1\"").arg(line);
                break;
            }
    }
    for (QTableView* grid : window->findChildren<QTableView*>()) {
        if (!visible(grid)) continue;
        const QFontMetrics fm(grid->font());
        int total = 0;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            // Added before the rows are read, because the break below leaves only the row loop.
            // The total still covers all columns.
            total += grid->columnWidth(c);
            for (int r = 0; r < grid->model()->rowCount(); ++r) {
                const QString text = grid->model()->index(r, c).data().toString();
                if (fm.horizontalAdvance(text) + 6 > grid->columnWidth(c)) {
                    out << at + grid->objectName() + QStringLiteral(" column %1 cuts \"%2\"").arg(c).arg(text);
                    break;
                }
            }
        }
        if (total > grid->viewport()->width())
            out << at + grid->objectName() + QStringLiteral(" columns need a scroll bar");
    }
    return out;
}

// Every open window lies inside the work area.
QStringList Placement(dbh& main) {
    QStringList out;
    // Subwindow positions are relative to the viewport of the work area, so that is the rectangle
    // to compare with.
    const QRect room = main.WorkArea()->viewport()->rect();
    for (QMdiSubWindow* sub : main.WorkArea()->subWindowList())
        if (sub->isVisible() && !room.contains(sub->geometry()))
            out << sub->widget()->objectName() + QStringLiteral(" lies outside the work area");
    return out;
}

}  // namespace

// Collects findings from window after window and judges them once at the end, so a single run
// reports all the layout faults it meets.
TEST(WindowLayout, EveryWindowReadableWhereItOpens) {
    LimitsFixture f;
    dbh main(f.state);
    ASSERT_EQ(main.Startup(), StartupOutcome::Running);
    // Sized before the task windows are opened, as the placement checks depend on the room they
    // find.
    main.setGeometry(0, 0, 1280, 800);
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    // Stops here if the table did not load in full; with short or empty lists the width checks
    // would pass without testing the limits.
    ASSERT_EQ(f.state.Players.PlayerCount, kPlayers);

    QStringList findings = Placement(main);
    // Opens a window by its menu action and adds its findings. A missing window fails the test but
    // returns null instead of stopping, so the windows after it are still checked. Earlier windows
    // stay open, and Placement looks at them again each time.
    auto open = [&](const char* action, const char* window) -> QWidget* {
        main.findChild<QAction*>(action)->trigger();
        QApplication::processEvents();
        QWidget* w = main.FindChildWindow(QString::fromLatin1(window));
        EXPECT_NE(w, nullptr) << window;
        if (!w) return nullptr;
        findings << Placement(main) << Check(w);
        return w;
    };
    // The status window is already there after startup, so it is checked without an action.
    findings << Check(main.FindChildWindow("Status"));
    open("mnusetup", "dbSetup");
    open("mnuplay", "dbPlayer");
    QWidget* cc = open("mnukey", "dbRating");
    if (cc) {
        // Keyboard entry with both players chosen, then the Result Overview
        // with its list window.
        Find<QRadioButton>(cc, "Option5")->click();
        QTest::keyClicks(Find<QLineEdit>(cc, "Text4"), "1998");
        QTest::keyClicks(Find<QLineEdit>(cc, "Text5"), "1997");
        findings << Check(cc);
        Find<QRadioButton>(cc, "Option2")->click();
        auto* months = Find<QListWidget>(cc, "List1");
        // Rows count from 0, so this is the twelfth entry.
        months->setCurrentRow(11);
        Find<QPushButton>(cc, "Command1")->click();
        QApplication::processEvents();
        findings << Check(cc) << Placement(main);
        // The cast relies on the object name dbRating having found that window. The list window is
        // checked only if it exists.
        if (QWidget* listShow = static_cast<dbRating*>(cc)->ListShowWindow()) {
            findings << Check(listShow);
            // The list window covers none of the Control Centre's controls.
            const QRect shown = qobject_cast<QMdiSubWindow*>(listShow->parentWidget())->geometry();
            for (QWidget* control : cc->findChildren<QWidget*>()) {
                // Only direct children of the window are compared; controls nested deeper lie
                // within these.
                if (!control->isVisibleTo(cc) || control->parentWidget() != cc) continue;
                // Moves the control into the coordinates of the work area's viewport, which the
                // list window's geometry already uses. A control at (10, 20) in a window whose
                // origin is at (100, 50) lands at (110, 70).
                const QRect r(control->mapTo(main.WorkArea()->viewport(), QPoint(0, 0)), control->size());
                if (r.intersects(shown)) findings << "dbListShow covers dbRating's " + control->objectName();
            }
        }
        Find<QPushButton>(cc, "Command7")->click();
        findings << Check(cc);
    }
    QWidget* calc = open("mnucalc", "dbCalc");
    if (calc) {
        // Replaces the scripted answers with four times Ok before the button starts the dialogs.
        f.dialogs.answers.assign(4, Answer::Ok);
        Find<QPushButton>(calc, "Command1")->click();
        QApplication::processEvents();
        findings << Check(calc) << Placement(main);
    }
    if (QWidget* query = open("mnuquery", "Query")) {
        QTest::keyClicks(Find<QLineEdit>(query, "Text1"), "1998");
        QTest::keyClicks(Find<QLineEdit>(query, "Text2"), "1997");
        Find<QPushButton>(query, "Command1")->click();
        QApplication::processEvents();
        // Check passes over empty boxes, so without a result here the widest text would go
        // unmeasured.
        EXPECT_FALSE(Find<QLineEdit>(query, "Text3")->text().isEmpty());
        findings << Check(query);
    }
    open("mnuv5", "dbM_overview");
    // The next four actions lead to the same window name with different contents, so the window is
    // checked after each of them.
    open("mnuv1", "dbListView");
    open("mnuv2", "dbListView");
    open("mnuv3", "dbListView");
    open("mnuv4", "dbListView");
    open("mnuv6", "dbM_overview");
    open("mnuutil", "dbUtil");
    open("mnutour", "dbTurn");
    open("rmdb_0", "Help");
    if (QWidget* local = open("mnu_lt", "dbLocal")) {
        // Eight of the longest names in two groups.
        auto* list = Find<QListWidget>(local, "List9");
        // Sends the signal directly for rows 8 down to 1, which needs no row to be in view, unlike
        // a mouse click.
        for (int i = 0; i < 8; ++i) emit list->itemClicked(list->item(8 - i));
        local->findChild<QAction*>("ltmnu_groups")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(Find<QListWidget>(local, "List1")->isVisible());
        findings << Check(local);
    }
    open("mnurestore", "dbRestore");

    // Windows that stay open are examined repeatedly, so one misplaced window would otherwise be
    // reported after each later one.
    findings.removeDuplicates();
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}
