#pragma once
#include <string>

namespace dorkat {

enum class Orientation { Portrait, Landscape };

// The printed page: whole text lines in a fixed-pitch font.
class Printer {
public:
    virtual ~Printer() = default;
    // Font dialog offering fixed-pitch fonts only, preset to name and size;
    // false when cancelled.
    virtual bool ChooseFont(std::string& name, double& pointSize) = 0;
    // Printer dialog; false when cancelled. Starts a document on success.
    virtual bool ChoosePrinter() = 0;
    // Print set-up dialog; false when cancelled.
    virtual bool PrintSetup() = 0;
    virtual void SetOrientation(Orientation o) = 0;
    virtual Orientation GetOrientation() const = 0;
    // The number of lines the page now begun will take, so that a printer
    // may set them a little closer to keep the page on one sheet.
    virtual void ExpectLines(int /*count*/) {}
    virtual void PrintLine(const std::string& line) = 0;
    virtual void NewPage() = 0;
    virtual int Page() const = 0;
    virtual void EndDoc() = 0;
};

}  // namespace dorkat
