/*
 * Puts widgets around a TurnWindow core that holds the rules and the form. Clicks, typed text and
 * right-button presses are turned into row numbers or strings and handed to the core inside Act;
 * ShowForm then copies the form back into the widgets. The widgets hold no state of their own that
 * the rules depend on, apart from selection and focus, which are read at the moment of each
 * action. The grid is the costly part, so it is rebuilt only when the form's build count differs
 * from the one last shown, and otherwise just has its names updated.
 */
#include "preregistration/ui/dbTurn.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>

#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"
#include "store/AppState.h"
#include "store/Text.h"

namespace dorkat {

namespace {

// Shared by the grid and the hint below it in the layout, and the least width that FitGrid gives
// them.
constexpr int kGridWidthTwips = 5160;

// Returns the pointer with its own type, so a widget can be created, named and stored in its
// member in one expression.
template <typename T>
T* Named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* HintLabel(QWidget* parent, const char* name) {
    auto* l = Named(new QLabel(parent), name);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setWordWrap(true);
    l->setMargin(2);
    return l;
}

// Compares before it refills, because refilling loses the current row and the scroll position. A
// refresh that leaves the entries alone therefore keeps the entry that Remove Player would act on.
void ShowLines(QListWidget* list, const SortedTextList& lines) {
    bool same = list->count() == lines.Count();
    for (int i = 0; same && i < lines.Count(); ++i) same = list->item(i)->text() == ToQt(lines[i]);
    if (same) return;
    QStringList items;
    items.reserve(lines.Count());
    for (const auto& l : lines) items << ToQt(l);
    // A changed list has no focused entry, as after a removal.
    list->clear();
    list->addItems(items);
}

}  // namespace

// The widgets must exist before the first Sync. Changed is set only after Form_Load, so loading
// cannot call back into the window, and the Sync that follows shows the loaded form.
dbTurn::dbTurn(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent), core_(host.State()) {
    setWindowTitle(QStringLiteral("Players for ZEP Tournament"));
    Build();
    core_.Form_Load();
    core_.Changed = [this] { Sync(); };
    Sync();
    // The player table was replaced: the grid and the lists are built anew.
    host.OnPlayerTableChanged(this, [this] { Act([this] { core_.Form_Activate(); }); });
}

void dbTurn::Build() {
    const QFont fixed = FixedFont(QStringLiteral("Courier New"), 9);
    Label3 = HintLabel(this, "Label3");
    List1 = Named(new QListWidget(this), "List1");
    List2 = Named(new QListWidget(this), "List2");
    for (QListWidget* l : {List1, List2}) {
        l->setFont(fixed);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setUniformItemSizes(true);
        // Mouse events of an item view arrive at its viewport, so a filter on the list itself
        // would not see the clicks.
        l->viewport()->installEventFilter(this);
    }
    auto* nbr = new QLabel(QStringLiteral("Nbr"), this);
    Text2 = Named(new QLineEdit(this), "Text2");
    Text2->setMaxLength(2);
    auto* text = new QLabel(QStringLiteral("Text"), this);
    Text3 = Named(new QLineEdit(this), "Text3");
    Text3->setMaxLength(23);
    Command8 = Named(new QPushButton(QStringLiteral("A&dd Slots"), this), "Command8");
    Label1 = HintLabel(this, "Label1");

    Command1 = Named(new QPushButton(QStringLiteral("&Add Players"), this), "Command1");
    Command2 = Named(new QPushButton(QStringLiteral("&Remove Player"), this), "Command2");
    Command3 = Named(new QPushButton(QStringLiteral("&Clear List"), this), "Command3");
    Command4 = Named(new QPushButton(QStringLiteral("&Save Workfile"), this), "Command4");
    Command7 = Named(new QPushButton(QStringLiteral("&Load Workfile"), this), "Command7");
    Command5 = Named(new WrapButton(QStringLiteral("&Export to tournament"), this), "Command5");
    auto* total = new QLabel(QStringLiteral("Total"), this);
    Text1 = Named(new QLineEdit(this), "Text1");
    auto* selected = new QLabel(QStringLiteral("Selected"), this);
    Text4 = Named(new QLineEdit(this), "Text4");
    for (QLineEdit* box : {Text1, Text4}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        // Without focus the two counters are passed over by Tab and by clicks; their text comes
        // from the form alone.
        box->setFocusPolicy(Qt::NoFocus);
    }
    Command6 = Named(new QPushButton(QStringLiteral("E&xit"), this), "Command6");

    Grid1 = Named(new QTableView(this), "Grid1");
    model_ = new QStandardItemModel(this);
    Grid1->setModel(model_);
    // Selected rows form one unbroken block, which is what lets SelectedRows describe them by a
    // first and a last row.
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 4);
    Grid1->horizontalHeader()->setHighlightSections(false);
    // The empty Rem column takes what is left, so that the others need no scrolling.
    Grid1->horizontalHeader()->setMinimumSectionSize(Twips(150));
    Grid1->horizontalHeader()->setStretchLastSection(true);
    // A stretched last column never shrinks below the size it was given,
    // so every new column starts at the Rem column's width.
    Grid1->horizontalHeader()->setDefaultSectionSize(RemWidth());
    // Off from the start; FitGrid turns it on only when the window is wider than the work area.
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->viewport()->installEventFilter(this);
    Label2 = HintLabel(this, "Label2");

