/*
 * Puts the management window on screen, where results are entered, lists displayed and playoffs
 * paired by the rules in core_. An event goes through Do: ReadControls copies the controls into
 * the form, the rule changes the form, and ShowForm writes it back to the controls. That order
 * matters, because showing the form without reading first would wipe out what the user has typed.
 * The window holds on to the shared tournament so that, on unloading, it can hand it to a new
 * selection window if no old one is found.
 */
#include "smalltournament/ui/dbLocal2.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ui/Widgets.h"
#include "smalltournament/ui/ListLines.h"
#include "smalltournament/ui/dbLocal.h"
#include "store/AppState.h"

namespace dorkat {

namespace {

// Size of the body in twips. The positions in Build have to stay inside it: Check1 reaches
// furthest right, to 8700 + 2500 = 11200, and Check2 furthest down, to 7350 + 300 = 7650.
constexpr int kWidthTwips = 11400;
constexpr int kHeightTwips = 7800;

}  // namespace

// The tournament goes to two holders, the core for its rules and tournament_ for Form_Unload, and
// both must refer to the same object.
dbLocal2::dbLocal2(WindowHost& host, std::shared_ptr<SmallTournament> tournament)
    : TaskWindow(host, kTraits), tournament_(tournament), core_(host.State(), tournament) {
    setWindowTitle(ToQt(Local2Window::Caption));
    Build();
    // What an action shows before it puts its questions.
    core_.Changed = [this] { Sync(); };
}

// Opens the window, or turns one already open to the given tournament.
dbLocal2* dbLocal2::Open(WindowHost& host, std::shared_ptr<SmallTournament> tournament) {
    // Has to be asked before TaskWindow::Open, after which the window is there in either case.
    const bool wasOpen = host.FindChildWindow(QString::fromLatin1(kTraits.name)) != nullptr;
    dbLocal2* window = TaskWindow::Open<dbLocal2>(host, tournament);
    if (wasOpen) {
        // An existing window was constructed with its earlier tournament, so the member and the
        // core are both switched over. Changing just one would let Form_Unload pass on a different
        // tournament from the one the rules worked on.
        window->tournament_ = tournament;
        window->Act([window, &tournament] { window->core_.Reopen(tournament); });
    }
    return window;
}

// Creates the menus and controls at fixed positions. Visibility, texts and ticks that vary are set
// later by ShowForm.
void dbLocal2::Build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Menu = new QMenuBar(this);
    Menu->setObjectName(QStringLiteral("Menu"));
    layout->setMenuBar(Menu);
    body_ = new QWidget(this);
    body_->setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));
    layout->addWidget(body_);

    // Menu choices run through Do like the buttons, so a rule started from the menu also sees text
    // typed just before it.
    auto entry = [this](QMenu* menu, const char* name, const char* caption, void (Local2Window::*handler)()) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { Do([this, handler] { (core_.*handler)(); }); });
    };
    QMenu* file = Menu->addMenu(QStringLiteral("&File"));
    entry(file, "lt2mnu_ex", "E&xit", &Local2Window::lt2mnu_ex_Click);
    QMenu* edit = Menu->addMenu(QStringLiteral("&Edit"));
    entry(edit, "lt2mnu_rr", "Results, &Round-Robin", &Local2Window::lt2mnu_rr_Click);
    entry(edit, "lt2mnu_rp", "Results, &Playoff", &Local2Window::lt2mnu_rp_Click);
    QMenu* perform = Menu->addMenu(QStringLiteral("&Perform"));
    entry(perform, "lt2mnu_pair", "&Playoff Pairing", &Local2Window::lt2mnu_pair_Click);
    perform->addSeparator();
    entry(perform, "lt2mnu_sf", "Save File for Sanctioned &Reporting", &Local2Window::lt2mnu_sf_Click);
    entry(perform, "lt2mnu_ro", "Save File for &Ranking System", &Local2Window::lt2mnu_ro_Click);
    QMenu* display = Menu->addMenu(QStringLiteral("&Display"));
    entry(display, "lt2mnu_grp", "&Groups", &Local2Window::lt2mnu_grp_Click);
    entry(display, "lt2mnu_stand", "&Standings", &Local2Window::lt2mnu_stand_Click);
    entry(display, "lt2mnu_po", "&Playoff Qualification", &Local2Window::lt2mnu_po_Click);
    QMenu* print = Menu->addMenu(QStringLiteral("&Print"));
    entry(print, "lt2mnu_pg", "&Groups", &Local2Window::lt2mnu_pg_Click);
    entry(print, "lt2mnu_pmp", "&Match Program", &Local2Window::lt2mnu_pmp_Click);
    entry(print, "lt2mnu_ppq", "&Standings", &Local2Window::lt2mnu_ppq_Click);
    entry(print, "lt2mnu_pop", "&Playoff Pairing", &Local2Window::lt2mnu_pop_Click);
    print->addSeparator();
    entry(print, "lt2mnu_sr", "Sanctioned &Reports", &Local2Window::lt2mnu_sr_Click);

    Label2 = new QLabel(body_);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    List1 = new QListWidget(body_);
    List1->setFont(FixedFont(QStringLiteral("Courier New"), 9));
    // The lines share one font, so the list can take a single height for all of them instead of
    // measuring each.
    List1->setUniformItemSizes(true);
    Label1 = new QLabel(body_);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setMargin(4);
    Label3 = new QLabel(QStringLiteral("Match"), body_);
    Text1 = new QLineEdit(body_);
    Label4 = new QLabel(QStringLiteral("Result"), body_);
    Text2 = new QLineEdit(body_);
    Text3 = new QLineEdit(body_);
    // The match box takes up to three characters and each result box one, so the 99 that stands
    // for an entered 0-0 in the match table cannot be typed here.
    Text1->setMaxLength(3);
    Text2->setMaxLength(1);
    Text3->setMaxLength(1);
    for (QLineEdit* box : {Text1, Text2, Text3}) box->setAlignment(Qt::AlignCenter);
    Command1 = new QPushButton(QStringLiteral("&Enter"), body_);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("E&xit"), body_);
    Command3 = new QPushButton(QStringLiteral("&Pair "), body_);
    Check1 = new QCheckBox(QStringLiteral("&Randomly"), body_);
    Check2 = new QCheckBox(QStringLiteral("2-1 &victory in smaller groups"), body_);
    // These three start hidden and appear when the form's own flag for each says so.
    Command3->hide();
    Check1->hide();
    Check2->hide();

    const struct {
        QObject* w;
        const char* name;
    } names[] = {{Label2, "Label2"},     {List1, "List1"},       {Label1, "Label1"},     {Label3, "Label3"},
                 {Text1, "Text1"},       {Label4, "Label4"},     {Text2, "Text2"},       {Text3, "Text3"},
                 {Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"}, {Check1, "Check1"},
                 {Check2, "Check2"}};
    for (const auto& n : names) n.w->setObjectName(QString::fromLatin1(n.name));

    Place(Label2, 120, 120, 8400, 300);
    Place(List1, 120, 450, 8400, 5300);
    Place(Label1, 120, 5850, 8400, 1400);
    Place(Check2, 120, 7350, 6000, 300);
    Place(Label3, 8700, 450, 1200, 255);
    Place(Text1, 8700, 750, 900, 400);
    Place(Label4, 8700, 1300, 1200, 255);
    Place(Text2, 8700, 1600, 450, 400);
    Place(Text3, 9300, 1600, 450, 400);
    Place(Command1, 8700, 2250, 1560, 450);
    Place(Command2, 8700, 2850, 1560, 450);
    Place(Command3, 8700, 3700, 1560, 450);
    Place(Check1, 8700, 4250, 2500, 300);

    connect(Command1, &QPushButton::clicked, this, [this] { Do([this] { core_.Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Do([this] { core_.Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Do([this] { core_.Command3_Click(); }); });
    // clicked is sent for user actions and not for setChecked, so the tick that ShowForm sets does
    // not start the rule again.
    connect(Check2, &QCheckBox::clicked, this, [this] { Do([this] { core_.Check2_Click(); }); });
    // textEdited, unlike textChanged, stays silent when setText is called, so filling the box from
    // the form does not count as typing.
    connect(Text2, &QLineEdit::textEdited, this, [this] { Do([this] { core_.Text2_Change(); }); });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Do([this, item] { core_.List1_DblClick(List1->row(item)); }); });
}

// What the user typed, ticked or picked since the last event: the rules
// see it, and showing their state again keeps it.
void dbLocal2::ReadControls() {
    Local2Form& f = core_.Form();
    f.Text1 = FromQt(Text1->text());
    f.Text2 = FromQt(Text2->text());
    f.Text3 = FromQt(Text3->text());
    f.Check1 = Check1->isChecked();
    f.Check2 = Check2->isChecked();
    // Gives -1 when no row is current, which ShowLines in turn takes as no selection.
    f.List1Selected = List1->currentRow();
    // Drops the focus wish of an earlier rule; the focus then moves only if the rule about to run
    // asks for it.
    f.focus = Local2Form::Focus::None;
}

template <typename F>
void dbLocal2::Do(F&& rule) {
    // Ignores events raised while the controls are being filled, when reading them back could pick
    // up a half-shown state.
    if (Syncing()) return;
    ReadControls();
    Act(std::forward<F>(rule));
    // Looked at after the rule has finished, and cleared before closing so that the request is
    // used up once. Nothing here touches the core after CloseWindow.
    if (core_.Form().CloseRequested) {
        core_.Form().CloseRequested = false;
        CloseWindow();
    }
}

// Leaves out ReadControls on purpose: the controls still hold their blank defaults from Build, and
// reading them would overwrite the form's starting values.
void dbLocal2::Form_Load() {
    Act([this] { core_.Form_Load(); });
}

void dbLocal2::Form_Activate() {
    Host().HideStatus();
    if (Syncing()) return;
    // The window can be activated with an entry half typed, so the controls are read first and the
    // text survives the rule.
    ReadControls();
    Act([this] { core_.Form_Activate(); });
}

void dbLocal2::Form_Unload() {
    // However the window closes, the selection window is shown again.
    WindowHost& host = Host();
    // A selection window that FollowUp merely hid is found here and shown with its state kept. One
    // that was closed is replaced by a new window, which is given the tournament managed here.
    if (auto* local = qobject_cast<dbLocal*>(host.FindChildWindow(QStringLiteral("dbLocal"))))
        local->ShowAgain();
    else
        dbLocal::Open(host, tournament_);
}

// Writes the whole form into the controls each time, so a rule need not say what it changed. The
// focus comes last, after the visibility it depends on.
void dbLocal2::ShowForm() {
    const Local2Form& f = core_.Form();
    ShowLines(List1, f.List1, f.List1Selected);
    // Carriage returns in the form's text become newlines, at which the label breaks its lines.
    Label1->setText(ToQt(f.Label1).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    Label2->setText(ToQt(f.Label2));
    switch (f.label2Font) {
        case Local2Form::Label2Font::Small: {
            QFont small = font();
            small.setPointSize(8);
            Label2->setFont(small);
            break;
        }
        // Same face and size as List1, so the characters of a heading can stand above the columns
        // of the list.
        case Local2Form::Label2Font::CourierNew:
            Label2->setFont(FixedFont(QStringLiteral("Courier New"), 9));
            break;
        case Local2Form::Label2Font::SansSerif: {
            QFont sans(QStringLiteral("Sans Serif"));
            sans.setStyleHint(QFont::SansSerif);
            sans.setPointSize(9);
            Label2->setFont(sans);
            break;
        }
    }
    // The match and result boxes appear and vanish together with their captions, governed by one
    // flag.
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Text1, Text2, Text3})
        w->setVisible(f.EntryVisible);
    // Equal text is left alone because setText moves the cursor to the end. Text2 runs a rule at
    // each keystroke, so rewriting it would disturb the cursor while the user types.
    auto set = [](QLineEdit* box, const std::string& text) {
        if (box->text() != ToQt(text)) box->setText(ToQt(text));
    };
    set(Text1, f.Text1);
    set(Text2, f.Text2);
    set(Text3, f.Text3);
    Command3->setVisible(f.Command3Visible);
    Check1->setVisible(f.Check1Visible);
    Check1->setChecked(f.Check1);
    Check2->setVisible(f.Check2Visible);
    Check2->setChecked(f.Check2);
    // A hidden box cannot take the focus, so this has to follow the setVisible calls. None leaves
    // the focus where the user has it.
    switch (f.focus) {
        case Local2Form::Focus::Text1:
            Text1->setFocus();
            break;
        case Local2Form::Focus::Text2:
            Text2->setFocus();
            break;
        case Local2Form::Focus::Text3:
            Text3->setFocus();
            break;
        case Local2Form::Focus::None:
            break;
    }
}

}  // namespace dorkat
