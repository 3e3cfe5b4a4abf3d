/*
 * Puts the selection window on screen and passes its clicks and menu choices to the rules in
 * core_. An event goes through Do, which copies the random-groups tick into the form, runs the
 * rule and lets FollowUp carry out the window change the rule asked for. In the other direction,
 * ShowForm copies the form's state into the controls. The tournament is shared with dbLocal2: this
 * window hides or closes when that one opens, and ShowAgain brings a hidden one back.
 */
#include "smalltournament/ui/dbLocal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include "gui/ui/Widgets.h"
#include "smalltournament/ui/ListLines.h"
#include "smalltournament/ui/dbLocal2.h"

namespace dorkat {

namespace {

// Size of the body in twips, 1440 to the inch, so 14400 is 10 inches. The width is a minimum that
// Build may exceed for long names.
constexpr int kWidthTwips = 14400;
constexpr int kHeightTwips = 8100;

}  // namespace

dbLocal::dbLocal(WindowHost& host, std::shared_ptr<SmallTournament> tournament)
    : TaskWindow(host, kTraits), core_(host.State(), std::move(tournament)) {
    setWindowTitle(ToQt(LocalWindow::Caption));
    // The controls have to exist before the first ShowForm, which uses their pointers without
    // checking them.
    Build();
    // What an action shows before it puts its questions.
    core_.Changed = [this] { Sync(); };
}

// Creates the controls once at fixed positions; what they show is left to ShowForm, apart from the
// fixed captions.
void dbLocal::Build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Menu = new QMenuBar(this);
    Menu->setObjectName(QStringLiteral("Menu"));
    layout->setMenuBar(Menu);
    body_ = new QWidget(this);
    body_->setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));
    layout->addWidget(body_);

    // Ties a menu action to a method of the core by way of Do, so that menu choices get the same
    // read-back and follow-up as clicks. The handler is captured by value because the connection
    // outlives this call.
    auto entry = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { Do([this, handler] { (core_.*handler)(); }); });
    };
    QMenu* file = Menu->addMenu(QStringLiteral("&File"));
    entry(file, "ltmnu_load", "&Load Tournament", &LocalWindow::ltmnu_load_Click);
    entry(file, "ltmnu_delete", "&Delete Tournament", &LocalWindow::ltmnu_delete_Click);
    file->addSeparator();
    entry(file, "ltmnu_exit", "E&xit Small Tournament", &LocalWindow::ltmnu_exit_Click);
    QMenu* perform = Menu->addMenu(QStringLiteral("&Perform"));
    entry(perform, "ltmnu_new", "&New Selection", &LocalWindow::ltmnu_new_Click);
    entry(perform, "ltmnu_groups", "Make &Groups", &LocalWindow::ltmnu_groups_Click);
    entry(perform, "ltmnu_match", "Match &Program", &LocalWindow::ltmnu_match_Click);
    // This action sits directly on the menu bar, so it is connected by hand; entry needs a menu to
    // add to.
    QAction* readme = Menu->addAction(QStringLiteral("Read&Me"));
    readme->setObjectName(QStringLiteral("ltmnu_readme"));
    connect(readme, &QAction::triggered, this, [this] { Do([this] { core_.ltmnu_readme_Click(); }); });

    const QFont fixed = FixedFont(QStringLiteral("Courier New"), 9);
    List9 = new QListWidget(body_);
    List9->setFont(fixed);
    Label3 = new QLabel(QStringLiteral(" Players for the tournament:"), body_);
    List11 = new QListWidget(body_);
    List11->setFont(fixed);
    Label1 = new QLabel(QStringLiteral("Number of      players"), body_);
    Label1->setWordWrap(true);
    Text1 = new QLineEdit(body_);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setReadOnly(true);
    QFont big = Text1->font();
    big.setPointSize(16);
    big.setBold(true);
    Text1->setFont(big);
    Check1 = new QCheckBox(QStringLiteral("Groups &Randomly"), body_);
    Label2 = new QLabel(body_);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setMargin(4);
    // A group list is as wide as the club's longest name (23 characters of
    // a proportional face need more than the given 2400 twips); the window
    // grows by what four of them need beyond it.
    const int widest = WidestName(Host().State().Players, body_->fontMetrics());
    int listWidth = Twips(2400);
    for (int g = 1; g <= MaxGroups; ++g) {
        auto* list = new QListWidget(body_);
        list->setObjectName(QStringLiteral("List%1").arg(g));
        list->setFocusPolicy(Qt::NoFocus);
        // Slot 0 stays null, since groups are counted from 1; loops over this array must start
        // there too.
        Groups[static_cast<size_t>(g)] = list;
        listWidth = std::max(listWidth, widest + 2 * list->frameWidth() + 12);
    }
    const int pitch = listWidth + Twips(60);
    // Placing needs a second loop, because the common width is known only after the first has seen
    // each list's frame. Four lists stand in a row: group 6 gets column 1 and row 1, so its top is
    // at 4260 + 1920 = 6180 twips.
    for (int g = 1; g <= MaxGroups; ++g) {
        const int column = (g - 1) % 4;
        const int row = (g - 1) / 4;
        Groups[static_cast<size_t>(g)]->setGeometry(Twips(4440) + column * pitch, Twips(4260 + row * 1920), listWidth,
                                                    Twips(1800));
    }
    // With lists of 2400 twips the columns need 4440 + 4 x 2460 + 60 = 14340, which fits into
    // 14400; the body grows only when wider names push the sum beyond that.
    body_->setFixedSize(std::max(Twips(kWidthTwips), Twips(4440) + 4 * pitch + Twips(60)), Twips(kHeightTwips));
    Check2 = new QCheckBox(QStringLiteral("Delete Tournament"), body_);
    Check2->setEnabled(false);
    Check2->hide();
    Frame3 = new QGroupBox(body_);
    // Without the filled background the colour that ShowForm puts in the palette would not be
    // painted.
    Frame3->setAutoFillBackground(true);
    List10 = new QListWidget(Frame3);
    List10->setFont(fixed);

    const struct {
        QObject* w;
        const char* name;
    } names[] = {{List9, "List9"},   {Label3, "Label3"}, {List11, "List11"}, {Label1, "Label1"}, {Text1, "Text1"},
                 {Check1, "Check1"}, {Label2, "Label2"}, {Check2, "Check2"}, {Frame3, "Frame3"}, {List10, "List10"}};
    for (const auto& n : names) n.w->setObjectName(QString::fromLatin1(n.name));

    Place(List9, 120, 120, 4200, LocalForm::List9FullHeight);
    Place(Label3, 4440, 120, 5200, 255);
    Place(List11, 4440, 400, 5200, 3700);
    Place(Label1, 9840, 400, 1500, 600);
    Place(Text1, 11400, 400, 1100, 600);
    Place(Check1, 9840, 1200, 2800, 300);
    Place(Label2, 9840, 1620, 4440, 2480);
    Place(Frame3, 120, 5500, 4200, 2500);
    // List10 is a child of Frame3, so its position counts from the frame's corner and it
    // disappears whenever the frame is hidden.
    Place(List10, 120, 300, 3960, 2080);
    Place(Check2, 120, 8000, 2000, 255);

    // The lists report clicks by row, so the rows on screen must match the form's lines one for
    // one. itemClicked comes from the mouse and not from selecting a row in code, so ShowLines
    // does not set off these rules.
    connect(List9, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Do([this, item] { core_.List9_Click(List9->row(item)); }); });
    connect(List11, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Do([this, item] { core_.List11_Click(List11->row(item)); }); });
    connect(List10, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Do([this, item] { core_.List10_Click(List10->row(item)); }); });
}

