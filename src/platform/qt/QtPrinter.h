#pragma once
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ChosenTemp.h"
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
    // Whether the last document, once ended, was finished without an error.
    bool EndedWell() const { return ended_; }

private:
    bool Begin();

    QPointer<QWidget> parent_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    bool ended_ = false;  // the last document was ended without an error
    std::string fontName_ = "Courier";
    double fontSize_ = 10;
    int page_ = 0;
    double y_ = 0;
    double pitch_ = 0;  // line pitch of this page; 0 for the font's own
};

// Prints into a PDF file at a path of the user's choice, in the orientation
// and font given. The pages go into a temporary file beside it first and it
// replaces the old file only when they are all there, so that a failed print
// leaves any old file as it was.
IoResult PrintPdfFile(const std::string& path, Orientation orientation, const std::string& fontName, double pointSize,
                      const std::function<void(Printer&)>& print);

}  // namespace dorkat
