/*
 * Puts the utilities window on the screen and leaves every decision to the UtilWindow in core_.
 * Signals from the widgets are passed to its handlers inside Act, and ShowForm copies the
 * resulting UtilForm back into the widgets. In the middle of an action core_ can ask for a redraw
 * through Changed, before a dialog covers the window. The widgets hold no state of their own that
 * counts: whatever is set on them directly is overwritten by the form at the next ShowForm.
 */
#include "utilities/ui/dbUtil.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"
#include "utilities/ui/dbStatement.h"

namespace dorkat {

namespace {

// A twip is 1/1440 inch, so the width is about 5.74 inches, or 551 pixels at 96 dpi.
constexpr int kWidthTwips = 8265;
// Taller than the 6615 twips of the first layout, so that the longest
// explanation fits its label in this toolkit's fonts.
constexpr int kHeightTwips = 7020;

// QLabel does not treat the core's bare '\r' as a line break, so it becomes '\n' after the
// conversion to QString.
QString Lines(const std::string& cp1252) {
    QString s = ToQt(cp1252);
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

}  // namespace

dbUtil::dbUtil(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent), core_(host.State()) {
    setWindowTitle(QStringLiteral("Ranking Database Utilities"));
    // The widgets must exist before Changed is set, since Sync draws into them.
    Build();
    // What an action shows before it puts its questions.
    core_.Changed = [this] { Sync(); };
    core_.PlayerTableChanged = [this] { Host().PlayerTableChanged(); };
}

void dbUtil::Build() {
    Option3 = new QRadioButton(QStringLiteral("Rating &Adjustments"), this);
    Option1 = new QRadioButton(QStringLiteral("&Search Player"), this);
    Option2 = new QRadioButton(QStringLiteral("De&leted players"), this);
    Option4 = new QRadioButton(QStringLiteral("&Change ratings to default"), this);
    Option6 = new QRadioButton(QStringLiteral("Ne&w Year Conversion"), this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    List1 = new QListWidget(this);
    Text1 = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("&Enter"), this);
    Command6 = new QPushButton(QStringLiteral("&Print"), this);
    Command5 = new WrapButton(QStringLiteral("&Delete transaction"), this);
    Command2 = new QPushButton(QStringLiteral("E&xit"), this);
    Command7 = new QPushButton(QStringLiteral("S&tatement"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->hide();

    const struct {
        QObject* w;
        const char* name;
    } names[] = {{Option3, "Option3"},  {Option1, "Option1"},   {Option2, "Option2"},   {Option4, "Option4"},
                 {Option6, "Option6"},  {Label1, "Label1"},     {Label2, "Label2"},     {List1, "List1"},
                 {Text1, "Text1"},      {Command1, "Command1"}, {Command6, "Command6"}, {Command5, "Command5"},
                 {Command2, "Command2"}};
    for (const auto& n : names) n.w->setObjectName(QString::fromLatin1(n.name));

    QFont small = Label1->font();
    small.setPointSize(8);
    for (QLabel* l : {Label1, Label2}) {
        l->setFont(small);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setMargin(4);
    }
    List1->setFont(FixedFont(QStringLiteral("Courier"), 9.75));
    List1->setUniformItemSizes(true);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Text1->setMaxLength(24);
    Command1->setDefault(true);
    Command6->setEnabled(false);
    Command5->hide();
    // QLineEdit has no signal for a mouse click, so eventFilter watches for the press.
    Text1->installEventFilter(this);

    // Left, top, width and height in twips. Label1, Label2 and the button column all end at 8040,
    // and the list and the Exit button both end at 6300; moving or widening one means checking its
    // neighbours, as the gaps are small: Label2 ends at 3270 and the list starts at 3300.
    Place(Option3, 120, 120, 2880, 300);
    Place(Option1, 120, 420, 2880, 300);
    Place(Option2, 120, 720, 2880, 300);
    Place(Option4, 120, 1020, 2880, 300);
    Place(Option6, 120, 1320, 2880, 300);
    Place(Text1, 120, 1800, 2880, 315);
    Place(Label1, 3120, 120, 4920, 2100);
    // Four lines of the small font: heading, blank, Sys Id and name.
    Place(Label2, 3120, 2280, 4920, 990);
    Place(List1, 120, 3300, 6240, 3000);
    Place(Command1, 6540, 3300, 1500, 435);
    Place(Command6, 6540, 3840, 1500, 435);
    Place(Command5, 6540, 4380, 1500, 615);
    Place(Command2, 6540, 5865, 1500, 435);
    Place(Command7, 6540, 5130, 1500, 435);

    // Uses clicked and not toggled: ShowForm checks the buttons from code, which emits toggled but
    // not clicked, so drawing the form never starts an option. That matters most for Option6,
    // whose handler begins the conversion.
    auto option = [this](QRadioButton* b, void (UtilWindow::*click)()) {
        connect(b, &QRadioButton::clicked, this, [this, click] { Act([this, click] { (core_.*click)(); }); });
    };
    option(Option3, &UtilWindow::Option3_Click);
    option(Option1, &UtilWindow::Option1_Click);
    option(Option2, &UtilWindow::Option2_Click);
    option(Option4, &UtilWindow::Option4_Click);
    option(Option6, &UtilWindow::Option6_Click);
    // textEdited reports only what the user types, so the setText in ShowForm does not come back
    // here as input.
    connect(Text1, &QLineEdit::textEdited, this,
            [this](const QString& t) { Act([this, t] { core_.Text1_Change(FromQt(t)); }); });
    // Follows the current row, so moving with the arrow keys selects a transaction just as a click
    // does.
    connect(List1, &QListWidget::currentRowChanged, this,
            [this](int row) { Act([this, row] { core_.List1_Click(row); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Act([this] { core_.Command1_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Act([this] { core_.Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Act([this] { core_.Command6_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &TaskWindow::CloseWindow);
    // The statement explains the listed player's rating duel by duel.
    connect(Command7, &QPushButton::clicked, this, [this] {
        // StatementPlayer gives 0 when no player is listed, and then nothing is opened.
        if (const int id = core_.StatementPlayer()) dbStatement::Open(Host(), id);
    });
}

// 500 twips from the top, centred across the work area.
void dbUtil::Arrange(QMdiSubWindow* frame, QSize room) {
    frame->setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));
    // In a work area narrower than the window the left edge stays at 0 instead of going off the
    // side.
    frame->move(std::max(0, (room.width() - frame->width()) / 2), Twips(500));
}

void dbUtil::ShowForm() {
    const UtilForm& f = core_.Form();
    QRadioButton* selected = Option3;
    switch (f.option) {
        case UtilForm::Option::Option3:
            selected = Option3;
            break;
        case UtilForm::Option::Option1:
            selected = Option1;
            break;
        case UtilForm::Option::Option2:
            selected = Option2;
            break;
        case UtilForm::Option::Option4:
            selected = Option4;
            break;
        case UtilForm::Option::Option6:
            selected = Option6;
            break;
    }
    // The radio buttons share one parent and exclude each other, so checking one clears the rest.
    selected->setChecked(true);
    Label1->setText(Lines(f.Label1));
    Label1->setVisible(f.Label1Visible);
    Label2->setText(Lines(f.Label2));
    Label2->setVisible(f.Label2Visible);

    QStringList lines;
    lines.reserve(static_cast<int>(f.List1.size()));
    for (const auto& l : f.List1) lines << ToQt(l);
    // The list is refilled only if a line differs. ShowForm also runs when just the text or a
    // label has changed, and clearing the list each time would lose the scroll position.
    bool same = List1->count() == lines.size();
    for (int i = 0; same && i < lines.size(); ++i) same = List1->item(i)->text() == lines[i];
    if (!same) {
        List1->clear();
        List1->addItems(lines);
    }
    if (f.List1Selected >= 0 && f.List1Selected < List1->count()) {
        List1->setCurrentRow(f.List1Selected);
        List1->scrollToItem(List1->currentItem());
    } else {
        // Row -1 leaves no current line, which matches a List1Selected of -1 after a deletion or a
        // new option.
        List1->setCurrentRow(-1);
    }
    List1->setVisible(f.List1Visible);

    const QString text = ToQt(f.Text1);
    // setText moves the cursor to the end, so writing back an unchanged text would disturb someone
    // typing in the middle of it.
    if (Text1->text() != text) Text1->setText(text);
    Text1->setVisible(f.Text1Visible);
    Command6->setEnabled(f.Command6Enabled);
    Command5->setVisible(f.Command5Visible);
    Command7->setVisible(f.Command7Visible);
    // Asked for once: a line picked in the list keeps the focus there.
    if (core_.TakeFocus() == UtilForm::Focus::Text1 && Text1->isVisible()) Text1->setFocus();
}

// Coming back to the window hides the Status panel again and starts over
// with Rating Adjustments.
void dbUtil::Form_Activate() {
    Host().HideStatus();
    Act([this] { core_.Form_Activate(); });
}

// Only looks at the press and does not consume it: the base class returns false, so the line edit
// still gets the event and places its cursor. Reaching the box with the Tab key does not clear it.
bool dbUtil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::MouseButtonPress) Act([this] { core_.Text1_Click(); });
    return QWidget::eventFilter(watched, event);
}

}  // namespace dorkat
