#include "ratings/BatchCalculate.h"

#include <ostream>

#include "platform/DataDir.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "ratings/CalcWindowRules.h"
#include "ratings/CalculateRatings.h"
#include "store/AppState.h"

namespace dorkat {

namespace {

// Without a window nobody answers: every message goes to the error stream
// and takes the first button.
class StreamDialogs : public Dialogs {
public:
    explicit StreamDialogs(std::ostream& err) : err_(err) {}
    Answer Message(const std::string& text, Buttons buttons, Icon, const std::string&) override {
        std::string line = text;
        for (char& c : line)
            if (c == '\r') c = ' ';
        err_ << "calculate: " << line << "\n";
        switch (buttons) {
            case Buttons::YesNo:
            case Buttons::YesNoCancel:
                return Answer::Yes;
            case Buttons::RetryCancel:
                return Answer::Retry;
            case Buttons::AbortRetryIgnore:
                return Answer::Abort;
            default:
                return Answer::Ok;
        }
    }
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
};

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

// The caller's clock, passed on (the state holds a plain reference).
class ClockView : public Clock {
public:
    explicit ClockView(const Clock& c) : c_(c) {}
    Date Today() const override { return c_.Today(); }
    long SecondsSinceMidnight() const override { return c_.SecondsSinceMidnight(); }

private:
    const Clock& c_;
};

// Loads the three stores without asking anything; false (with a line on
// err) when one of them is missing or cannot be read.
bool LoadStores(AppState& s, std::ostream& err) {
    const std::string where = " in " + s.dir.Path();
    const auto setup = s.dir.Read(SetupFileName);
    if (!setup) {
        err << "calculate: the setup file " << SetupFileName << " was not found" << where << "\n";
        return false;
    }
    if (!ParseSetupFile(*setup, s.Setup)) {
        err << "calculate: the setup file " << SetupFileName << " cannot be read" << where << "\n";
        return false;
    }
    const auto players = s.dir.Read(PlayerFileName);
    if (!players) {
        err << "calculate: the player file " << PlayerFileName << " was not found" << where << "\n";
        return false;
    }
    switch (ParsePlayerFile(*players, s.Players)) {
        case PlayerFileLoad::Ok:
            break;
        case PlayerFileLoad::Empty:
            err << "calculate: the player file " << PlayerFileName << " holds no players" << where << "\n";
            return false;
        case PlayerFileLoad::Unreadable:
            err << "calculate: the player file " << PlayerFileName << " cannot be read" << where << "\n";
            return false;
        case PlayerFileLoad::TooMany:
            err << "calculate: the player file " << PlayerFileName << " holds more than " << MaxPlayers << " players"
                << where << "\n";
            return false;
    }
    const auto stats = s.dir.Read(StatsFileName);
    if (!stats) {
        err << "calculate: the statistics file " << StatsFileName << " was not found" << where << "\n";
        return false;
    }
    if (ParseStatsFile(*stats, s.Players.PlayerCount, s.Stats) != StatsFileLoad::Ok) {
        err << "calculate: the statistics file " << StatsFileName << " holds fewer ratings than the "
            << s.Players.PlayerCount << " players need" << where << "\n";
        return false;
    }
    for (int id = s.Players.PlayerCount + 1; id <= MaxPlayers; ++id) s.Stats.At(1, id) = s.Setup.DefaultRating;
    s.DataLoaded = 1;
    return true;
}

}  // namespace

int RunCalculateCommand(const CalculateCommand& cmd, const Clock& clock, std::ostream& out, std::ostream& err) {
    FsDataDir dir(cmd.dir);
    StreamDialogs dialogs(err);
    StdRandom random(1);
    NoPrinter printer;
    ClockView clockView(clock);
    AppState s(dir, dialogs, clockView, random, printer);
    if (!LoadStores(s, err)) return 1;

    const Date today = clock.Today();
    const int from = cmd.fromMonth.value_or(1);
    const int to = cmd.toMonth.value_or(std::stoi(CalcToMonthText(today, s.Setup.RatingYear)));
    if (from < 1 || from > 12 || to < 1 || to > 12 || from > to) {
        err << "calculate: the months must run from 1 to 12 with --from not after --to (from " << from << ", to " << to
            << ")\n";
        return 2;
    }

    const CalculationResult r = CalculateRatings(s, from, to, nullptr, CalculationMode::Batch);
    for (const auto& name : r.LeftOut)
        err << "calculate: the tournament file " << name << " has not been validated and was left out\n";
    if (!r.Saved) {
        err << "calculate: the results could not be saved: " << r.WriteError << "\n";
        return 1;
    }
    size_t start = 0;
    while (true) {
        const size_t cr = r.Report.find('\r', start);
        out << r.Report.substr(start, cr == std::string::npos ? std::string::npos : cr - start) << "\n";
        if (cr == std::string::npos) break;
        start = cr + 1;
    }
    return 0;
}

}  // namespace dorkat
