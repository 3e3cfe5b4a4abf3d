/*
 * Checks the list and history windows, their copying to the clipboard, and printing to the
 * fixture's printer and to PDF. The window tests start the main window on generated players, whose
 * ratings follow from their numbers, so every expected value can be worked out by hand. Copying
 * depends on the active child window and on the control with the focus, so both are set before the
 * menu command. The printing tests need no main window: they use QtPrinter or PrintPdfFile
 * directly and look at the files left in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <algorithm>
#include <filesystem>

#include "lists/ClipboardText.h"
#include "lists/RatingHistory.h"
#include "lists/ui/dbListView.h"
#include "lists/ui/dbM_overview.h"
#include "platform/qt/QtPrinter.h"
#include "print/PrintPages.h"
#include "shell/ui/dbh.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
// Players P1 .. Pn rated 1601 .. 1600 + n, P3 void; month values for January to March.
void PrepareDirectory(Fixture& f, int players) {
    f.tmp.Put("rfast.kvl", "\"Club List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n");
    std::string p, s;
    for (int i = 1; i <= players; ++i) {
        const std::string r = std::to_string(1600 + i);
        p += std::to_string(i) + ",\"P" + std::to_string(i) + "\",\"\"," + std::to_string(10000 + i) + ",1600," + r +
             (i == 3 ? ",77," : ",0,") + "0,0,0,0,\r\n";
        s += "1600\r\n";
        for (int m = 1; m <= 12; ++m) s += (m <= 3 ? std::to_string(1600 + 10 * i + m) : "0") + "\r\n";
    }
    f.tmp.Put("player.kvl", p);
    f.tmp.Put("ratstat.kvl", s);
}

// Collects the open child windows of one type, so the size of the result tells whether a menu
// entry used a window again or added another.
template <class W>
QList<W*> Open(dbh& w) {
    QList<W*> r;
    for (QMdiSubWindow* sub : w.WorkArea()->subWindowList())
        if (auto* x = qobject_cast<W*>(sub->widget())) r << x;
    return r;
}

void Select(QAbstractItemView* view, int r1, int c1, int r2, int c2) {
    // The copy command works on the control that has the focus; without this the selection would
    // be made but not copied.
    view->setFocus();
    view->selectionModel()->select(QItemSelection(view->model()->index(r1, c1), view->model()->index(r2, c2)),
                                   QItemSelectionModel::ClearAndSelect);
}
}  // namespace

TEST(ListsWindows, ViewMenuFillsOneListWindowAndCopiesItsSelection) {
    Fixture f(Date{2026, 3, 16});
    PrepareDirectory(f, 6);
    dbh w(f.state);
    ASSERT_EQ(w.Startup(), StartupOutcome::Running);

    w.findChild<QAction*>("mnuv2")->trigger();
    auto lists = Open<dbListView>(w);
    ASSERT_EQ(lists.size(), 1);
    dbListView* v = lists[0];
    EXPECT_EQ(v->windowTitle(), "Master List by Sys Id");
    EXPECT_EQ(v->Lines().size(), 6);
    // The void player keeps a line of its own in this list, so the count is 6; the rating history
    // further down leaves the slot out.
    EXPECT_EQ(v->Lines()[2], "   3 Void");
    EXPECT_EQ(v->Heading(), "  Id Name                    Rate  MbShip");

    w.findChild<QAction*>("mnuv4")->trigger();
    ASSERT_EQ(Open<dbListView>(w).size(), 1) << "the same window, filled anew";
    EXPECT_EQ(v->windowTitle(), "Master List by Name");
    EXPECT_EQ(v->Lines()[0].left(23).trimmed(), "P1");
    // The first row is selected as soon as the list is filled, which is why the helper below
    // clears the selection before making its own.
    EXPECT_TRUE(v->List1->selectionModel()->isRowSelected(0, {}));

    Select(v->List1, 1, 0, 3, 0);
    // The menu belongs to the main window, so the child window it is to act on is made the active
    // one first.
    w.WorkArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
    w.findChild<QAction*>("mnucopc")->trigger();
    EXPECT_EQ(f.dialogs.LastText(), ClipLinesCopied);
    const QStringList lines = v->Lines();
    // As with the guide, each line is preceded by a break, so the text starts with one and does
    // not end with one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3]);

    w.findChild<QAction*>("mnuv1")->trigger();
    EXPECT_EQ(v->windowTitle(), "Ranking List");
    // P6 has the highest rating, 1600 + 6 = 1606, and so comes first with rank 1.
    EXPECT_EQ(v->Lines()[0], "   1    6 P6                      1606     ");
}

TEST(ListsWindows, RatingHistoryWindowIsReplacedAndCopiesABlock) {
    Fixture f(Date{2026, 3, 16});
    PrepareDirectory(f, 6);
    dbh w(f.state);
    ASSERT_EQ(w.Startup(), StartupOutcome::Running);

    w.findChild<QAction*>("mnuv5")->trigger();
    w.findChild<QAction*>("mnuv6")->trigger();
    auto grids = Open<dbM_overview>(w);
    ASSERT_EQ(grids.size(), 1) << "the open window is closed first";
    dbM_overview* g = grids[0];
    EXPECT_EQ(g->windowTitle(), "Rating History by Name");
    QAbstractItemModel* m = g->Grid1->model();
    // Twelve months follow three leading columns: January is column 3 and December column 14.
    EXPECT_EQ(m->columnCount(), 15);
    EXPECT_EQ(m->rowCount(), 5) << "the void slot is left out";
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), "Jan");
    EXPECT_EQ(m->index(1, 1).data().toString(), "P2");
    // Column 5 is March, and P2 has 1600 + 10 * 2 + 3 = 1623. The fixture's date is in March, so
    // the column after it stays empty although the file holds a zero there.
    EXPECT_EQ(m->index(1, 5).data().toString(), "1623");
    EXPECT_EQ(m->index(1, 6).data().toString(), "") << "April has not come yet";

    // With P3 left out, rows 2 to 4 are P4, P5 and P6. The copied block also carries the Id of
    // each row, which is not part of the selection.
    Select(g->Grid1, 2, 3, 4, 5);  // the 3rd to 5th rows, Jan to Mar
    w.WorkArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    w.findChild<QAction*>("mnucopc")->trigger();
    EXPECT_EQ(f.dialogs.LastText(), ClipTextCopied);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Id Jan Feb Mar\r\n\r\n   4 1641 1642 1643\r\n   5 1651 1652 1653\r\n   6 1661 1662 1663\r\n");

    // A control that is neither list nor grid.
    auto* edit = new QLineEdit(g);
    edit->show();
    edit->setFocus();
    // Earlier commands may have beeped, so the count starts again at zero for the one beep
    // expected here.
    f.dialogs.beeps = 0;
    w.findChild<QAction*>("mnucopc")->trigger();
    EXPECT_EQ(f.dialogs.LastText(), ClipNotSupported);
    EXPECT_EQ(f.dialogs.beeps, 1);
}

TEST(ListsWindows, PrintMenuPrintsTheListsAndTheHistory) {
    Fixture f(Date{2026, 3, 16});
    PrepareDirectory(f, 6);
    dbh w(f.state);
    ASSERT_EQ(w.Startup(), StartupOutcome::Running);

    w.findChild<QAction*>("dbprt_2")->trigger();
    ASSERT_EQ(f.printer.pages.size(), 1u);
    EXPECT_EQ(f.printer.pages[0][3], "    MbShip-No Name                        Id   Rating");
    // Five heading lines and five players; the void slot is not printed.
    EXPECT_EQ(f.printer.pages[0].size(), 5u + 5u);

    w.findChild<QAction*>("mnu_prhn")->trigger();
    EXPECT_EQ(f.dialogs.LastText(), HistoryOrientationNotice);
    // This is page 0 again, so the fixture's printer holds the pages of the latest print only and
    // the master list is gone from it. The months on this page stop at July.
    EXPECT_EQ(f.printer.pages[0][5], "  Id name                    Start  Jan  Feb  Mar  Apr  May  Jun  Jul");
    // P1 has 1600 + 10 + m for month m, which gives 1611, 1612 and 1613; the months still to come
    // are left blank and not printed as 0.
    EXPECT_EQ(f.printer.pages[0][7], "    1P1                       1600 1611 1612 1613");

    w.findChild<QAction*>("dbprt_0")->trigger();
    EXPECT_TRUE(f.tmp.Has("orank.kvl")) << "the first ranking print creates the old-ranking file";
}

TEST(QtPrinting, PdfKeepsEachPageOnOneSheetInAFixedPitchCourier) {
    TempDir tmp;
    const QString path = QString::fromStdString(tmp.str() + "/list.pdf");
    QtPrinter printer;
    EXPECT_TRUE(QFontInfo(printer.PrintFont()).fixedPitch()) << "Courier resolves to a fixed-pitch face";
    // The first page of a landscape history: 7 head lines and 44 players.
    printer.SetOrientation(Orientation::Landscape);
    ASSERT_TRUE(printer.StartPdf(path, PrintFontName, PrintFontSize));
    // The first page is full, with 7 + 44 = 51 lines of 94 characters, so a font or margin that is
    // too large would push part of it onto a further sheet.
    const PrintPages pages = {PrintPage(51, std::string(94, '8')), PrintPage(45, "x")};
    SendPages(printer, pages);
    const std::string pdf = tmp.Get("list.pdf");
    size_t sheets = 0;
    // The PDF's page tree node is written as "/Type /Pages" and matches the search as well.
    // Comparing 12 characters sorts it out, so only real sheets are counted.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++sheets;
    EXPECT_EQ(sheets, 2u);
}

// A PDF at a path of the user's choice replaces the old file only once all
// its pages are written; a failed print leaves the old file and no trace.
TEST(QtPrinting, PdfFileReplacesTheOldFileOnlyWhenWhole) {
    TempDir tmp;
    const std::string path = tmp.str() + "/list.pdf";
    tmp.Put("list.pdf", "old list");
    const PrintPages pages = {PrintPage(3, "x")};
    auto entries = [&tmp] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(tmp.path())) names.push_back(e.path().filename());
        // The order in which a directory is walked is not defined, so the names are sorted to
        // compare with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    };

    // The pages are lost on the way (the temporary file is gone when they end).
    IoResult r = PrintPdfFile(path, Orientation::Portrait, PrintFontName, PrintFontSize, [&](Printer& p) {
        // Whatever is in the folder besides list.pdf at this moment is the file being written.
        // Deleting it in the middle of the print makes the final replacement fail.
        for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
            if (e.path().filename() != "list.pdf") std::filesystem::remove(e.path());
        SendPages(p, pages);
    });
    EXPECT_FALSE(r);
    // The message must name the path the user chose; the name of a temporary file would mean
    // nothing to them.
    EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
    EXPECT_EQ(tmp.Get("list.pdf"), "old list");
    EXPECT_EQ(entries(), std::vector<std::string>{"list.pdf"});

    // A folder in the way: nothing is printed, nothing is left behind.
    std::filesystem::create_directory(tmp.path() / "folder.pdf");
    // Set only inside the callback, the flag shows that the target is checked before any page is
    // produced.
    bool printed = false;
    r = PrintPdfFile(tmp.str() + "/folder.pdf", Orientation::Portrait, PrintFontName, PrintFontSize,
                     [&](Printer&) { printed = true; });
    EXPECT_FALSE(r);
    EXPECT_FALSE(printed);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(entries(), (std::vector<std::string>{"folder.pdf", "list.pdf"}));

    // A folder that does not exist.
    r = PrintPdfFile(tmp.str() + "/no such folder/list.pdf", Orientation::Portrait, PrintFontName, PrintFontSize,
                     [&](Printer& p) { SendPages(p, pages); });
    EXPECT_FALSE(r);

    // Done: the old file is replaced by the whole PDF.
    r = PrintPdfFile(path, Orientation::Portrait, PrintFontName, PrintFontSize,
                     [&](Printer& p) { SendPages(p, pages); });
    ASSERT_TRUE(r) << r.error;
    // Every PDF begins with these five characters, while the old content began with "old l", so
    // the file has really been replaced.
    EXPECT_EQ(tmp.Get("list.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(entries(), (std::vector<std::string>{"folder.pdf", "list.pdf"}));
}
