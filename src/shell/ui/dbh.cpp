/*
 * Runs the main window: it builds the menus, loads the database behind a splash window, hosts the
 * task windows in an MDI area and takes the program down again. Most menu handlers ask MayOpen
 * first and then open a window or make a list from state_. Startup must succeed before the status
 * panel exists. Each way out goes through ExitSequence, which closes the task windows before the
 * statistics are saved and waits while an action is running.
 */
#include "shell/ui/dbh.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "controlcentre/ui/dbRating.h"
#include "extras/Export.h"
#include "extras/ui/dbRestore.h"
#include "help/UserGuide.h"
#include "help/ui/Help.h"
#include "lists/MasterLists.h"
#include "lists/PrintList.h"
#include "lists/RankingList.h"
#include "lists/RatingHistory.h"
#include "lists/ui/CopyToClipboard.h"
#include "lists/ui/dbListView.h"
#include "lists/ui/dbM_overview.h"
#include "platform/qt/QtText.h"
#include "players/ui/dbPlayer.h"
#include "preregistration/ui/dbTurn.h"
#include "ratings/ui/Query.h"
#include "ratings/ui/dbCalc.h"
#include "shell/MenuGuards.h"
#include "shell/ui/StatusWindow.h"
#include "shell/ui/dbSetup.h"
#include "shell/ui/dbhoved.h"
#include "smalltournament/ui/dbLocal.h"
#include "store/AppState.h"
#include "utilities/ui/dbUtil.h"

