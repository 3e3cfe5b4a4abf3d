#pragma once
#include <memory>

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/Printer.h"

class QPrinter;
class QPainter;

namespace dorkat {

// The printer: each text line on its own row in the chosen fixed-pitch
// font, every character in its column.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    void SetParent(QWidget* parent) { parent_ = parent; }
    bool ChooseFont(std::string& name, double& pointSize) override;
    bool ChoosePrinter() override;
    bool PrintSetup() override;
    void SetOrientation(Orientation o) override;
    Orientation GetOrientation() const override;
    void ExpectLines(int count) override;
    void PrintLine(const std::string& line) override;
    void NewPage() override;
    int Page() const override { return page_; }
    void EndDoc() override;

    // Starts a document written to a PDF file, without any dialog, in the
    // font given; false when the file cannot be opened.
    bool StartPdf(const QString& path, const std::string& fontName, double pointSize);
    // The font the lines are printed in, as the font name resolves on this
    // system.
    QFont PrintFont() const;

private:
    bool Begin();

    QPointer<QWidget> parent_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::string fontName_ = "Courier";
    double fontSize_ = 10;
    int page_ = 0;
    double y_ = 0;
    double pitch_ = 0;  // line pitch of this page; 0 for the font's own
};

}  // namespace dorkat
