#pragma once
#include <iosfwd>
#include <string>

#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "store/AppState.h"

namespace dorkat {

// Without a window nobody answers: every message goes to the error stream,
// prefixed with the command's name, and takes the first button.
class StreamDialogs : public Dialogs {
public:
    StreamDialogs(std::ostream& err, std::string command) : err_(err), command_(std::move(command)) {}
    Answer Message(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    void Beep() override {}
    std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFileName(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFileName(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }

private:
    std::ostream& err_;
    std::string command_;
};

// A printer that prints nothing; batch commands build their pages in core.
class NoPrinter : public Printer {
public:
    bool ChooseFont(std::string&, double&) override { return false; }
    bool ChoosePrinter() override { return false; }
    bool PrintSetup() override { return false; }
    void SetOrientation(Orientation o) override { orientation_ = o; }
    Orientation GetOrientation() const override { return orientation_; }
    void PrintLine(const std::string&) override {}
    void NewPage() override {}
    int Page() const override { return 0; }
    void EndDoc() override {}

private:
    Orientation orientation_ = Orientation::Portrait;
};

// What a command needs of the statistics file.
enum class StatsNeed {
    None,      // not read
    Required,  // missing or short: the command stops
    Optional,  // missing: the command stops; short: a warning, missing values stay 0
};

// The state of a command run without any window on the files of one data
// directory. Loading asks nothing and never writes.
class BatchSession {
public:
    BatchSession(const std::string& dirPath, const Clock& clock, std::ostream& err, std::string command);
    AppState& State() { return state_; }
    // Loads setup, players and statistics; false, with a line on the error
    // stream, when one that is needed is missing or cannot be read.
    bool Load(StatsNeed stats);

private:
    // The caller's clock, passed on (the state holds a reference to a Clock).
    class ClockView : public Clock {
    public:
        explicit ClockView(const Clock& c) : c_(c) {}
        Date Today() const override { return c_.Today(); }
        long SecondsSinceMidnight() const override { return c_.SecondsSinceMidnight(); }
        std::string ShortDate(const Date& d) const override { return c_.ShortDate(d); }

    private:
        const Clock& c_;
    };

    bool Fail(const std::string& what);

    std::ostream& err_;
    std::string command_;
    FsDataDir dir_;
    StreamDialogs dialogs_;
    StdRandom random_;
    NoPrinter printer_;
    ClockView clock_;
    AppState state_;
};

}  // namespace dorkat