    // Left half: hint, the two lists, the slot fields and the workfile hint,
    // with the buttons beside the lists; right half: the grid and its hint.
    Place(Label3, 120, 120, 5160, 435);
    Place(List1, 120, 660, 3400, 2900);
    Place(List2, 120, 3660, 3400, 1500);
    Place(nbr, 120, 5300, 420, 255);
    Place(Text2, 540, 5260, 420, 315);
    Place(text, 1080, 5300, 420, 255);
    Place(Text3, 1500, 5260, 2020, 315);
    Place(Label1, 120, 5760, 3400, 900);
    Place(Command1, 3640, 660, 1640, 420);
    Place(Command2, 3640, 1160, 1640, 420);
    Place(Command3, 3640, 1660, 1640, 420);
    Place(Command4, 3640, 2160, 1640, 420);
    Place(Command7, 3640, 2660, 1640, 420);
    Place(Command5, 3640, 3160, 1640, 555);
    Place(total, 3640, 3860, 1640, 255);
    Place(Text1, 3640, 4110, 1640, 315);
    Place(selected, 3640, 4500, 1640, 255);
    Place(Text4, 3640, 4750, 1640, 315);
    Place(Command8, 3640, 5230, 1640, 420);
    Place(Command6, 3640, 6160, 1640, 495);
    Place(Grid1, 5400, 120, kGridWidthTwips, 5520);
    Place(Label2, 5400, 5760, kGridWidthTwips, 900);
    for (QLabel* l : {total, selected}) l->setAlignment(Qt::AlignCenter);

