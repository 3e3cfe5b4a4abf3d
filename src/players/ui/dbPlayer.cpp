/*
 * Puts the player core on screen and carries the user's actions to it. A typical signal handler
 * calls Run, which copies the five text boxes into the core and then calls one core method;
 * ShowForm brings the core's form back into the widgets, list and focus included. The core holds
 * the state, and the window adds only a copy of the list lines on display. The constructor's order
 * matters: Build creates the widgets, the core loads, Sync shows the result, and Connect attaches
 * the widget signals last.
 */
#include "players/ui/dbPlayer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"
#include "store/AppState.h"

namespace dorkat {

namespace {
// Turns the core's carriage returns into the newlines at which a label breaks its text: "a\rb"
// gives two lines. A "\r\n" pair would give a blank line in between, so the text should hold
// single returns.
QString Lines(const std::string& cp1252) {
    QString s = ToQt(cp1252);
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

QFont ListFont() { return FixedFont(QStringLiteral("Courier New"), 8.25); }

// Sets the object name and returns the same pointer with its own type, so that a widget can be
// created, named and assigned in one expression.
template <typename T>
T* Named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}  // namespace

dbPlayer::dbPlayer(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent), core_(host.State()) {
    setWindowTitle(QStringLiteral("Player Database Management"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    // The widget pointers are null until Build has run, and showing the form dereferences them, so
    // this comes before Sync.
    Build();
    host.State().dialogs.Busy(true);
    core_.Form_Load();
    Sync();
    host.State().dialogs.Busy(false);
    // Connected only after the first Sync, so that filling the widgets with the loaded state does
    // not reach the core as if the user had typed or clicked.
    Connect();
    // The player table was replaced (the rating year rolled back): the list
    // is shown afresh.
    host.OnPlayerTableChanged(this, [this] { Run([this] { core_.Reload(); }); });
}

void dbPlayer::Build() {
    Option1 = Named(new QRadioButton(QStringLiteral("Entry of  &new player"), this), "Option1");
    Option2 = Named(new QRadioButton(QStringLiteral("&Change player data"), this), "Option2");
    Option3 = Named(new QRadioButton(QStringLiteral("&Delete player"), this), "Option3");

    Label5 = Named(new QLabel(this), "Label5");
    Label5->setFrameShape(QFrame::Box);
    Label5->setTextFormat(Qt::PlainText);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A fixed width, so that a long instruction wraps instead of pushing the list aside.
    Label5->setWordWrap(true);
    Label5->setFixedWidth(Label5->fontMetrics().horizontalAdvance(QString(44, 'n')));
    // Room for at least nine lines of instructions, plus 6 pixels; the label may still grow
    // taller.
    Label5->setMinimumHeight(Label5->fontMetrics().lineSpacing() * 9 + 6);

    auto label = [this](const char* name, const char* caption) {
        return Named(new QLabel(QString::fromLatin1(caption), this), name);
    };
    // Makes a text box with a length limit. Qt applies the limit to texts set by the program too,
    // so a longer text from the core would be cut when shown. The event filter is what lets
    // eventFilter see clicks into the box.
    auto box = [this](const char* name, int maxLength) {
        QLineEdit* e = Named(new QLineEdit(this), name);
        e->setMaxLength(maxLength);
        e->installEventFilter(this);
        return e;
    };
    text1 = box("text1", 4);
    QFont bold = text1->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    text1->setFont(bold);
    text2 = box("text2", 23);
    text3 = box("text3", 9);
    text4 = box("text4", 8);
    Text5 = box("Text5", 4);
    // Measured after the bold font is set, since the width is that of five digits in that font
    // plus 12 pixels. Text5 shares the width, as both boxes take four characters.
    const int narrow = text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    text1->setFixedWidth(narrow);
    Text5->setFixedWidth(narrow);
    text3->setFixedWidth(text3->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM")) + 12);
    text4->setFixedWidth(text4->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    Check1 = Named(new QCheckBox(QStringLiteral("D&on't use"), this), "Check1");
    Check2 = Named(new QCheckBox(QStringLiteral("Don'&t use"), this), "Check2");
    Pic1 = Named(new QLabel(this), "Pic1");
    Pic1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(20, 20));
    Pic1->setToolTip(QStringLiteral("No player with this System ID"));
    Pic1->hide();

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(4);
    fields->addWidget(label("Label1", "System ID"), 0, 0);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(text1);
    idRow->addWidget(Pic1);
    idRow->addStretch();
    fields->addLayout(idRow, 0, 1, 1, 2);
    fields->addWidget(label("Label2", "Name"), 1, 0);
    fields->addWidget(text2, 1, 1, 1, 2);
    fields->addWidget(label("Label3", "Info"), 2, 0);
    fields->addWidget(text3, 2, 1);
    fields->addWidget(Check1, 2, 2);
    fields->addWidget(label("Label4", "Membership Number"), 3, 0);
    fields->addWidget(text4, 3, 1);
    fields->addWidget(Check2, 3, 2);
    fields->addWidget(label("Label6", "1 = Don't know"), 4, 1, 1, 2);
    fields->addWidget(label("Label8", "Rating primo"), 5, 0);
    fields->addWidget(Text5, 5, 1);

    Command1 = Named(new QPushButton(QStringLiteral("&Enter"), this), "Command1");
    Command1->setDefault(true);
    Command2 = Named(new QPushButton(QStringLiteral("E&xit"), this), "Command2");
    Command3 = Named(new QPushButton(QStringLiteral(" &Reverse sort        ID/Name"), this), "Command3");
    QLabel* label9 = label("Label9", "Press Enter key or click Enter button  to save");
    label9->setWordWrap(true);

    Label10 = Named(new QLabel(this), "Label10");
    Label10->setFont(ListFont());
    Label10->setTextFormat(Qt::PlainText);
    List1 = Named(new QListWidget(this), "List1");
    List1->setFont(ListFont());
    // Lets the view measure one item and use its size for the rest, which suits lines that share
    // one font and one height.
    List1->setUniformItemSizes(true);
    // With this policy a right click raises customContextMenuRequested, the signal Connect uses
    // for the transfer into the fields; no menu is shown.
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The header's columns over the list's.
    Label10->setIndent(List1->frameWidth() + List1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // Wide enough for 56 characters of the fixed font, with the vertical scroll bar and 8 pixels
    // on top, so that the scroll bar does not cover the end of a line.
    List1->setMinimumWidth(QFontMetrics(ListFont()).horizontalAdvance(QString(56, 'M')) +
                           List1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    Label11 = Named(new QLabel(QStringLiteral("Select, and click right mouse button to transfer"), this), "Label11");
    Label11->setFrameShape(QFrame::Box);
    Label11->hide();

    auto* modes = new QVBoxLayout;
    modes->setSpacing(2);
    modes->addWidget(Option1);
    modes->addWidget(Option2);
    modes->addWidget(Option3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(label9, 1);
    buttons->addWidget(Command2);

    auto* left = new QVBoxLayout;
    left->addLayout(modes);
    left->addWidget(Label5);
    left->addLayout(fields);
    left->addStretch();
    left->addLayout(buttons);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(Command3, 0, Qt::AlignLeft);
    right->addWidget(Label10);
    right->addWidget(List1, 1);
    right->addWidget(Label11);

    // Tab goes through the fields in the order they are filled.
    QWidget* order[] = {text1,    text2,    text3,    Check1, text4,   Check2,  Text5,
                        Command1, Command2, Command3, List1,  Option1, Option2, Option3};
    // Each call links one pair of neighbours, so the chain holds only when the pairs are set from
    // first to last.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    setMinimumSize(layout->minimumSize());
    // A twip is 1/1440 inch: at 96 dots per inch, 15 twips make a pixel and this size is 726 by
    // 441 pixels.
    resize(Twips(10890), Twips(6615));
}

void dbPlayer::Connect() {
    // A change of mode toggles two buttons, one off and one on. Only the one switched on calls the
    // core, so a change runs one action.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Run([this] { core_.Option1_Click(); });
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Run([this] { core_.Option2_Click(); });
    });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Run([this] { core_.Option3_Click(); });
    });
    // textChanged reports texts set with setText as well as typed ones, unlike textEdited.
    connect(text1, &QLineEdit::textChanged, this,
            [this](const QString& t) { Run([this, t] { core_.text1_Change(FromQt(t)); }); });
    connect(text2, &QLineEdit::textChanged, this,
            [this](const QString& t) { Run([this, t] { core_.text2_Change(FromQt(t)); }); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { Run([this, on] { core_.Check1_Click(on); }); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { Run([this, on] { core_.Check2_Click(on); }); });
    // ShowList also moves the current row, and the Syncing test keeps that from counting as the
    // user's choice. The row goes straight to the core, without Run, so no texts are handed over
    // for it.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!Syncing()) core_.List1_Click(row);
    });
    // The position is ignored: the core works from the selected line, which it knows from
    // List1_Click.
    connect(List1, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint&) { Run([this] { core_.List1_RightClick(); }); });
    connect(Command1, &QPushButton::clicked, this, &dbPlayer::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &dbPlayer::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { Run([this] { core_.Command3_Click(); }); });
}

// The one place that ties a PlayerField to its widget. None gives a null pointer, which ShowForm
// reads as no focus request.
QLineEdit* dbPlayer::Box(PlayerField f) const {
    switch (f) {
        case PlayerField::text1:
            return text1;
        case PlayerField::text2:
            return text2;
        case PlayerField::text3:
            return text3;
        case PlayerField::text4:
            return text4;
        case PlayerField::Text5:
            return Text5;
        case PlayerField::None:
            break;
    }
    return nullptr;
}

// The reverse of Box, found by trying the five fields. An object that is none of the boxes gives
// None.
PlayerField dbPlayer::FieldOf(QObject* box) const {
    for (PlayerField f :
         {PlayerField::text1, PlayerField::text2, PlayerField::text3, PlayerField::text4, PlayerField::Text5})
        if (Box(f) == box) return f;
    return PlayerField::None;
}

// The texts are pulled first, so that the action works on what the boxes hold now. The lambda
// keeps action by reference, so Act has to call it before Run returns.
template <typename F>
void dbPlayer::Run(F&& action) {
    Act([this, &action] {
        PullFields();
        action();
    });
}

// Hands over all five boxes, whichever one changed. A text with characters outside Windows-1252 is
// passed with ok as false, so that the core knows it is not what the user typed.
void dbPlayer::PullFields() {
    for (PlayerField f :
         {PlayerField::text1, PlayerField::text2, PlayerField::text3, PlayerField::text4, PlayerField::Text5}) {
        std::string text;
        const bool ok = FromQt(Box(f)->text(), text);
        core_.SetField(f, text, ok);
    }
}

// Copies one way, from the core to the widgets. A new field of PlayerForm becomes visible only
// when it is added here.
void dbPlayer::ShowForm() {
    QRadioButton* mode = core_.Form().Mode == PlayerMode::Entry    ? Option1
                         : core_.Form().Mode == PlayerMode::Change ? Option2
                                                                   : Option3;
    // Radio buttons with the same parent exclude each other, so checking one clears the other two.
    mode->setChecked(true);
    for (PlayerField f :
         {PlayerField::text1, PlayerField::text2, PlayerField::text3, PlayerField::text4, PlayerField::Text5}) {
        // An unchanged box is left alone because setText would move the cursor to the end and drop
        // the selection while the user is typing.
        QLineEdit* box = Box(f);
        // Compared in Windows-1252, so that a character the core could not
        // take stays in the box as typed.
        if (FromQt(box->text()) != core_.Form().Field(f)) box->setText(ToQt(core_.Form().Field(f)));
    }
    Check1->setChecked(core_.Form().Check1);
    Check2->setChecked(core_.Form().Check2);
    Label5->setText(Lines(core_.Form().Label5));
    Pic1->setVisible(core_.Form().Pic1Visible);
    Label11->setVisible(core_.Form().Label11Visible);
    Command3->setEnabled(core_.Form().Command3Enabled);
    Label10->setText(ToQt(core_.Form().Header));
    ShowList();
    // TakeFocus clears the request as it returns it, so the focus moves once and later refreshes
    // leave it where the user put it.
    if (QLineEdit* box = Box(core_.TakeFocus())) box->setFocus();
}

// Updates the list with as few changes as it can, by comparing the core's lines with those last
// shown. With three lines shown and a fourth added, same is 3 and one item is appended; with only
// the second of three changed, same is 1 and one item is rewritten. Any other difference in length
// rebuilds the list. On first display nothing is shown yet, so every line is appended.
void dbPlayer::ShowList() {
    const auto& lines = core_.Form().Lines;
    const auto& ids = core_.Form().LineIds;
    // The item is created without an owner; addItem gives it to the list, which deletes it. Lines
    // and LineIds run in parallel, so both need the same length.
    auto item = [&](size_t i) {
        auto* it = new QListWidgetItem(ToQt(lines[i]));
        it->setData(Qt::UserRole, ids[i]);
        return it;
    };
    size_t same = 0;
    while (same < lines.size() && same < shownLines_.size() && lines[same] == shownLines_[same]) ++same;
    if (same == shownLines_.size() && lines.size() >= shownLines_.size()) {
        // Lines added at the end (a new player).
        for (size_t i = same; i < lines.size(); ++i) List1->addItem(item(i));
    } else if (lines.size() == shownLines_.size()) {
        // Lines changed in place (a change or a deletion).
        for (size_t i = same; i < lines.size(); ++i)
            if (lines[i] != shownLines_[i]) {
                List1->item(static_cast<int>(i))->setText(ToQt(lines[i]));
                List1->item(static_cast<int>(i))->setData(Qt::UserRole, ids[i]);
            }
    } else {
        List1->clear();
        for (size_t i = 0; i < lines.size(); ++i) List1->addItem(item(i));
    }
    // Must follow every update of the list, as the next call trusts this copy to match the items
    // by position.
    shownLines_ = lines;
    // A selection of -1 leaves no current item, so scrolling is done only from 0 up.
    List1->setCurrentRow(core_.Form().Selected);
    if (core_.Form().Selected >= 0) List1->scrollToItem(List1->currentItem());
}

// Takes the larger of the standard size and the frame's minimum, in width and height separately.
// The size is set first, so that the base class arranges the frame at its final size.
void dbPlayer::Arrange(QMdiSubWindow* frame, QSize room) {
    frame->resize(QSize(Twips(10890), Twips(6615)).expandedTo(frame->minimumSizeHint()));
    TaskWindow::Arrange(frame, room);
}

// Focus given to the window itself goes to the name box.
void dbPlayer::Form_Load() { setFocusProxy(text2); }

void dbPlayer::Form_Activate() {
    Run([this] { core_.Form_Activate(); });
}

// Closing the window in any way writes the player file.
void dbPlayer::Form_Unload() { core_.Form_Unload(); }

// Reports a mouse release on a text box to the core; reaching the box by Tab does not count. The
// event is then passed on rather than consumed, so the box still handles the click itself.
bool dbPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const PlayerField f = FieldOf(watched);
        if (f != PlayerField::None) Run([this, f] { core_.Text_Click(f); });
    }
    return QWidget::eventFilter(watched, event);
}

void dbPlayer::Command1_Click() {
    Run([this] { core_.Command1_Click(); });
}

void dbPlayer::Command2_Click() { CloseWindow(); }

}  // namespace dorkat
