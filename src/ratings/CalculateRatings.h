#pragma once
#include <string>
#include <vector>

#include "store/AppState.h"

namespace dorkat {

inline constexpr const char* InitializingText = "Initializing....";
inline constexpr const char* NotValidatedTitle = "ZEP tournament not validated";

// What Label6 shows at the start of a month: "  Year 1996 Month 3".
std::string MonthProgressText(int year, int month);
// The question about a registered tournament file without the validation mark.
std::string NotValidatedQuestion(const std::string& name);
// The report of a finished run, lines separated by "\r".
// Why a run stopped before it changed anything: a file that cannot be read.
std::string CalculationStoppedText(const std::string& why);
std::string CalculationReport(long calculations, long resultsCollected, bool unusableFound, long elapsedSeconds);

// The calculation window's view of a run. The run lets pending window
// events run after each call (Dialogs::ProcessEvents), so the window repaints.
class CalculationProgress {
public:
    virtual ~CalculationProgress() = default;
    // Frame1 red, Label5 hidden, Label6 shown with "Initializing....".
    virtual void RunStarted() {}
    // Label6 shows the month.
    virtual void MonthStarted(const std::string& /*label6*/) {}
    // Label6 hidden, Frame1 dark blue (also after an abandoned run).
    virtual void RunEnded() {}
    // The hourglass while the player table is written back.
    virtual void WritingBack(bool /*on*/) {}
};

enum class CalculationMode {
    // Asks about unvalidated tournaments and shows the report and any
    // write failure through Dialogs.
    Interactive,
    // Asks nothing and shows nothing: unvalidated tournaments are left out
    // (as after OK) and named in the result, which carries the report.
    Batch,
    // Asks, shows and writes nothing and leaves the stores as they were: a
    // run made only to be watched (the rating statement).
    Trace,
};

// One duel as the run applied it, seen from the watched player.
struct AppliedDuel {
    int Month = 0;
    std::string Day;       // the day as the run orders it: the date's last two characters
    int Opponent = 0;      // Sys Id; 0 when the id names no player (rated at the default)
    double OwnRating = 0;  // the whole-number ratings the run used
    double OpponentRating = 0;
    double Expectancy = 0;  // his win expectancy
    int Group = 0;          // K group 1, 2 or 3 of his rating
    double Constant = 0;    // its adjustment constant
    double Score = 0;       // 1 won, 0.5 drawn, 0 lost
    double Adjustment = 0;  // what the duel added to his rating at the day's close
};

// Told of every duel of one player, in the order the run applies them.
class DuelObserver {
public:
    virtual ~DuelObserver() = default;
    virtual int Watched() const = 0;
    // His rating at the start of the run.
    virtual void Started(double /*rating*/) {}
    virtual void Applied(const AppliedDuel& duel) = 0;
    // A day on which he played has closed: his rating now.
    virtual void DayClosed(int month, const std::string& day, double rating) = 0;
};

struct CalculationResult {
    bool Abandoned = false;  // Cancel at the validation question: nothing changed
    bool Saved = false;      // the player file and the statistics file were written
    std::string WriteError;  // why not, when they were not
    std::string ReadError;   // a file that cannot be read stopped the run: nothing changed
    long Calculations = 0;
    long ResultsCollected = 0;
    bool UnusableFound = false;
    long ElapsedSeconds = 0;
    std::string Report;
    std::vector<std::string> LeftOut;  // registered files without the validation mark, left out
};

// Recomputes the ratings of months fromMonth .. toMonth (1 <= from <= to <= 12)
// of the rating year from the month files and the validated registered
// tournaments, writes Rating, Won, Drawn, Lost and the month-end statistics,
// saves the player and statistics files and empties the ranking cache.
// An observer is told of every duel of the player it watches.
CalculationResult CalculateRatings(AppState& s, int fromMonth, int toMonth, CalculationProgress* progress = nullptr,
                                   CalculationMode mode = CalculationMode::Interactive,
                                   DuelObserver* observer = nullptr);

}  // namespace dorkat
