/*
 * Shows the form of a ratings calculation and passes the user's actions on to the rules in core_.
 * Clicks and edits go to core_ inside Act, and ShowForm copies the resulting form into the
 * widgets. While a run goes on, core_.Changed calls Sync to bring the window up to date. The
 * form's Running flag ties the methods together: it disables three buttons, keeps activation from
 * touching anything and refuses to let the window close. The constructor builds the widgets before
 * it starts core_, as everything that shows the form writes to them.
 */
#include "ratings/ui/dbCalc.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"
#include "ratings/CalcWindowRules.h"

namespace dorkat {

namespace {

// Arrange and ShowForm both size the frame from this height plus extraHeight_. They must use the
// same sum, or the frame would change height at the first ShowForm after Arrange.
constexpr int kHeightTwips = 3945;

// Changes the Window colour alone in a copy of the palette. It shows because Build turns on
// autoFillBackground for the frame.
void SetFrameColour(QGroupBox* frame, bool red) {
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, red ? QColor(Qt::red) : QColor(0, 0, 128));
    frame->setPalette(p);
}

}  // namespace

dbCalc::dbCalc(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent), core_(host.State()) {
    setWindowTitle(QStringLiteral("Calculate ratings"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    Build();
    // The run's progress is painted while it goes on.
    core_.Changed = [this] { Sync(); };
    // Comes after Build and after Changed is set, so that a change reported during loading finds
    // the widgets in place and reaches the window.
    core_.Form_Load();
    Sync();
}

void dbCalc::Build() {
    Label1 = new QLabel(QStringLiteral("Year"), this);
    Text1 = new QLineEdit(this);
    Label2 = new QLabel(QStringLiteral("From month"), this);
    QFont underlined = Label2->font();
    underlined.setUnderline(true);
    Label2->setFont(underlined);
    Text2 = new QLineEdit(this);
    Label3 = new QLabel(QStringLiteral("To month"), this);
    Text3 = new QLineEdit(this);
    Check1 = new QCheckBox(QStringLiteral("&Full year"), this);
    // ShowForm does not write this box, so its first state is set here. The connection below uses
    // clicked, which setChecked does not emit, so setting the mark from code never counts as a
    // click.
    Check1->setChecked(true);
    Frame1 = new QGroupBox(this);
    Frame1->setAutoFillBackground(true);
    Command1 = new QPushButton(QStringLiteral("&Calculate"), Frame1);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("E&xit"), this);
    Command3 = new WrapButton(QStringLiteral("  &Ranking          List"), this);
    Command4 = new QPushButton(QStringLiteral("Rating &History"), this);
    Label5 = new QLabel(this);
    Label6 = new QLabel(this);
    Label7 = new QLabel(this);
    Label7->setFont(FixedFont(QStringLiteral("Courier"), 9.75));
    List1 = new QListWidget(this);
    List1->setFont(FixedFont(QStringLiteral("Courier"), 9.75));
    // Lets the list measure one row and use that size for all, which speeds up long lists. It
    // holds as long as the rows share one font and are single lines.
    List1->setUniformItemSizes(true);

    const struct {
        QObject* w;
        const char* name;
    } names[] = {{Label1, "Label1"},     {Text1, "Text1"},       {Label2, "Label2"},     {Text2, "Text2"},
                 {Label3, "Label3"},     {Text3, "Text3"},       {Check1, "Check1"},     {Frame1, "Frame1"},
                 {Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"}, {Command4, "Command4"},
                 {Label5, "Label5"},     {Label6, "Label6"},     {Label7, "Label7"},     {List1, "List1"}};
    for (const auto& n : names) n.w->setObjectName(QString::fromLatin1(n.name));

    Text1->setMaxLength(4);
    Text2->setMaxLength(2);
    Text3->setMaxLength(2);
    for (QLineEdit* box : {Text1, Text2, Text3}) box->setAlignment(Qt::AlignCenter);
    // Text1 and Text3 cannot be typed into. A mouse press on them is caught by eventFilter and
    // handed to core_, and the new value comes back through setText in ShowForm, which read-only
    // does not block.
    Text1->setReadOnly(true);
    Text3->setReadOnly(true);
    Text1->installEventFilter(this);
    Text3->installEventFilter(this);
    QFont small = Label5->font();
    small.setPointSize(8);
    for (QLabel* l : {Label5, Label6}) {
        l->setFont(small);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->hide();
    }
    // The text has to be in place before the layout below, where MissingHeight measures this
    // label.
    Label5->setText(QString::fromLatin1(CalcLabel5Text));
    Label7->hide();
    List1->hide();

    Place(Label1, 240, 180, 1200, 255);
    Place(Text1, 1560, 140, 735, 315);
    Place(Label2, 240, 540, 1200, 255);
    Place(Text2, 1560, 500, 495, 315);
    Place(Check1, 2280, 520, 1200, 255);
    Place(Label3, 240, 900, 1200, 255);
    Place(Text3, 1560, 860, 495, 315);
    Place(Frame1, 120, 1260, 1815, 675);
    // Command1 is a child of Frame1, so its position counts from the frame's corner: 1260 + 90 =
    // 1350, the same top as Command2 has in the window.
    Place(Command1, 120, 90, 1575, 495);
    Place(Command2, 2160, 1350, 1215, 495);
    Place(Command3, 120, 2040, 1575, 555);
    Place(Command4, 1800, 2040, 1575, 555);
    // Label5 and Label6 take the same rectangle, and the form's visibility flags decide which is
    // seen. If both are shown, Label6 covers Label5, being the later child.
    Place(Label5, 120, 2700, 3255, 780);
    Place(Label6, 120, 2700, 3255, 780);
    // The hint's lines whole in whatever font the system gives: the labels
    // and the window grow by what is missing.
    extraHeight_ = MissingHeight(Label5);
    for (QLabel* l : {Label5, Label6}) l->resize(l->width(), l->height() + extraHeight_);
    Place(Label7, 3720, 120, 5160, 255);
    Place(List1, 3720, 400, 5160, 3060);

    // Text1 is read-only, so its text changes by setText alone; textEdited would never fire for
    // it.
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& t) { Act([this, t] { core_.Text1_Change(FromQt(t)); }); });
    // textEdited reports the user's typing but not setText, so a month written by ShowForm is not
    // sent back to core_ as if it had been typed.
    connect(Text2, &QLineEdit::textEdited, this,
            [this](const QString& t) { Act([this, t] { core_.Text2_Change(FromQt(t)); }); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Act([this] { core_.Check1_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Act([this] { core_.Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &dbCalc::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { Act([this] { core_.Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, &dbCalc::Command4_Click);
}

// The size is set first because the centring uses the frame's height. In a room 600 pixels high, a
// frame of 300 gets its top at 150; a frame taller than the room starts at 0, so that its title
// bar stays in reach.
void dbCalc::Arrange(QMdiSubWindow* frame, QSize room) {
    frame->setFixedSize(Twips(CalcWindow::LoadWidth), Twips(kHeightTwips) + extraHeight_);
    frame->move(Twips(1000), std::max(0, (room.height() - frame->height()) / 2));
}

void dbCalc::ShowForm() {
    const CalcForm& f = core_.Form();
    auto set = [](QLineEdit* box, const std::string& text) {
        const QString t = ToQt(text);
        // Skipping equal text keeps the cursor in place while the user types in Text2, and spares
        // Text1 a needless textChanged.
        if (box->text() != t) box->setText(t);
    };
    set(Text1, f.Text1);
    set(Text2, f.Text2);
    set(Text3, f.Text3);
    Label5->setVisible(f.Label5Visible);
    Label6->setText(ToQt(f.Label6));
    Label6->setVisible(f.Label6Visible);
    SetFrameColour(Frame1, f.Frame1Red);
    Command1->setEnabled(!f.Running);
    Command3->setEnabled(!f.Running);
    Command2->setEnabled(!f.Running);

    QStringList lines;
    lines.reserve(static_cast<int>(f.List1.size()));
    for (const auto& l : f.List1) lines << ToQt(l);
    // Clearing the list loses the selection and the scroll position, so it is refilled only when a
    // line differs.
    bool same = List1->count() == lines.size();
    // The loop runs only while the counts agree and no difference was found, so item(i) is never
    // asked for a row past the end, where it would give null.
    for (int i = 0; same && i < lines.size(); ++i) same = List1->item(i)->text() == lines[i];
    if (!same) {
        List1->clear();
        List1->addItems(lines);
    }
    // The first line is selected as the list is filled; later the user's choice stands.
    if (f.List1Fills != list1Fills_ && f.List1Selected >= 0 && f.List1Selected < List1->count())
        List1->setCurrentRow(f.List1Selected);
    // Remembered even if no row could be selected, so each fill selects at most once. With 1
    // remembered and 2 in the form the row is set; the next call finds 2 and 2 and leaves the
    // user's row.
    list1Fills_ = f.List1Fills;
    List1->setVisible(f.List1Visible);
    Label7->setText(ToQt(f.Label7));
    Label7->setVisible(f.Label7Visible);

    // The parent is a subwindow only once the window sits in the work area. Before that, as in the
    // constructor, the cast gives null and the size is left to Arrange. Later the width follows
    // the form.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        const QSize size(Twips(f.WidthTwips), Twips(kHeightTwips) + extraHeight_);
        if (sub->size() != size) sub->setFixedSize(size);
    }
    switch (core_.TakeFocus()) {
        case CalcForm::Focus::Text2:
            Text2->setFocus();
            break;
        case CalcForm::Focus::Text3:
            Text3->setFocus();
            break;
        case CalcForm::Focus::None:
            break;
    }
}

// Coming back to the window hides the Status panel again; a run in
// progress is left alone.
void dbCalc::Form_Activate() {
    if (core_.Form().Running) return;
    Host().HideStatus();
    Act([this] { core_.Form_Activate(); });
}

// Makes a mouse press on the two read-only boxes act as a click. Returning true ends the event
// here, so the box does not place a cursor or start a selection; other events take their usual
// way.
bool dbCalc::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Text1 || watched == Text3) && event->type() == QEvent::MouseButtonPress) {
        Act([this, watched] { watched == Text1 ? core_.Text1_Click() : core_.Text3_Click(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// core_ handles the click first, inside Act; the history window is opened afterwards, outside it.
void dbCalc::Command4_Click() {
    Act([this] { core_.Command4_Click(); });
    Host().OpenWindow(HostWindow::RatingHistoryByName);
}

// The button is disabled during a run, and this check covers a call that comes by another way.
// Form_QueryUnload applies the same rule to closing in general.
void dbCalc::Command2_Click() {
    if (core_.Form().Running) return;
    CloseWindow();
}

// The run refers to this window until it ends.
bool dbCalc::Form_QueryUnload() { return !core_.Form().Running; }

}  // namespace dorkat
