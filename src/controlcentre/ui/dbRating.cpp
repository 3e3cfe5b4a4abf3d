/*
 * Draws the Control Centre window and passes what the user does to cc_, which holds the rules and
 * the form state. Build creates the widgets and connects them; clicks, typing and mouse events
 * then call cc_ inside Act. The way back is ShowForm, which copies the form state onto the
 * widgets, so a widget is never the place where state is kept. It must be possible to run it at
 * any time, even in the middle of an action through cc_.Repaint, and it therefore avoids needless
 * changes to text, selection and scroll position. The result list has a window of its own, handled
 * by SyncListShow.
 */
#include "controlcentre/ui/dbRating.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "controlcentre/PlayerLists.h"
#include "controlcentre/ui/dbListShow.h"
#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"

namespace dorkat {

namespace {

// A name containing "Courier" gets a fixed-width font so that columns line up; any other name gets
// the application font at 8 points with a sans serif hint.
QFont CaptionFont(const std::string& name) {
    if (name.find("Courier") != std::string::npos) return FixedFont(ToQt(name), 10);
    QFont f = QApplication::font();
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    return f;
}

// Captions in the form state break their lines with a carriage return, while a QLabel breaks plain
// text at a line feed.
QString Lines(const std::string& text) {
    QString s = ToQt(text);
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

void SyncBox(QLineEdit* box, const CcBox& b) {
    const QString text = ToQt(b.text);
    // setText moves the cursor to the end. Skipping it for equal text keeps the cursor in place
    // while the user types in the middle of a box.
    if (box->text() != text) box->setText(text);
    box->setVisible(b.visible);
}

void SyncLabel(QLabel* label, const CcLabel& l) {
    label->setText(Lines(l.caption));
    label->setVisible(l.visible);
}

void SyncButton(QPushButton* button, const CcButton& b) {
    button->setText(ToQt(b.caption));
    button->setVisible(b.visible);
    button->setEnabled(b.enabled);
}

// Brings a list widget into line with its state while disturbing it as little as possible. The
// fill number tells a list filled anew, which is rebuilt and scrolled to the top, from one whose
// lines were merely edited, which keeps its position.
void SyncList(QListWidget* list, const CcList& l) {
    QStringList lines;
    for (const auto& line : l.lines) lines << ToQt(line);
    QStringList current;
    for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
    const QVariant fill = list->property("fill");
    // The widget remembers the fill number it last showed. If it shows fill 3 and the state says
    // 4, the list is new; if both say 3, only single lines can differ. Before the first update the
    // property is missing, which counts as a new fill.
    const bool refill = !fill.isValid() || fill.toUInt() != l.fills;
    if (refill && current != lines) {
        list->clear();
        list->addItems(lines);
    } else if (current != lines) {
        // Lines marked, corrected, added or removed: only those change.
        UpdateLinesInPlace(list, lines);
    }
    if (refill) list->scrollToTop();  // a list filled anew opens at its first line
    list->setProperty("fill", l.fills);
    // itemData may be shorter than the list; rows beyond its end get no data here.
    for (int i = 0; i < list->count() && i < static_cast<int>(l.itemData.size()); ++i)
        list->item(i)->setData(Qt::UserRole, l.itemData[static_cast<size_t>(i)]);
    if (l.font.find("Courier") != std::string::npos) {
        list->setFont(FixedFont(ToQt(l.font), l.fontSize));
    } else {
        QFont f = QApplication::font();
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(l.fontSize);
        list->setFont(f);
    }
    // A width or height of zero leaves the widget at the size it has.
    if (l.width > 0 && l.height > 0) list->resize(Twips(l.width), Twips(l.height));
    if (l.selected >= 0 && l.selected < list->count()) {
        // Only a new selection moves the list: the user may have scrolled
        // it to look up an id while typing.
        if (refill || list->currentRow() != l.selected) {
            list->setCurrentRow(l.selected);
            list->scrollToItem(list->item(l.selected));
        }
        // A row made current by the keyboard alone shows as chosen too.
        list->item(l.selected)->setSelected(true);
    } else {
        // No valid selection in the state: the current row is taken away as well, so that a later
        // click on that row counts as a change.
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    list->setVisible(l.visible);
}

// The longest name a player can have.
constexpr int kNameLength = 23;

// Positions in twips, as in the window's design.
constexpr int kRight = 5700;  // left edge of the column of options and boxes
// List1 at its full height of 4545 ends at 390 + 4545 = 4935 twips, so Label7 at 5040 starts 105
// below it. A change to one of these values has to keep the others in mind.
constexpr int kListTop = 390;
constexpr int kLabel7Top = 5040;

}  // namespace

// cc_ works on the host's state. Its two callbacks are set only after Build, when the widgets that
// a repaint touches exist.
dbRating::dbRating(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent), cc_(host.State()) {
    setWindowTitle(QStringLiteral("Rating Management Control Centre"));
    Build();
    cc_.PlayerTableChanged = [this] { Host().PlayerTableChanged(); };
    // Paint only: no user input may start another action in the middle of one.
    cc_.Repaint = [this] {
        // The widgets are updated first and the pending paint events run after that, so the new
        // state is on the screen before a long step goes on.
        Sync();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

// The result list sits in a subwindow of its own and not among this window's children, so it has
// to be closed here.
dbRating::~dbRating() {
    if (listShowSub_) listShowSub_->close();
}

// Creates the widgets, places them in twips, installs the event filters and makes the connections.
// The form state is applied once at the end, so the visibility set here is only a starting point.
void dbRating::Build() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    pal.setColor(QPalette::Base, QColor(224, 224, 224));
    setPalette(pal);
    QFont small = QApplication::font();
    small.setPointSize(8);
    setFont(small);

    // Plain text keeps Qt from reading a caption or a player's name as markup.
    auto label = [this](const char* name, int left, int top, int width, int height) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        Place(l, left, top, width, height);
        return l;
    };
    // The event filter lets a click in a box reach cc_.Text_Click, as QLineEdit has no signal for
    // it.
    auto box = [this](const char* name, int maxLength, int left, int top, int width) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaxLength(maxLength);
        Place(b, left, top, width, 300);
        b->installEventFilter(this);
        return b;
    };
    auto button = [this](QPushButton* b, const char* name, int left, int top, int width, int height) {
        b->setParent(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(true);  // a button with the focus takes Enter itself
        Place(b, left, top, width, height);
        return b;
    };
    auto list = [this](const char* name, int left, int top, int width, int height) {
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setUniformItemSizes(true);
        Place(l, left, top, width, height);
        l->hide();
        return l;
    };

    Label8 = label("Label8", 120, 120, 5415, 255);
    Label8->setFont(FixedFont(QStringLiteral("Courier"), 10));
    List1 = list("List1", 120, kListTop, 5415, 4545);
    // Mouse events of an item view arrive at its viewport, so the filter goes there and not on the
    // list.
    List1->viewport()->installEventFilter(this);
    List2 = list("List2", 2820, kListTop, 2895, 4545);
    List2->viewport()->installEventFilter(this);
    // List3 is sorted by the rules already, in the order the register needs.
    List3 = list("List3", 120, kListTop, 3000, 3000);
    List3->viewport()->installEventFilter(this);
    Label7 = label("Label7", 120, kLabel7Top, 5415, 300);
    Label7->setFrameShape(QFrame::Box);
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7->setAutoFillBackground(true);
    Label7->setBackgroundRole(QPalette::Base);

    const char* options[] = {"File &Overview",          "Res&ult Overview",      "&Add Tournament",
                             "Remo&ve Tournament",      "Add Results &Keyboard", "Add Results from &File",
                             "Count Duels     in &Base"};
    QRadioButton** optionButtons[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7};
    // The captions, the pointers and the CcOption values must keep the same order: index 0 is
    // Option1 and CcOption 1, index 6 is Option7 and CcOption 7. Rows are 315 twips apart, so the
    // last starts at 120 + 6 * 315 = 2010 and ends at 2310, above the year box at 2450.
    for (int i = 0; i < 7; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(options[i]), this);
        o->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        Place(o, kRight, 120 + i * 315, 3500, 300);
        *optionButtons[i] = o;
        const auto option = static_cast<CcOption>(i + 1);
        // clicked is sent for the user's click but not for setChecked, so ShowForm can set the
        // option without starting it again.
        connect(o, &QRadioButton::clicked, this, [this, option] { Act([this, option] { cc_.Option_Click(option); }); });
    }

    const int boxLeft = kRight + 800;
    Label1 = label("Label1", kRight, 2470, 780, 285);
    Text1 = box("Text1", 4, boxLeft, 2450, 700);
    Label2 = label("Label2", kRight, 2800, 780, 285);
    Text2 = box("Text2", 2, boxLeft, 2780, 450);
    Label3 = label("Label3", kRight, 3130, 780, 285);
    Text3 = box("Text3", 2, boxLeft, 3110, 450);
    Label4 = label("Label4", kRight, 3460, 780, 285);
    Text4 = box("Text4", 8, boxLeft, 3440, 1000);
    Label10 = label("Label10", boxLeft + 1080, 3460, 1900, 285);
    Label5 = label("Label5", kRight, 3790, 780, 285);
    Text5 = box("Text5", 8, boxLeft, 3770, 1000);
    Label11 = label("Label11", boxLeft + 1080, 3790, 1900, 285);
    Label6 = label("Label6", kRight, 4120, 780, 285);
    Text6 = box("Text6", 1, boxLeft, 4100, 400);
    Text6->setAlignment(Qt::AlignCenter);
    QFont bold = Text6->font();
    bold.setBold(true);
    Text6->setFont(bold);
    // The boxes start hidden; SyncBox shows those that the form state asks for.
    for (QLineEdit* b : {Text1, Text2, Text3, Text4, Text5, Text6}) b->hide();
    for (QLabel* l : {Label10, Label11}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        // Wide enough for a name of the greatest length.
        const int nameWidth = QFontMetrics(f).horizontalAdvance(QString(kNameLength, QChar('N'))) + 4;
        l->resize(std::max(l->width(), nameWidth), l->height());
    }

    // Below the loser's name, which it would otherwise cut.
    Pic1 = label("Pic1", boxLeft + 1080, 4090, 480, 480);
    Pic1->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(Twips(420), Twips(420)));
    Pic1->setToolTip(QStringLiteral("Double-click to save the result"));
    // A QLabel has no double-click signal, so eventFilter watches for it.
    Pic1->installEventFilter(this);
    Label9 = label("Label9", boxLeft + 1620, 4120, 700, 285);

