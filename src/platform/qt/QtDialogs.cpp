#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeView>

#include "platform/qt/QtText.h"

namespace dorkat {

int Twips(int twips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

namespace {
QString Lines(const std::string& text) {
    QString s = ToQt(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}
}  // namespace

Answer QtDialogs::Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    QMessageBox box(parent_);
    box.setText(Lines(text));
    box.setWindowTitle(title.empty() ? QString(" ") : ToQt(title));
    switch (icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
    }
    struct B {
        Answer answer;
        QMessageBox::StandardButton button;
    };
    std::vector<B> list;
    switch (buttons) {
        case Buttons::Ok:
            list = {{Answer::Ok, QMessageBox::Ok}};
            break;
        case Buttons::OkCancel:
            list = {{Answer::Ok, QMessageBox::Ok}, {Answer::Cancel, QMessageBox::Cancel}};
            break;
        case Buttons::YesNo:
            list = {{Answer::Yes, QMessageBox::Yes}, {Answer::No, QMessageBox::No}};
            break;
        case Buttons::YesNoCancel:
            list = {
                {Answer::Yes, QMessageBox::Yes}, {Answer::No, QMessageBox::No}, {Answer::Cancel, QMessageBox::Cancel}};
            break;
        case Buttons::RetryCancel:
            list = {{Answer::Retry, QMessageBox::Retry}, {Answer::Cancel, QMessageBox::Cancel}};
            break;
        case Buttons::AbortRetryIgnore:
            list = {{Answer::Abort, QMessageBox::Abort},
                    {Answer::Retry, QMessageBox::Retry},
                    {Answer::Ignore, QMessageBox::Ignore}};
            break;
    }
    QMessageBox::StandardButtons all;
    for (const auto& b : list) all |= b.button;
    box.setStandardButtons(all);
    box.setDefaultButton(list.front().button);
    // A busy pointer must not hide that the program waits for an answer.
    const bool busy = busyDepth_ > 0;
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    if (busy) QApplication::restoreOverrideCursor();
    for (const auto& b : list)
        if (pressed == b.button) return b.answer;
    // Closed with Escape or the close box: the cancelling answer.
    if (buttons == Buttons::YesNo) return Answer::No;
    return list.size() > 1 ? list.back().answer : list.front().answer;
}

void QtDialogs::Beep() { QApplication::beep(); }

std::optional<std::string> QtDialogs::Input(const std::string& prompt, const std::string& title,
                                            const std::string& preset) {
    bool ok = false;
    const QString s = QInputDialog::getText(parent_, ToQt(title), Lines(prompt), QLineEdit::Normal, ToQt(preset), &ok);
    if (!ok) return std::nullopt;
    return FromQt(s);
}

namespace {

// A file dialog wide enough that its columns (size, kind, date) show whole.
std::optional<std::string> ChooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const std::string& title,
                                      const std::string& filter, const std::string& startDir) {
    // The start is a path as the file system spells it, not Windows-1252 text.
    QFileDialog dialog(parent, ToQt(title), QString::fromLocal8Bit(startDir.c_str()), ToQt(filter));
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) dialog.setFileMode(QFileDialog::ExistingFile);
    if (mode == QFileDialog::AcceptSave && !filter.empty()) {
        // A name typed without an ending takes that of the kind of file chosen.
        const auto suffixOf = [](const QString& nameFilter) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(nameFilter);
            return m.hasMatch() ? m.captured(1) : QString();
        };
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
    }
    dialog.resize(dialog.sizeHint().expandedTo(QSize(Twips(13500), Twips(6750))));
    // Qt's own dialog (where the system offers none) gives its columns fixed
    // widths: once a folder is read they take the width of what they show.
    auto* tree = dialog.findChild<QTreeView*>();
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (tree && model)
        QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, [tree] {
            for (int c = 0; c < tree->header()->count(); ++c) tree->resizeColumnToContents(c);
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString f = dialog.selectedFiles().constFirst();
    if (f.isEmpty()) return std::nullopt;
    return f.toLocal8Bit().toStdString();
}

}  // namespace

std::optional<std::string> QtDialogs::OpenFileName(const std::string& title, const std::string& filter,
                                                   const std::string& startDir) {
    return ChooseFile(parent_, QFileDialog::AcceptOpen, title, filter, startDir);
}

std::optional<std::string> QtDialogs::SaveFileName(const std::string& title, const std::string& filter,
                                                   const std::string& startDir) {
    return ChooseFile(parent_, QFileDialog::AcceptSave, title, filter, startDir);
}

void QtDialogs::Busy(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyDepth_;
    } else if (busyDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyDepth_;
    }
}

// A long run lets the windows repaint; the user's keys and clicks wait
// until it ends, so that no menu entry or box changes what it works on.
void QtDialogs::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace dorkat