template <typename F>
void dbLocal::Do(F&& rule) {
    // Events that arrive while the controls are being filled are dropped, as they do not come from
    // a finished user action.
    if (Syncing()) return;
    // The tick as the user left it, for the rules and for showing again.
    core_.Form().Check1 = Check1->isChecked();
    Act(std::forward<F>(rule));
    // Comes last because it may close this window.
    FollowUp();
}

// Takes the request out of the form and resets it to Stay before acting on it, so that one request
// is not carried out twice.
void dbLocal::FollowUp() {
    const LocalForm::Next next = core_.Form().next;
    core_.Form().next = LocalForm::Next::Stay;
    if (next == LocalForm::Next::Stay) return;
    if (next == LocalForm::Next::Close) {
        CloseWindow();
        return;
    }
    // Host and tournament are held in locals, so nothing after CloseWindow has to reach into this
    // window.
    WindowHost& host = Host();
    auto tournament = core_.SharedTournament();
    // A hidden window keeps its state and is found again when dbLocal2 unloads; after a close,
    // dbLocal2 opens a new one with the same tournament.
    if (next == LocalForm::Next::OpenManagementAndClose) {
        CloseWindow();
    } else if (QMdiSubWindow* frame = Frame()) {
        frame->hide();
    }
    dbLocal2::Open(host, tournament);
}

