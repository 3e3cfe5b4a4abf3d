#include "shell/ui/dbSetup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtText.h"
#include "players/ui/dbPlayer.h"
#include "shell/SetupWindowRules.h"
#include "gui/WindowHost.h"
#include "store/AppState.h"

namespace dorkat {

dbSetup::dbSetup(WindowHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("dbSetup"));
    setWindowTitle(QStringLiteral("Ranking System Setup "));

    static const char* const kLabels[9] = {"Name of ranking list", "Rating Year",          "Default First Rating",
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
        if (i > 1) e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
        Text[static_cast<size_t>(i)] = e;
        auto* l = new QLabel(QString::fromLatin1(kLabels[i - 1]), Pic1);
        l->setFont(bold);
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
    buttons->addSpacing(Text[1]->sizeHint().height() + 2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Pic1, 0, Qt::AlignTop);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    const SetupForm form = FillSetupForm(host_.State().Setup);
    for (int i = 1; i <= 9; ++i) Text[static_cast<size_t>(i)]->setText(ToQt(form.Text[static_cast<size_t>(i)]));

    connect(Command1, &QPushButton::clicked, this, &dbSetup::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &dbSetup::Command2_Click);
}

void dbSetup::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && sub->mdiArea()) {
        const QSize room = sub->mdiArea()->viewport()->size();
        sub->move(std::max(0, (room.width() - sub->width()) / 2), std::max(0, (room.height() - sub->height()) / 2));
    }
    Text[1]->setFocus();
}

void dbSetup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Command1_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void dbSetup::Command1_Click() {
    AppState& s = host_.State();
    SetupForm form;
    for (size_t i = 1; i <= 9; ++i) form.Text[i] = FromQt(Text[i]->text());
    {
        std::string name;
        form.Text1Convertible = FromQt(Text[1]->text(), name);
    }
    const SetupSaveOutcome out = SaveSetup(s, form);
    // Boxes whose value the rules put back.
    for (size_t i = 1; i <= 9; ++i)
        if (FromQt(Text[i]->text()) != form.Text[i]) Text[i]->setText(ToQt(form.Text[i]));
    if (out.rolledBack) {
        // An open player window shows the table that was replaced.
        if (auto* players = qobject_cast<dbPlayer*>(host_.FindChildWindow(QStringLiteral("dbPlayer"))))
            players->Reload();
    }
    if (out.focus >= 1 && out.focus <= 9) Text[static_cast<size_t>(out.focus)]->setFocus();
}

void dbSetup::Command2_Click() {
    host_.RefreshStatus();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

}  // namespace dorkat
