#include "platform/qt/QtPrinter.h"

#include <QFontDialog>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/QtText.h"

namespace dorkat {

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
QtPrinter::~QtPrinter() = default;

bool QtPrinter::ChooseFont(std::string& name, double& pointSize) {
    QFont preset(ToQt(name));
    preset.setPointSizeF(pointSize);
    preset.setStyleHint(QFont::TypeWriter);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, preset, parent_, QString(), QFontDialog::MonospacedFonts);
    if (!ok) return false;
    name = FromQt(f.family());
    pointSize = f.pointSizeF();
    fontName_ = name;
    fontSize_ = pointSize;
    return true;
}

bool QtPrinter::ChoosePrinter() {
    QPrintDialog dialog(printer_.get(), parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        return false;
    }
    QFont font(ToQt(fontName_));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(fontSize_);
    painter_->setFont(font);
    page_ = 1;
    y_ = 0;
    return true;
}

bool QtPrinter::PrintSetup() {
    QPageSetupDialog dialog(printer_.get(), parent_);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrinter::SetOrientation(Orientation o) {
    printer_->setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

Orientation QtPrinter::GetOrientation() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                           : Orientation::Portrait;
}

void QtPrinter::PrintLine(const std::string& line) {
    if (!painter_) return;
    const QFontMetrics fm(painter_->font(), printer_.get());
    y_ += fm.lineSpacing();
    painter_->drawText(0, y_ - fm.descent(), ToQt(line));
}

void QtPrinter::NewPage() {
    if (!painter_) return;
    printer_->newPage();
    ++page_;
    y_ = 0;
}

void QtPrinter::EndDoc() {
    if (painter_) painter_->end();
    painter_.reset();
}

}  // namespace dorkat