namespace dorkat {

dbh::dbh(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName(QStringLiteral("dbh"));
    setWindowTitle(QStringLiteral("Dorkat Ranking System"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(mdi_);
    BuildMenus();
    resize(Twips(9600), Twips(7200));
    // Centred from left to right only; the height on the screen stays as the system set it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move((screen->availableGeometry().width() - width()) / 2, y());
}

dbh::~dbh() = default;

// Adds one menu entry and ties it to a handler without arguments. Entries that need an index are
// connected by lambdas in BuildMenus instead.
QAction* dbh::Entry(QMenu* menu, const char* name, const char* caption, void (dbh::*handler)()) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, handler);
    return a;
}

void dbh::BuildMenus() {
    auto menu = [this](const char* name, const char* caption) {
        QMenu* m = menuBar()->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    QMenu* file = menu("dbfile", "&File");
    Entry(file, "mnusetup", "&Setup", &dbh::mnusetup_Click);
    Entry(file, "mnurestore", "&Restore Points", &dbh::mnurestore_Click);
    QMenu* exportMenu = file->addMenu(QStringLiteral("Export &Lists"));
    exportMenu->setObjectName(QStringLiteral("mnuexport"));
    // The action that stands for the submenu in the File menu is an object of its own, so it has
    // to be named separately.
    exportMenu->menuAction()->setObjectName(QStringLiteral("mnuexport"));
    Entry(exportMenu, "mnuexp1", "&Ranking List", &dbh::mnuexp1_Click);
    Entry(exportMenu, "mnuexp2", "Master List by &Name", &dbh::mnuexp2_Click);
    Entry(exportMenu, "mnuexp3", "Rating &History by Name", &dbh::mnuexp3_Click);
    file->addSeparator();
    Entry(file, "mnuexit", "E&xit", &dbh::ExitSequence);

    QMenu* edit = menu("mnuman", "&Edit");
    Entry(edit, "mnuplay", "&Players", &dbh::mnuplay_Click);
    Entry(edit, "mnukey", "&Control Centre", &dbh::mnukey_Click);
    Entry(edit, "mnuutil", "&Utilities", &dbh::mnuutil_Click);
    Entry(edit, "mnutour", "&Swiss Tournament", &dbh::mnutour_Click);
    edit->addSeparator();
    Entry(edit, "mnucopc", "Copy to Clip&Board", &dbh::mnucopc_Click);

    QMenu* perform = menu("mnuratings", "Perf&orm");
    Entry(perform, "mnucalc", "&Calculate Ratings", &dbh::mnucalc_Click);
    Entry(perform, "mnuquery", "Rating &Query", &dbh::mnuquery_Click);
    Entry(perform, "mnu_lt", "&Small Tournament", &dbh::mnu_lt_Click);

    QMenu* view = menu("mnuview", "&View");
    Entry(view, "mnuv1", "&Ranking List", &dbh::mnuv1_Click);
    view->addSeparator();
    Entry(view, "mnuv2", "Master List by S&ys ID", &dbh::mnuv2_Click);
    Entry(view, "mnuv3", "Master List by &Membership No", &dbh::mnuv3_Click);
    Entry(view, "mnuv4", "Master List by &Name", &dbh::mnuv4_Click);
    view->addSeparator();
    Entry(view, "mnuv5", "Rating History by Sys &Id", &dbh::mnuv5_Click);
    Entry(view, "mnuv6", "Ratig &History by Name", &dbh::mnuv6_Click);

    QMenu* print = menu("mnupr", "&Print");
    // The position in this array is the index given to dbprt_Click, which turns it into a list
    // number. Reordering the captions alone would print the wrong lists.
    const char* prt[] = {"&Ranking List", "Master List by S&ys ID", "Master List by &Membership No",
                         "Master List by &Name"};
    for (int i = 0; i < 4; ++i) {
        if (i == 1) print->addSeparator();
        QAction* a = print->addAction(QString::fromLatin1(prt[i]));
        a->setObjectName(QStringLiteral("dbprt_%1").arg(i));
        // i is captured by value; each entry keeps its own number after the loop has moved on.
        connect(a, &QAction::triggered, this, [this, i] { dbprt_Click(i); });
    }
    print->addSeparator();
    Entry(print, "mnu_prh", "Rating History by Sys &Id", &dbh::mnu_prh_Click);
    Entry(print, "mnu_prhn", "Rating &History by Name", &dbh::mnu_prhn_Click);

    QMenu* readMe = menu("mnurm", "Re&adMe");
    for (int i = 0; i < ReadMeEntries; ++i) {
        const QString caption = QString::fromLatin1(ReadMeCaption(i));
        // A separator uses up an index like any other entry, so the entries after it still pass
        // the right number to Help.
        if (caption == QLatin1String("-")) {
            readMe->addSeparator()->setObjectName(QStringLiteral("rmdb_%1").arg(i));
            continue;
        }
        QAction* a = readMe->addAction(caption);
        a->setObjectName(QStringLiteral("rmdb_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { rmdb_Click(i); });
    }
}

QString dbh::MainCaption() const {
    const Date d = state_.clock.Today();
    const QString date = QLocale::system().toString(QDate(d.year, d.month, d.day), QLocale::ShortFormat);
    return QString::fromLatin1(ProductTitle) + QString(50, ' ') + date;
}

StartupOutcome dbh::Startup() {
    // Until FinishStartup raises it, a close that arrives during loading finds 0 and saves
    // nothing.
    state_.DataLoaded = 0;
    show();
    auto* splash = new dbhoved(this);
    QMdiSubWindow* splashSub = mdi_->addSubWindow(splash, Qt::SubWindow | Qt::FramelessWindowHint);
    splashSub->setAttribute(Qt::WA_DeleteOnClose);
    splashSub->move(Twips(50), Twips(50));
    splashSub->show();
    splash->Print(QStringLiteral("     Loading ......"));
    // Paints the window and the splash text now, because the load that follows keeps the event
    // loop from running.
    QCoreApplication::processEvents();

    const StartupOutcome outcome = LoadSetupFile(state_);
    // Closing also deletes the splash window with its frame, so neither pointer may be used after
    // this.
    splashSub->close();
    // On any other outcome no status panel is made, and the caller has to end the program in the
    // way the outcome says.
    if (outcome != StartupOutcome::Running) return outcome;

    // Without a window manager a maximise request does nothing: take the
    // whole screen first.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    showMaximized();
    setWindowTitle(MainCaption());
    QCoreApplication::processEvents();
    status_ = new StatusWindow(state_);
    // ShowChild makes the frame delete itself on closing. That is taken back next, or status_ and
    // statusSub_ would point to deleted objects after the first click on the close box.
    statusSub_ = ShowChild(status_, true);
    // Closing the panel only hides it; RefreshStatus shows it again.
    statusSub_->setAttribute(Qt::WA_DeleteOnClose, false);
    statusSub_->move(Twips(100), Twips(900));
    // Drawn after ShowChild, because Draw may have to enlarge the frame and finds it as the
    // panel's parent.
    status_->Draw(true);
    state_.printer.SetOrientation(Orientation::Portrait);
    return outcome;
}

void dbh::RefreshStatus() {
    // Task windows may ask for a refresh at any time; without a panel there is nothing to do.
    if (!status_) return;
    if (statusSub_) statusSub_->show();
    // The close box hides the panel inside its frame as well.
    status_->show();
    status_->Draw(false);
}

void dbh::HideStatus() {
    if (statusSub_) statusSub_->hide();
}

QMdiSubWindow* dbh::ShowChild(QWidget* window, bool fixedSize) {
    // CustomizeWindowHint turns off the default title-bar buttons, so only those named here
    // appear.
    const Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* sub = mdi_->addSubWindow(window, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (fixedSize) {
        // The widget must take its own size first, as the frame's size hint is worked out from it.
        window->adjustSize();
        sub->setFixedSize(sub->sizeHint());
    }
    sub->show();
    // Focus goes to the widget itself, not to the frame around it.
    window->setFocus();
    return sub;
}

QWidget* dbh::FindChildWindow(const QString& objectName) {
    // The name is that of the widget inside the frame. Hidden windows are in the list too and can
    // be found.
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == objectName) return sub->widget();
    return nullptr;
}

bool dbh::ActivateChild(const QString& objectName) {
    QWidget* open = FindChildWindow(objectName);
    // The frame is the direct parent of the widget. False tells the caller that there is no such
    // window to bring forward.
    auto* sub = open ? qobject_cast<QMdiSubWindow*>(open->parentWidget()) : nullptr;
    if (!sub) return false;
    sub->show();
    // A frame that only hides on its close box hid its window too.
    open->show();
    mdi_->setActiveSubWindow(sub);
    return true;
}

void dbh::OpenWindow(HostWindow window) {
    switch (window) {
        case HostWindow::RatingHistoryByName:
            ShowRatingHistory(*this, HistoryOrder::ByName);
            break;
    }
}

void dbh::ExitSequence() {
    // Closing the windows below, or quitting, can bring another close event back here; the second
    // call must not start the sequence again.
    if (exiting_) return;
    // A close from the window manager can arrive while a handler lets
    // window events in (a calculation, an import repainting): closing then
    // would pull the windows and the files from under it. It waits.
    if (ActionRunning()) {
        // ActionsEnded picks this up and closes the window once the running action is over.
        closeWanted_ = true;
        return;
    }
    // Set before the first window closes, so that the test at the top already holds for anything
    // those closes set off.
    exiting_ = true;
    // Every task window does its own closing work (the player window saves
    // the player file); hidden ones included. One that refuses (a run in
    // progress) keeps the program open.
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        // The panel has no closing work and would merely be hidden.
        if (sub->widget() == status_) continue;
        if (!sub->close()) {
            // Taken back so that closeEvent ignores the event and a later attempt can start
            // afresh. Windows already closed in this loop stay closed.
            exiting_ = false;
            QApplication::beep();
            return;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Comes after the task windows, so that the statistics are written in the state their closing
    // work leaves them in. When DataLoaded is not 1 nothing is written.
    SaveOnExit(state_);
    QApplication::restoreOverrideCursor();
    QApplication::quit();
}

void dbh::closeEvent(QCloseEvent* event) {
    // exiting_ is the answer here: true when the sequence went through or is already under way,
    // false when it was put off or a window refused.
    ExitSequence();
    if (exiting_)
        event->accept();
    else
        event->ignore();
}

void dbh::ActionsEnded() {
    if (!closeWanted_) return;
    // Cleared before closing, so that a close put off once more can set it again.
    closeWanted_ = false;
    // The zero timer closes from the event loop, after the handler that has just ended has
    // returned, and not from inside it. With this window as its context the timer lapses if the
    // window is gone first.
    QTimer::singleShot(0, this, [this] { close(); });
}

void dbh::mnusetup_Click() {
    // MayOpen decides from the state whether the entry can be used now; on false the handler
    // leaves everything as it is.
    if (!MayOpen(state_, MenuEntry::Setup)) return;
    dbSetup::Open(*this);
}

void dbh::mnurestore_Click() {
    if (MayOpen(state_, MenuEntry::RestorePoints)) dbRestore::Open(*this);
}

// The lists to publish, as a web page or for a spreadsheet.
void dbh::mnuexp1_Click() {
    // The exports share their guards with the View entries for the same lists, so a change to one
    // of those rules affects both menus.
    if (MayOpen(state_, MenuEntry::RankingList)) ExportList(state_, ExportKind::Ranking);
}
void dbh::mnuexp2_Click() {
    if (MayOpen(state_, MenuEntry::MasterList)) ExportList(state_, ExportKind::MasterName);
}
void dbh::mnuexp3_Click() {
    if (MayOpen(state_, MenuEntry::RatingHistory)) ExportList(state_, ExportKind::HistoryName);
}

void dbh::mnuplay_Click() {
    if (!MayOpen(state_, MenuEntry::Players)) return;
    dbPlayer::Open(*this);
}

void dbh::mnukey_Click() {
    if (!MayOpen(state_, MenuEntry::ControlCentre)) return;
    // After the guard, so that a refused entry leaves the status panel in view.
    HideStatus();
    dbRating::Open(*this);
}
void dbh::mnuutil_Click() {
    if (MayOpen(state_, MenuEntry::Utilities)) dbUtil::Open(*this);
}
void dbh::mnutour_Click() {
    if (MayOpen(state_, MenuEntry::SwissTournament)) dbTurn::Open(*this);
}
// Has no guard: it works on whichever child window is active, and the pointer is null when there
// is none.
void dbh::mnucopc_Click() { CopyToClipboard(state_, mdi_->activeSubWindow()); }
void dbh::mnucalc_Click() {
    if (MayOpen(state_, MenuEntry::CalculateRatings)) dbCalc::Open(*this);
}
void dbh::mnuquery_Click() {
    if (MayOpen(state_, MenuEntry::RatingQuery)) Query::Open(*this);
}
void dbh::mnu_lt_Click() {
    if (MayOpen(state_, MenuEntry::SmallTournament)) dbLocal::Open(*this);
}
void dbh::mnuv1_Click() {
    // The list is built from the state at the moment of the click; later changes call for a new
    // view.
    if (MayOpen(state_, MenuEntry::RankingList)) ShowListView(*this, RankingListView(state_));
}
void dbh::mnuv2_Click() {
    // The three master list entries differ only in the order they ask for.
    if (MayOpen(state_, MenuEntry::MasterList))
        ShowListView(*this, MasterListView(state_.Players, MasterOrder::BySysId));
}
void dbh::mnuv3_Click() {
    if (MayOpen(state_, MenuEntry::MasterList))
        ShowListView(*this, MasterListView(state_.Players, MasterOrder::ByMembership));
}
void dbh::mnuv4_Click() {
    if (MayOpen(state_, MenuEntry::MasterList))
        ShowListView(*this, MasterListView(state_.Players, MasterOrder::ByName));
}
void dbh::mnuv5_Click() {
    if (MayOpen(state_, MenuEntry::RatingHistory)) ShowRatingHistory(*this, HistoryOrder::BySysId);
}
void dbh::mnuv6_Click() {
    if (MayOpen(state_, MenuEntry::RatingHistory)) ShowRatingHistory(*this, HistoryOrder::ByName);
}
void dbh::dbprt_Click(int index) {
    // Menu indexes start at 0 and list numbers at 1: the first entry prints list 1, the fourth
    // list 4.
    if (MayOpen(state_, MenuEntry::PrintList)) PrintList(state_, index + 1);
}
void dbh::mnu_prh_Click() {
    // Printing the history has its own guard, apart from the one for viewing it.
    if (MayOpen(state_, MenuEntry::PrintHistory)) PrintHistory(state_, HistoryOrder::BySysId);
}
void dbh::mnu_prhn_Click() {
    if (MayOpen(state_, MenuEntry::PrintHistory)) PrintHistory(state_, HistoryOrder::ByName);
}
// The index counts separators too, just as BuildMenus handed it out.
void dbh::rmdb_Click(int index) { Help::Open(*this, index); }

}  // namespace dorkat
