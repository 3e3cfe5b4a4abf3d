/*
 * Shows the rating statement of one player in a list with a print and a close button. Callers go
 * through Open, which gets the window from TaskWindow, has core_ build the statement for the given
 * Sys Id, and closes the window again if none came of it; ShowForm then copies the caption and
 * lines out of core_.
 */
#include "utilities/ui/dbStatement.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"

namespace dorkat {

dbStatement::dbStatement(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent), core_(host.State()) {
    setWindowTitle(QStringLiteral("Rating statement"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(FixedFont(QStringLiteral("Courier"), 9.75));
    List1->setUniformItemSizes(true);
    Command1 = new QPushButton(QStringLiteral("&Print"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { Act([this] { core_.Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &TaskWindow::CloseWindow);
}

dbStatement* dbStatement::Open(WindowHost& host, int sysId) {
    dbStatement* w = TaskWindow::Open<dbStatement>(host);
    // A window already showing this player is left as it is, without building the statement again.
    if (w && w->core_.SysId() != sysId) w->Act([w, sysId] { w->core_.Show(sysId); });
    // No statement could be made: the message said why.
    if (w && w->core_.SysId() == 0) {
        w->CloseWindow();
        // Callers must expect null here as well as when no window could be opened.
        return nullptr;
    }
    return w;
}

void dbStatement::ShowForm() {
    setWindowTitle(ToQt(core_.Caption()));
    List1->clear();
    for (const auto& line : core_.Lines()) List1->addItem(ToQt(line));
}

// Wide enough for a statement line, as tall as the work area allows.
void dbStatement::Arrange(QMdiSubWindow* frame, QSize room) {
    const QFontMetrics m(List1->font());
    const int width = std::min(room.width(), m.horizontalAdvance(QString(100, QChar('0'))) + 60);
    // Four fifths of the work area but at least 300 pixels, and never more than there is: 1000
    // gives 800, 350 gives 300, 250 gives 250.
    const int height = std::min(room.height(), std::max(300, room.height() * 4 / 5));
    frame->resize(width, height);
    frame->move(std::max(0, (room.width() - width) / 2), std::max(0, (room.height() - height) / 2));
}

}  // namespace dorkat
