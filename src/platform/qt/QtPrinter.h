#pragma once
#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/Printer.h"

class QPrinter;
class QPainter;

namespace dorkat {

// The printer: every line in the chosen fixed-pitch font.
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
    void PrintLine(const std::string& line) override;
    void NewPage() override;
    int Page() const override { return page_; }
    void EndDoc() override;

private:
    QPointer<QWidget> parent_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::string fontName_ = "Courier";
    double fontSize_ = 10;
    int page_ = 0;
    int y_ = 0;
};

}  // namespace dorkat
