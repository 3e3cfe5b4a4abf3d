/*
 * Shows the data directory and the summary figures in two framed white labels. The constructor
 * only builds the empty panel; Draw fetches the texts from the state and can be called again
 * whenever the figures change. The state is held by reference and must outlive the window.
 */
#include "shell/ui/StatusWindow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"
#include "shell/StatusSummary.h"
#include "store/AppState.h"

namespace dorkat {

namespace {
QGroupBox* Frame(const QString& name, const QString& caption, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setStyleSheet(QStringLiteral("QGroupBox { color: yellow; font: bold italic 12pt; }"));
    return box;
}
}  // namespace

StatusWindow::StatusWindow(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("Status"));
    setWindowTitle(QStringLiteral("Status"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The window colour is painted only because autoFillBackground is on.
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(pal);
    setFixedSize(Twips(4095), Twips(4485));

    auto* frame2 = Frame(QStringLiteral("Frame2"), QStringLiteral("Current Directory"), this);
    Pic2 = new QLabel(frame2);
    Pic2->setObjectName(QStringLiteral("Pic2"));
    auto* l2 = new QVBoxLayout(frame2);
    l2->addWidget(Pic2);

    auto* frame1 = Frame(QStringLiteral("Frame1"), QStringLiteral("Summary"), this);
    Pic1 = new QLabel(frame1);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    // A fixed-pitch font keeps the figures, padded with blanks to a set width, in one column.
    Pic1->setFont(FixedFont(QStringLiteral("Courier"), 9.75));
    Pic1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* l1 = new QVBoxLayout(frame1);
    l1->addWidget(Pic1);

    for (QLabel* pic : {Pic1, Pic2}) {
        pic->setAutoFillBackground(true);
        pic->setStyleSheet(QStringLiteral("background: white; color: black;"));
        // Otherwise a list name or path holding something like <b> could be taken for markup.
        pic->setTextFormat(Qt::PlainText);
    }
    for (QVBoxLayout* inner : {l1, l2}) inner->setContentsMargins(6, 2, 6, 6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    layout->addWidget(frame2);
    // The stretch gives all spare height to the summary.
    layout->addWidget(frame1, 1);
}

void StatusWindow::Draw(bool atStartup) {
    Pic2->setText(QString::fromLocal8Bit(QByteArray::fromStdString(StatusDirectoryText(state_.dir.Path(), atStartup))));
    QStringList lines;
    for (const auto& line : StatusSummaryLines(state_)) lines << ToQt(line);
    Pic1->setText(lines.join('\n'));
    // The panel grows so that the longest list name and directory fit.
    const QSize want = layout()->minimumSize().expandedTo(QSize(Twips(4095), Twips(4485)));
    if (want.width() > width() || want.height() > height()) {
        // The panel only grows: at 300 by 320, a wish for 340 by 310 gives 340 by 320. The
        // surrounding frame has a fixed size of its own and must be resized too; without such a
        // frame the cast gives null and the step is skipped.
        setFixedSize(want.expandedTo(size()));
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setFixedSize(frame->sizeHint());
    }
    // Paints the new figures even if the caller goes straight on to long work. Other waiting
    // events run here as well, so a caller must be ready for that.
    QCoreApplication::processEvents();
}

QString StatusWindow::DirectoryText() const { return Pic2->text(); }
QString StatusWindow::SummaryText() const { return Pic1->text(); }

}  // namespace dorkat
