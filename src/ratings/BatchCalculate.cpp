#include "ratings/BatchCalculate.h"

#include <ostream>

#include "ratings/CalcWindowRules.h"
#include "ratings/CalculateRatings.h"
#include "store/BatchSession.h"

namespace dorkat {

int RunCalculateCommand(const CalculateCommand& cmd, const Clock& clock, std::ostream& out, std::ostream& err) {
    BatchSession session(cmd.dir, clock, err, "calculate");
    if (!session.Load(StatsNeed::Required)) return 1;
    AppState& s = session.State();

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