    // Add Players and Exit have methods of their own, as they need a step before or after Act; the
    // other buttons call the core directly. The lists pass currentRow, which is -1 when no entry
    // is current.
    connect(Command1, &QPushButton::clicked, this, &dbTurn::Command1_Click);
    connect(Command2, &QPushButton::clicked, this,
            [this] { Act([this] { core_.Command2_Click(List1->currentRow()); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Act([this] { core_.Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Act([this] { core_.Command4_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Act([this] { core_.Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, &dbTurn::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, [this] { Act([this] { core_.Command7_Click(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] { Act([this] { core_.Command8_Click(); }); });
    connect(List2, &QListWidget::itemDoubleClicked, this,
            [this] { Act([this] { core_.List2_DblClick(List2->currentRow()); }); });
    // Also fires when ShowForm sets the text. The form then receives the value it already holds,
    // so the exchange comes to rest.
    connect(Text2, &QLineEdit::textChanged, this,
            [this](const QString& t) { Act([this, t] { core_.Text2_Change(FromQt(t)); }); });
    connect(Text3, &QLineEdit::textChanged, this,
            [this](const QString& t) { Act([this, t] { core_.Text3_Change(FromQt(t)); }); });
}

// 200 twips from the top, centred across the work area.
void dbTurn::Arrange(QMdiSubWindow* frame, QSize room) {
    // The grid ends at 5400 + 5160 = 10560 twips, which leaves 150 of the 10710 for the margin and
    // the frame's border. The minimum size hint wins if it is larger.
    frame->resize(QSize(Twips(10710), Twips(7650)).expandedTo(frame->minimumSizeHint()));
    // In a room 800 wide a frame of 714 starts at 43. A room narrower than the frame would give a
    // negative start, so 0 keeps the left edge in view.
    frame->move(std::max(0, (room.width() - frame->width()) / 2), Twips(200));
}

void dbTurn::Form_Activate() {
    Act([this] { core_.Form_Activate(); });
}

void dbTurn::ShowGrid() {
    const auto& rows = core_.Form().Grid1;
    // The count is compared rather than the rows, so a rebuild is noticed even when it yields the
    // same number of rows.
    if (shownBuilds_ != core_.Form().GridBuilds) {
        shownBuilds_ = core_.Form().GridBuilds;
        // Hidden while its shape is set, so that it is drawn once.
        Grid1->hide();
        // Clearing drops the headers and the columns too, hence the counts and header items are
        // set again below.
        model_->clear();
        model_->setColumnCount(5);
        model_->setRowCount(static_cast<int>(rows.size()));
        for (int c = 0; c < 5; ++c) {
            auto* header = new QStandardItem(QString::fromLatin1(TurnGridHeaders[c]));
            header->setTextAlignment(c == 1 || c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            model_->setHorizontalHeaderItem(c, header);
        }
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const TurnGridRow& row = rows[static_cast<size_t>(r)];
            // The order must match TurnGridHeaders and TurnGridWidths; the name has to stay at
            // index 1, where the later updates look for it.
            const std::string* cells[] = {&row.Id, &row.Name, &row.Rating, &row.MbShipNo, &row.Rem};
            for (int c = 0; c < 5; ++c) {
                auto* item = new QStandardItem(ToQt(*cells[c]));
                if (c == 2 || c == 3) item->setTextAlignment(Qt::AlignCenter);
                model_->setItem(r, c, item);
            }
        }
        // The given widths, but never narrower than a column's widest text.
        const QFontMetrics fm(Grid1->font());
        int widestName = 0;
        // Names are measured without trailing blanks, so padding does not widen the column.
        for (const auto& row : rows) widestName = std::max(widestName, fm.horizontalAdvance(ToQt(TrimRight(row.Name))));
        // Only names are measured row by row. The other columns use a fixed sample, four digits
        // for the Id and the header text for the next two, which spares a pass over their cells.
        const int wide[5] = {fm.horizontalAdvance(QStringLiteral("0000")), widestName,
                             fm.horizontalAdvance(QStringLiteral("Rating")),
                             fm.horizontalAdvance(QStringLiteral("MbShip No")), 0};
        // The 12 pixels leave room around the text: a widest name of 200 gives 212, unless the
        // given width is larger. Column 4 is left out because it stretches.
        for (int c = 0; c < 4; ++c) Grid1->setColumnWidth(c, std::max(Twips(TurnGridWidths[c]), wide[c] + 12));
        // Must follow the width settings, since it adds up the column widths as they now stand.
        FitGrid();
        Grid1->show();
        return;
    }
    // Otherwise only Name cells change, as players are taken and given back.
    for (int r = 0; r < static_cast<int>(rows.size()) && r < model_->rowCount(); ++r) {
        const QString name = ToQt(rows[static_cast<size_t>(r)].Name);
        // Writing only names that differ spares the view a change notice and a repaint for each
        // untouched row.
        if (model_->item(r, 1)->text() != name) model_->item(r, 1)->setText(name);
    }
}

// A long name widens its column; the grid, its hint and the window then
// grow by as much, so that the MbShip No and Rem columns still show whole.
// Only a work area too narrow for that leaves a sideways scroll bar.
int dbTurn::RemWidth() const {
    // Measured from the header, not from cells. Build uses the same figure as the default section
    // size, so the stretched column can shrink to what FitGrid counts for it.
    const int rem = Grid1->horizontalHeader()->fontMetrics().horizontalAdvance(QString::fromLatin1(TurnGridHeaders[4]));
    return std::max(Twips(TurnGridWidths[4]), rem + 12);
}

void dbTurn::FitGrid() {
    // The last column is counted at its least width, because its actual width includes whatever
    // stretching has added and would overstate the need.
    int columns = RemWidth();
    for (int c = 0; c < 4; ++c) columns += Grid1->columnWidth(c);
    // With columns of 400, a scroll bar of 17 and a frame of 1 on each side, 419 is needed. The
    // scroll bar is counted even while hidden, so its appearance does not cover a column.
    const int needed = columns + Grid1->verticalScrollBar()->sizeHint().width() + 2 * Grid1->frameWidth();
    // The grid goes back to its layout width when long names disappear; the window itself is only
    // ever widened here.
    const int gridWidth = std::max(Twips(kGridWidthTwips), needed);
    Grid1->resize(gridWidth, Grid1->height());
    Label2->resize(gridWidth, Label2->height());
    QMdiSubWindow* frame = Frame();
    // Before the window has been put into a frame there is nothing to widen, and the grid keeps
    // the size just set.
    if (!frame) return;
    // A maximized or minimized frame keeps its size, as that is set by its state and not by its
    // contents.
    if (!frame->isMaximized() && !frame->isMinimized()) {
        // The same margin right of the grid as left of the lists.
        const int wanted = Grid1->x() + gridWidth + Twips(120) + (frame->width() - width());
        if (wanted > frame->width()) {
            frame->resize(wanted, frame->height());
            KeepInsideWorkArea(frame);
        }
    }
    // Checked after the frame has been widened and moved, so it judges the final width. Without an
    // MDI area nothing counts as cut.
    const bool cut = frame->mdiArea() && frame->width() > frame->mdiArea()->viewport()->width();
    Grid1->setHorizontalScrollBarPolicy(cut ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void dbTurn::ShowForm() {
    const TurnForm& f = core_.Form();
    ShowGrid();
    // Comes after ShowGrid, since the row refers to the new model and a rebuild would drop the
    // selection. The row is taken only once, so later refreshes leave the user's own selection
    // alone.
    if (const int row = core_.TakeSelectRow(); row >= 0 && row < model_->rowCount()) {
        Grid1->clearSelection();
        Grid1->selectRow(row);
    }
    ShowLines(List1, f.List1);
    ShowLines(List2, f.List2);
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {Text1, &f.Text1}, {Text2, &f.Text2}, {Text3, &f.Text3}, {Text4, &f.Text4}};
    // Setting the text moves the cursor to the end. Typing 1 in front of 5 puts "15" in both box
    // and form, so the box is left alone and the cursor stays behind the 1.
    for (const auto& [box, text] : boxes)
        if (FromQt(box->text()) != *text) box->setText(ToQt(*text));
    Label1->setText(ToQt(f.Label1));
    // The hint marks its line break with a carriage return, while the label breaks at a line feed.
    Label2->setText(ToQt(f.Label2).replace(QChar('\r'), QChar('\n')));
    Label3->setText(ToQt(f.Label3));
    // Its lines whole, descenders too, in whatever font the system gives.
    if (const int more = MissingHeight(Label3)) Label3->resize(Label3->width(), Label3->height() + more);
    // Taken once, like the selected row, so an ordinary refresh does not pull the focus away from
    // where the user is working.
    const TurnForm::Focus focus = core_.TakeFocus();
    if (focus == TurnForm::Focus::Text2) Text2->setFocus();
    if (focus == TurnForm::Focus::Text3) Text3->setFocus();
}

std::pair<int, int> dbTurn::SelectedRows() const {
    int first = -1, last = -1;
    // The selection lists cells, not rows, in no promised order, so both ends are tracked: rows 3
    // to 5 give 15 cells and end as {3, 5}.
    for (const QModelIndex& i : Grid1->selectionModel()->selectedIndexes()) {
        first = first < 0 ? i.row() : std::min(first, i.row());
        last = std::max(last, i.row());
    }
    // With nothing selected the current row stands in as a block of one; with no current row
    // either, both ends stay -1.
    if (first < 0 && Grid1->currentIndex().isValid()) first = last = Grid1->currentIndex().row();
    return {first, last};
}

void dbTurn::Command1_Click() {
    // The range is read before Act starts, so nothing that happens inside it can alter which rows
    // are added.
    const auto [first, last] = SelectedRows();
    Act([this, first, last] { core_.Command1_Click(first, last); });
}

void dbTurn::Grid1_MouseUp() {
    const auto [first, last] = SelectedRows();
    Act([this, first, last] { core_.Grid1_MouseUp(first, last); });
}

void dbTurn::Command6_Click() {
    // Stays false unless the core agrees to leave. Closing waits until Act has returned, so the
    // window is not closed in the middle of its own rule.
    bool leave = false;
    Act([this, &leave] { leave = core_.Command6_Click(); });
    if (leave) CloseWindow();
}

// The right mouse button acts on what is already selected or focused, so
// its press does not move the selection.
bool dbTurn::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends a double-click event in place of the second press, so two quick right clicks on a
    // list act twice.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // The type has to be tested before the cast, as only mouse events may be treated as
    // QMouseEvent.
    if ((press || release) && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The grid acts on release and the lists on press. The lists carry the filter before Grid1
        // is created, so each pointer is tested before its viewport is asked for.
        if (Grid1 && watched == Grid1->viewport() && release) Grid1_MouseUp();
        if (List1 && watched == List1->viewport() && press) Act([this] { core_.Command2_Click(List1->currentRow()); });
        if (List2 && watched == List2->viewport() && press) Act([this] { core_.List2_DblClick(List2->currentRow()); });
        // Every right-button press and release on a filtered viewport ends here, including those
        // with no action, such as a press on the grid; other events go on to the base class.
        return true;
    }
    return TaskWindow::eventFilter(watched, event);
}

// Esc presses Save Workfile, the window's Cancel button.
void dbTurn::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Goes through the button, so Esc takes the same path as a click and does nothing while
        // the button is disabled.
        Command4->click();
        return;
    }
    TaskWindow::keyPressEvent(event);
}

}  // namespace dorkat
