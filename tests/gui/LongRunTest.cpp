#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QLineEdit>
#include <QWindow>

#include "platform/qt/QtDialogs.h"

using namespace dorkat;

namespace {
// A box that counts how often it was painted.
class PaintCounter : public QLineEdit {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override {
        ++paints;
        QLineEdit::paintEvent(e);
    }
};

// A key as the window system delivers it: queued until events are processed.
void QueueKey(QWindow* window, Qt::Key key, const QString& text) {
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                         Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyRelease,
                                                                                         key, Qt::NoModifier, text);
}
}  // namespace

// While a run lets events through (the calculation does after every step),
// windows repaint but what the user types waits until the run is over.
TEST(LongRun, RepaintsButHoldsUserInputUntilTheRunEnds) {
    PaintCounter box;
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box.hasFocus());

    QtDialogs dialogs;
    const int paintsBefore = box.paints;
    box.update();
    QueueKey(box.windowHandle(), Qt::Key_A, QStringLiteral("a"));
    dialogs.ProcessEvents();
    EXPECT_GT(box.paints, paintsBefore) << "the window repaints during the run";
    EXPECT_EQ(box.text(), "") << "the key waits";

    QWindowSystemInterface::flushWindowSystemEvents();
    EXPECT_EQ(box.text(), "a") << "and arrives once the run is over";
}
