/*
 * Shows the restore points core in two lists, a box for the number kept and three buttons. A
 * widget signal goes through Act to the core held in core_; when the handler has ended, ShowForm
 * copies the core's form back into the widgets. The texts, the chosen row and the state of the
 * Restore button therefore come from the core, not from the widgets. Close goes straight to
 * CloseWindow.
 */
#include "extras/ui/dbRestore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/QtText.h"

namespace dorkat {

namespace {
// Refills a list only when its texts differ, since clear() would drop the scroll position and the
// current row after every action. When the counts differ the comparing loop does not run at all,
// so item(i) is not asked for a row that is not there.
void SetLines(QListWidget* list, const std::vector<std::string>& lines) {
    QStringList texts;
    for (const auto& l : lines) texts << ToQt(l);
    bool same = list->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i) same = list->item(i)->text() == texts[i];
    if (same) return;
    list->clear();
    list->addItems(texts);
}
}  // namespace

dbRestore::dbRestore(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent), core_(host.State()) {
    setWindowTitle(QStringLiteral("Restore Points"));
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    Text1 = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("&Restore"), this);
    Command2 = new QPushButton(QStringLiteral("&Keep"), this);
    Command3 = new QPushButton(QStringLiteral("&Close"), this);
    List1->setObjectName(QStringLiteral("List1"));
    List2->setObjectName(QStringLiteral("List2"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    // At most three characters, so no number typed here can exceed 999.
    Text1->setMaxLength(3);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Restore points, newest first:"), this), 0, 0, 1, 2);
    grid->addWidget(List1, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Files kept in the chosen point:"), this), 2, 0, 1, 2);
    grid->addWidget(List2, 3, 0, 1, 2);
    auto* keep = new QHBoxLayout;
    keep->addWidget(new QLabel(QStringLiteral("Restore points kept:"), this));
    keep->addWidget(Text1);
    keep->addWidget(Command2);
    keep->addStretch();
    grid->addLayout(keep, 4, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    grid->addLayout(buttons, 4, 1);

    // The handler captures this window and lives in core_, a member of it, so it goes when the
    // window goes.
    core_.PlayerTableChanged = [this] { Host().PlayerTableChanged(); };
    // This signal also comes when ShowForm refills the list or sets its row; Act drops it then,
    // because syncing_ is set. The row is -1 when no row is current.
    connect(List1, &QListWidget::currentRowChanged, this,
            [this](int row) { Act([this, row] { core_.List1_Click(row); }); });
    // textEdited comes from the user's editing only, not from the setText in ShowForm.
    connect(Text1, &QLineEdit::textEdited, this,
            [this](const QString& t) { Act([this, t] { core_.Text1_Change(FromQt(t)); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Act([this] { core_.Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Act([this] { core_.Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, &TaskWindow::CloseWindow);
}

void dbRestore::Form_Load() {
    Act([this] { core_.Form_Load(); });
}

void dbRestore::ShowForm() {
    const RestoreForm& f = core_.Form();
    SetLines(List1, f.List1);
    // After the list is filled, since the row must exist to become current; -1 leaves no row
    // current.
    List1->setCurrentRow(f.List1Selected);
    SetLines(List2, f.List2);
    const QString keep = ToQt(f.Text1);
    // setText moves the cursor to the end, so an unchanged text is left alone while the user
    // types.
    if (Text1->text() != keep) Text1->setText(keep);
    Command1->setEnabled(f.Command1Enabled);
}

// Takes 640 by 480, or less where the room is smaller, and leaves a third of the spare height
// above. In a room of 1000 by 780 the frame goes to 180, 100.
void dbRestore::Arrange(QMdiSubWindow* frame, QSize room) {
    const int width = std::min(room.width(), 640);
    const int height = std::min(room.height(), 480);
    frame->resize(width, height);
    frame->move(std::max(0, (room.width() - width) / 2), std::max(0, (room.height() - height) / 3));
}

}  // namespace dorkat