void dbLocal::ShowAgain() {
    if (QMdiSubWindow* frame = Frame()) {
        frame->show();
        frame->setFocus();
    }
    Host().HideStatus();
    // Check1 has no signal connected, so its tick is read here; otherwise Sync could put the
    // form's older value back.
    core_.Form().Check1 = Check1->isChecked();
    Sync();
}

// The lower limit keeps the left edge in view: a frame of 1200 in a room of 1000 would otherwise
// land at -100.
void dbLocal::Arrange(QMdiSubWindow* frame, QSize room) {
    // Centred across the top of the work area.
    frame->move(std::max(0, (room.width() - frame->width()) / 2), 0);
}

// Does not go through Do, since there is no user input to read back yet, but a window change
// requested while loading is still carried out.
void dbLocal::Form_Load() {
    Act([this] { core_.Form_Load(); });
    FollowUp();
}

void dbLocal::Form_Activate() { Host().HideStatus(); }

void dbLocal::Form_Unload() { core_.Form_Unload(); }

void dbLocal::ShowForm() {
    const LocalForm& f = core_.Form();
    ShowLines(List9, f.List9);
    List9->setGeometry(List9->x(), List9->y(), List9->width(), Twips(f.List9Height));
    ShowLines(List11, f.List11);
    if (Text1->text() != ToQt(f.Text1)) Text1->setText(ToQt(f.Text1));
    Check1->setChecked(f.Check1);
    // The form's text separates lines with carriage returns, while the label breaks at newlines.
    Label2->setText(ToQt(f.Label2).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    for (int g = 1; g <= MaxGroups; ++g) {
        QListWidget* list = Groups[static_cast<size_t>(g)];
        const auto& lines = f.Groups[static_cast<size_t>(g)];
        // A filled group list gets its first line as the current one; -1 asks for no selection in
        // an empty list.
        ShowLines(list, lines, lines.empty() ? -1 : 0);
        list->setVisible(f.GroupVisible[static_cast<size_t>(g)]);
    }
    Check2->setChecked(f.Check2);
    Frame3->setTitle(ToQt(f.Frame3Caption));
    QPalette p = Frame3->palette();
    p.setColor(QPalette::Window, f.Frame3Red ? QColor(Qt::red) : QColor(0, 0, 192));
    p.setColor(QPalette::WindowText, Qt::white);
    Frame3->setPalette(p);
    Frame3->setVisible(f.Frame3Visible);
    // The names are wrapped as list lines with a datum of 0; List10_Click is given the row, not
    // the datum.
    std::vector<ListLine> names;
    for (const std::string& n : f.List10) names.push_back({n, 0});
    ShowLines(List10, names, f.List10Selected);
    List10->setVisible(f.List10Visible);
}

}  // namespace dorkat
