#include "platform/qt/QtPrinter.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <filesystem>

#include "platform/qt/QtText.h"

namespace dorkat {

namespace {
QFont FixedFont(const std::string& name, double pointSize) {
    QFont font(ToQt(name));
    // "Courier" and its like resolve through the system's font substitution
    // to an installed fixed-pitch face.
    font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setPointSizeF(pointSize);
    return font;
}
}  // namespace

// Margins a printer can print within, as office programs set up a page:
// 20 mm on the left and 15 mm on the right, so that no printer cuts the
// first column and a 74-character line in Courier 10 still fits a portrait
// sheet; half an inch at the top and bottom, so that the 51 lines of a
// landscape history page still fit one sheet.
constexpr double kLeftMm = 20;
constexpr double kRightMm = 15;
constexpr double kTopBottomMm = 12.7;

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setPageMargins(QMarginsF(kLeftMm, kTopBottomMm, kRightMm, kTopBottomMm), QPageLayout::Millimeter);
}
QtPrinter::~QtPrinter() = default;

QFont QtPrinter::PrintFont() const { return FixedFont(fontName_, fontSize_); }

bool QtPrinter::ChooseFont(std::string& name, double& pointSize) {
    QFont preset = FixedFont(name, pointSize);
    // Preselect the face the name stands for, so that the dialog opens on it.
    preset.setFamily(QFontInfo(preset).family());
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, preset, parent_, QString(), QFontDialog::MonospacedFonts);
    if (!ok) return false;
    name = FromQt(f.family());
    pointSize = f.pointSizeF() > 0 ? f.pointSizeF() : pointSize;
    fontName_ = name;
    fontSize_ = pointSize;
    return true;
}

bool QtPrinter::ChoosePrinter() {
    QPrintDialog dialog(printer_.get(), parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return false;
    return Begin();
}

bool QtPrinter::StartPdf(const QString& path, const std::string& fontName, double pointSize) {
    fontName_ = fontName;
    fontSize_ = pointSize;
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(path);
    return Begin();
}

bool QtPrinter::Begin() {
    ended_ = false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        return false;
    }
    painter_->setFont(PrintFont());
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

void QtPrinter::ExpectLines(int count) {
    pitch_ = 0;
    if (!painter_ || count <= 0) return;
    const QFontMetricsF fm(painter_->font(), printer_.get());
    const double height = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    // Lines a little closer keep a long page (the first page of the rating
    // history) on one sheet within the margins; the stand-ins for Courier
    // leave a wide gap between lines, so three quarters of it still keeps
    // the lines apart.
    const double fit = height / count;
    if (fit < fm.lineSpacing()) pitch_ = std::max(fit, fm.lineSpacing() * 0.75);
}

void QtPrinter::PrintLine(const std::string& line) {
    if (!painter_) return;
    const QFontMetricsF fm(painter_->font(), printer_.get());
    const double pitch = pitch_ > 0 ? pitch_ : fm.lineSpacing();
    const double height = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    // A line that still does not fit goes on to a fresh sheet rather than
    // off the paper.
    // (Half a dot of leeway: lines set closer to fill the sheet exactly add
    // up to its height only up to rounding.)
    if (y_ > 0 && y_ + pitch > height + 0.5) {
        printer_->newPage();
        ++page_;
        y_ = 0;
    }
    const double baseline = y_ + fm.ascent() - (fm.lineSpacing() - pitch) / 2;
    y_ += pitch;
    // Each run of characters starts at its own column, so the columns stay
    // in line whatever the face does with blanks; a face that is not fixed
    // pitch after all is set character by character.
    const QString text = ToQt(line);
    const double column = fm.horizontalAdvance(QLatin1Char('0'));
    const bool fixed = QFontInfo(painter_->font()).fixedPitch();
    int i = 0;
    while (i < text.size()) {
        if (text[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        int end = i + 1;
        if (fixed)
            while (end < text.size() && text[end] != QLatin1Char(' ')) ++end;
        painter_->drawText(QPointF(i * column, baseline), text.mid(i, end - i));
        i = end;
    }
}

void QtPrinter::NewPage() {
    if (!painter_) return;
    printer_->newPage();
    ++page_;
    y_ = 0;
    pitch_ = 0;
}

void QtPrinter::EndDoc() {
    if (painter_) ended_ = painter_->end();
    painter_.reset();
    page_ = 0;
}

IoResult PrintPdfFile(const std::string& path, Orientation orientation, const std::string& fontName, double pointSize,
                      const std::function<void(Printer&)>& print) {
    std::string temp;
    if (IoResult r = MakeChosenTemp(path, temp); !r) return r;
    QtPrinter printer;
    printer.SetOrientation(orientation);
    if (!printer.StartPdf(QString::fromLocal8Bit(temp.c_str()), fontName, pointSize)) {
        DropChosenTemp(temp);
        return IoResult::Fail("Cannot write " + path + ": the printer could not open the file");
    }
    print(printer);
    printer.EndDoc();
    std::error_code ec;
    if (!printer.EndedWell() || std::filesystem::file_size(temp, ec) == 0 || ec) {
        DropChosenTemp(temp);
        return IoResult::Fail("Cannot write " + path + ": the pages could not be written");
    }
    return ReplaceChosenFile(temp, path);
}

}  // namespace dorkat
