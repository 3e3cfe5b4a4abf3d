/*
 * Puts nine edit boxes and two buttons in front of the setup rules, which live in core_. The
 * constructor fills the boxes from the form in core_; typing changes nothing there until Save
 * hands over all nine texts and runs the command. ShowForm carries the result the other way,
 * writing corrected values back and placing the focus.
 */
#include "shell/ui/dbSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtText.h"

namespace dorkat {

dbSetup::dbSetup(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent), core_(host.State()) {
    setWindowTitle(QStringLiteral("Ranking System Setup "));

    // Counted from 0, while the boxes and their maximum lengths count from 1; hence kLabels[i - 1]
    // beside kMaxLength[i] in the loop.
    static const char* const kLabels[9] = {"Name of ranking list",  "Rating Year",          "Default First Rating",
                                           "Win Expectancy Factor", "Rating Group 1 Limit", "Rating Group 2 Limit",
                                           "Adjust Constant 1",     "Adjust Constant 2",    "Adjust Constant 3"};
    static const int kMaxLength[10] = {0, 30, 4, 4, 4, 4, 4, 2, 2, 2};

    // The labels, one a line, beside their boxes.
    auto* Pic1 = new QWidget(this);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    auto* labels = new QVBoxLayout(Pic1);
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(2);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);

    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(2);
    for (int i = 1; i <= 9; ++i) {
        QLineEdit* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Text%1").arg(i));
        e->setMaxLength(kMaxLength[i]);
        // Boxes 2 to 9 hold at most four characters and get room for five digits. Box 1 holds the
        // list name and gets its own width after the loop.
        if (i > 1) e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
        Text[static_cast<size_t>(i)] = e;
        auto* l = new QLabel(QString::fromLatin1(kLabels[i - 1]), Pic1);
        l->setFont(bold);
        // Labels and boxes stand in separate columns; the equal height and the equal spacing of 2
        // keep each label level with its box.
        l->setFixedHeight(e->sizeHint().height());
        labels->addWidget(l);
        boxes->addWidget(e, 0, Qt::AlignLeft);
    }
    Text[1]->setMinimumWidth(Text[1]->fontMetrics().horizontalAdvance(QString(30, 'n')) + 14);

    Command1 = new QPushButton(QStringLiteral("&Save"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QVBoxLayout;
    // Moves the buttons down by one box and its spacing, so that Save starts level with the second
    // box.
    buttons->addSpacing(Text[1]->sizeHint().height() + 2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Pic1, 0, Qt::AlignTop);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    for (size_t i = 1; i <= 9; ++i) Text[i]->setText(ToQt(core_.Form().boxes.Text[i]));
    // An open player window shows the table that was replaced.
    core_.PlayerTableReplaced = [this] { Host().PlayerTableChanged(); };
    // A conversion or a restore elsewhere changes the record these boxes show.
    host.OnPlayerTableChanged(this, [this] {
        if (core_.Reload()) Sync();
    });

    connect(Command1, &QPushButton::clicked, this, &dbSetup::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &dbSetup::Command2_Click);
}

void dbSetup::Form_Load() { Text[1]->setFocus(); }

// Boxes whose value the rules put back, and the box a refusal focuses.
void dbSetup::ShowForm() {
    const SetupForm& boxes = core_.Form().boxes;
    // Only a text that differs is set again, because setText moves the cursor and drops the
    // selection and the undo history.
    for (size_t i = 1; i <= 9; ++i)
        if (FromQt(Text[i]->text()) != boxes.Text[i]) Text[i]->setText(ToQt(boxes.Text[i]));
    // Any number outside 1 to 9 leaves the focus where it is.
    const int focus = core_.TakeFocus();
    if (focus >= 1 && focus <= 9) Text[static_cast<size_t>(focus)]->setFocus();
}

void dbSetup::Command1_Click() {
    std::string unused;
    // Only the list name is free text that may hold characters the conversion cannot take. The
    // converted string is not needed, just whether it worked; the other boxes are reported as
    // convertible.
    const bool convertible = FromQt(Text[1]->text(), unused);
    // All nine go over before the command runs, since no box reports its changes while the user
    // types.
    for (size_t i = 1; i <= 9; ++i)
        core_.Text_Change(static_cast<int>(i), FromQt(Text[i]->text()), i > 1 || convertible);
    Act([this] { core_.Command1_Click(); });
}

// The edited texts were never handed to core_, so closing is enough to drop them.
void dbSetup::Command2_Click() { CloseWindow(); }

}  // namespace dorkat