    Command1 = button(new QPushButton(this), "Command1", kRight, 4650, 1650, 420);
    Command2 = button(new QPushButton(this), "Command2", kRight + 1800, 4650, 1650, 420);
    Command5 = button(new WrapButton(this), "Command5", kRight, 5200, 1650, 600);
    Command6 = button(new WrapButton(this), "Command6", kRight + 1800, 5200, 1650, 600);
    Command7 = button(new WrapButton(this), "Command7", kRight, 5880, 1650, 600);
    Command8 = button(new WrapButton(this), "Command8", kRight + 1800, 5880, 1650, 600);
    // Two lines of room: "Delete Transaction" wraps.
    Command3 = button(new QPushButton(this), "Command3", kRight, 6560, 1100, 500);
    Command4 = button(new QPushButton(this), "Command4", kRight + 1175, 6560, 1100, 500);
    Command9 = button(new WrapButton(this), "Command9", kRight + 2350, 6560, 1100, 500);

    connect(Command1, &QPushButton::clicked, this, [this] { Act([this] { cc_.Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &dbRating::Command2_Click);
    // Buttons that differ only in the method they call are connected from a table of member
    // pointers. The pointer is captured by value, since the table is gone when Build returns.
    const std::pair<QPushButton*, void (ControlCentre::*)()> lists[] = {{Command5, &ControlCentre::Command5_Click},
                                                                        {Command6, &ControlCentre::Command6_Click},
                                                                        {Command7, &ControlCentre::Command7_Click},
                                                                        {Command8, &ControlCentre::Command8_Click}};
    for (const auto& [button, click] : lists)
        connect(button, &QPushButton::clicked, this, [this, click] { Act([this, click] { (cc_.*click)(); }); });

    connect(List1, &QListWidget::currentRowChanged, this,
            [this](int row) { Act([this, row] { cc_.List1_Click(row); }); });
    // The arrow keys move the selection the right button acts on.
    connect(List2, &QListWidget::currentRowChanged, this,
            [this](int row) { Act([this, row] { cc_.List2_Select(row); }); });
    // Moving to a row only selects it; a click also marks it. A click on another row therefore
    // causes both calls, the selection first, because the row changes on the press and itemClicked
    // follows on the release.
    connect(List2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Act([this, item] { cc_.List2_Click(List2->row(item)); }); });
    const std::pair<QPushButton*, void (ControlCentre::*)()> more[] = {{Command3, &ControlCentre::Command3_Click},
                                                                       {Command4, &ControlCentre::Command4_Click},
                                                                       {Command9, &ControlCentre::Command9_Click}};
    for (const auto& [button, click] : more)
        connect(button, &QPushButton::clicked, this, [this, click] { Act([this, click] { (cc_.*click)(); }); });
    QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5, Text6};
    // textEdited is sent for typing only. With textChanged, the setText in SyncBox would come back
    // to cc_ as if the user had typed it. Boxes are numbered from 1 in cc_, hence i + 1.
    for (int i = 0; i < 6; ++i) {
        connect(boxes[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { Act([this, i, text] { cc_.Text_Change(i + 1, FromQt(text)); }); });
    }
    Sync();
}

void dbRating::Arrange(QMdiSubWindow* frame, QSize room) {
    // Wider than designed where the players' names need it.
    const QMargins chrome = frame->contentsMargins();
    // The right edge of the longer name label plus a small margin. Both labels were sized in Build
    // for the widest name, so this must run after it.
    const int right = std::max(Label10->geometry().right(), Label11->geometry().right()) + Twips(120);
    frame->resize(std::max(Twips(9360), right + chrome.left() + chrome.right()), Twips(7680));
    // Centred across the room: with 1000 pixels of room and a frame of 700 the left edge is at
    // 150. A frame wider than the room starts at 0 and not at a negative position.
    frame->move(std::max(0, (room.width() - frame->width()) / 2), Twips(200));
}

void dbRating::Form_Load() {
    Act([this] { cc_.Form_Load(); });
}

dbListShow* dbRating::ListShowWindow() const { return listShow_.data(); }

// None gives a null pointer, which ShowForm takes as leaving the focus where it is.
QWidget* dbRating::FocusWidget(CcFocus focus) const {
    switch (focus) {
        case CcFocus::Text1:
            return Text1;
        case CcFocus::Text2:
            return Text2;
        case CcFocus::Text3:
            return Text3;
        case CcFocus::Text4:
            return Text4;
        case CcFocus::Text5:
            return Text5;
        case CcFocus::Text6:
            return Text6;
        case CcFocus::List1:
            return List1;
        case CcFocus::List3:
            return List3;
        case CcFocus::None:
            break;
    }
    return nullptr;
}

// Copies the whole form state to the widgets: option, boxes, labels, buttons, lists, the list
// window and at last the focus. Nothing is read back from the widgets into the state.
void dbRating::ShowForm() {
    const ControlCentreForm& k = cc_.Form();
    QRadioButton* options[] = {Option1, Option2, Option3, Option4, Option5, Option6, Option7};
    // CcOption counts from 1 and the array from 0, so an option value outside 1 to 7 would index
    // beyond the array.
    options[static_cast<int>(k.option) - 1]->setChecked(true);
    // Red while the duels are counted, through the palette: a style sheet
    // would leave the option in another font afterwards.
    if (Option7->autoFillBackground() != k.option7Red) {
        // Starting from the window's own palette means that switching the red off restores the
        // grey without remembering it.
        QPalette red = palette();
        if (k.option7Red) red.setColor(QPalette::Window, Qt::red);
        Option7->setPalette(red);
        Option7->setAutoFillBackground(k.option7Red);
    }

    SyncBox(Text1, k.Text1);
    SyncBox(Text2, k.Text2);
    SyncBox(Text3, k.Text3);
    SyncBox(Text4, k.Text4);
    SyncBox(Text5, k.Text5);
    SyncBox(Text6, k.Text6);

    const std::pair<QLabel*, const CcLabel*> labels[] = {
        {Label1, &k.Label1}, {Label2, &k.Label2},   {Label3, &k.Label3},  {Label4, &k.Label4},
        {Label5, &k.Label5}, {Label6, &k.Label6},   {Label7, &k.Label7},  {Label8, &k.Label8},
        {Label9, &k.Label9}, {Label10, &k.Label10}, {Label11, &k.Label11}};
    for (const auto& [widget, state] : labels) SyncLabel(widget, *state);
    // Text and font must both be set before the height is measured, because heightForWidth depends
    // on them. label7Height is the least height: a longer text makes the label grow, and a later
    // short one lets it shrink again.
    Label7->setFont(CaptionFont(k.label7Font));
    // At least as high as its text needs in this font.
    const int textHeight = k.Label7.caption.empty() ? 0 : Label7->heightForWidth(Label7->width());
    Label7->resize(Label7->width(), std::max(Twips(k.label7Height), textHeight));
    Pic1->setVisible(k.Pic1);

    const std::pair<QPushButton*, const CcButton*> buttons[] = {
        {Command1, &k.Command1}, {Command2, &k.Command2}, {Command3, &k.Command3},
        {Command4, &k.Command4}, {Command5, &k.Command5}, {Command6, &k.Command6},
        {Command7, &k.Command7}, {Command8, &k.Command8}, {Command9, &k.Command9}};
    for (const auto& [widget, state] : buttons) SyncButton(widget, *state);
    // Both flags are set each time, so a change of defaultButton also takes the role away from the
    // button that had it.
    Command1->setDefault(k.defaultButton == 1);
    Command3->setDefault(k.defaultButton == 3);

    SyncList(List1, k.List1);
    SyncList(List2, k.List2);
    SyncList(List3, k.List3);
    SyncListShow();

    // The focus comes last, when the boxes and lists have the visibility that belongs to this
    // state.
    if (QWidget* w = FocusWidget(cc_.TakeFocus())) w->setFocus();
}

// Creates, updates, places, hides or closes the list window to match the state. open says whether
// the window exists at all, visible whether it is on the screen; a hidden window keeps its lines
// and its place.
void dbRating::SyncListShow() {
    const CcListShow& show = cc_.Form().ListShow;
    if (!show.open) {
        if (listShowSub_) listShowSub_->close();
        return;
    }
    // The window is made on first need and again after it has been closed.
    const bool fresh = !listShow_;
    if (fresh) {
        listShow_ = new dbListShow();
        connect(listShow_, &dbListShow::LineClicked, this,
                [this](int row) { Act([this, row] { cc_.ListShow_Click(row); }); });
        // Tells cc_ when the user has closed the window. If the state was closed first and the
        // window followed, open is already false and there is nothing to report.
        connect(listShow_, &QObject::destroyed, this, [this] {
            if (cc_.Form().ListShow.open) cc_.ListShow_Unload();
        });
        listShowSub_ = Host().ShowChild(listShow_, false);
        // Resizable, without a maximise button.
        listShowSub_->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowCloseButtonHint);
        listShowSub_->resize(Twips(3600), Twips(4695));
    }
    listShow_->setWindowTitle(ToQt(show.caption));
    listShow_->SetHeader(ToQt(show.header));
    QStringList lines;
    for (const auto& line : show.lines) lines << ToQt(line);
    listShow_->SetLines(lines, show.selected);
    // Called in a statement of its own so that it also runs for a fresh window; written behind the
    // || it would be skipped there.
    const bool due = cc_.TakeListShowPlacement();
    const bool place = fresh || due;
    if (!show.visible) {
        listShowSub_->hide();
        return;
    }
    if (place) {
        // Beside the Control Centre, 315 twips below its top, so that it
        // covers none of its options and boxes; inside the work area.
        if (QMdiSubWindow* own = Frame()) {
            // The left edge of the list goes to the right edge of the Control Centre's frame.
            // KeepInsideWorkArea then has the last word, so it must follow the move.
            listShowSub_->move(own->pos() + QPoint(own->width(), Twips(315)));
            KeepInsideWorkArea(listShowSub_);
        }
    }
    // A window that is already showing and keeps its place is not raised, so an ordinary update
    // does not bring it in front of the others.
    if (place || listShowSub_->isHidden()) {
        listShowSub_->show();
        listShowSub_->raise();
    }
}

// Turns mouse events on the lists, the save symbol and the boxes into calls of cc_. Returning true
// swallows the event, so the widget never sees it; false or the base class lets it through to the
// widget's normal handling.
bool dbRating::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == List1->viewport()) {
        // Only mouse events are looked at: the viewport gets paint and
        // other events too.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the second press of a double-click as MouseButtonDblClick. It is swallowed like
        // the first but transfers nobody, so a quick double right click carries the player over
        // once and not twice.
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            mouse->button() == Qt::RightButton) {
            // The right button transfers the selected player and never
            // moves the selection.
            if (type == QEvent::MouseButtonPress) Act([this] { cc_.List1_RightClick(); });
            return true;
        }
        // The release is swallowed too, since the list never saw the press that belongs to it.
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) return true;
        if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
            Act([this] { cc_.List1_DblClick(); });
            return true;
        }
        return false;
    }
    if (watched == List3->viewport() && type == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The line under the pointer is the file to add.
        const QModelIndex at = List3->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A double-click below the last line meets no entry and starts nothing, though the event
        // is still swallowed.
        if (at.isValid()) {
            // Only the row number goes into the action: the model index would not hold if the list
            // were refilled meanwhile.
            const int row = at.row();
            Act([this, row] { cc_.List3_DblClick(row); });
        }
        return true;
    }
    if (watched == List2->viewport()) {
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                           type == QEvent::MouseButtonRelease;
        // Press, double-click and release of the right button are all kept from the list, but only
        // the press acts. Left clicks pass through and arrive by the signals connected in Build.
        if (mouse && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            // The right button unmarks the selected participant and never
            // moves the selection.
            if (type == QEvent::MouseButtonPress) Act([this] { cc_.List2_RightClick(); });
            return true;
        }
        return false;
    }
    if (watched == Pic1 && type == QEvent::MouseButtonDblClick) {
        Act([this] { cc_.Pic1_DblClick(); });
        return true;
    }
    // The event is not swallowed here: after the call it goes on to the box, which still takes the
    // focus and places its cursor.
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5, Text6};
        for (int i = 0; i < 6; ++i)
            if (watched == boxes[i]) Act([this, i] { cc_.Text_Click(i + 1); });
    }
    return QWidget::eventFilter(watched, event);
}

void dbRating::Form_KeyEnter() {
    Act([this] { cc_.Form_KeyEnter(); });
}

void dbRating::mousePressEvent(QMouseEvent* event) {
    // Presses that a child such as a label ignores are handed on to this window. childAt tells
    // them from a press on the bare background, which alone counts as a click on the form.
    if (!childAt(event->position().toPoint())) Act([this] { cc_.Form_Click(); });
    QWidget::mousePressEvent(event);
}

// cc_ changes its state first, and Sync then carries the result to the widgets.
void dbRating::Form_Unload() {
    cc_.Form_Unload();
    Sync();
}

void dbRating::Command2_Click() { CloseWindow(); }

}  // namespace dorkat
