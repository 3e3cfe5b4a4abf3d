#include "ratings/CalculateRatings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "ratings/IdLookup.h"
#include "ratings/MonthLines.h"
#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "results/TournamentResultFile.h"
#include "store/RestorePoints.h"
#include "store/Text.h"

namespace dorkat {

std::string MonthProgressText(int year, int month) {
    return "  Year " + std::to_string(year) + " Month " + std::to_string(month);
}

std::string NotValidatedQuestion(const std::string& name) {
    return "The ZEP tournament file " + name +
           " has not been\r"
           "validated and will be bypassed. From Control Centre do this:\r"
           "1. Remove the tournament\r"
           "2. Add the tournament and the tournament will be validated\r"
           "\r"
           "Do you want to continue the calculation of ratings ?";
}

std::string CalculationReport(long calculations, long resultsCollected, bool unusableFound, long elapsedSeconds) {
    std::string r = "Ratings successfully completed\r";
    r += std::to_string(calculations) + " calculations performed\r";
    char buf[64];
    if (elapsedSeconds != 0) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(calculations) / static_cast<double>(elapsedSeconds));
        r += "with ";
        r += buf;
        r += " calculations per second\r";
    }
    r += "including file handling and database update.";
    if (resultsCollected > 0) {
        std::snprintf(buf, sizeof buf, "%.1f",
                      100.0 * static_cast<double>(calculations) / (2.0 * static_cast<double>(resultsCollected)));
        const char* percent = buf[0] == '0' && buf[1] == '.' ? buf + 1 : buf;  // ".5%", no leading zero
        r += '\r';
        r += percent;
        r += "% of the filed results were used.";
    }
    if (unusableFound) {
        r += '\r';
        r += std::to_string((2 * resultsCollected - calculations) / 2);
        r += " unidentifyable results were found.";
    }
    return r;
}

std::string CalculationStoppedText(const std::string& why) {
    return "The calculation of ratings has stopped:\r" + why +
           "\r\rNo rating has been changed and no file has been written.";
}

namespace {

// Text comparison, byte by byte: whether a is later than b.
bool Later(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) > static_cast<unsigned char>(b[i]);
    return a.size() > b.size();
}

// An id as the run takes it: a bare value that reads as a number is that
// number, so 0012345 is 12345 and 3.0 is 3, as for every reader of these
// files; a quoted id stays as written.
std::string_view IdText(const FieldValue& v, std::string& scratch) {
    const std::string& t = v.text;
    if (v.kind != FieldValue::Kind::Unquoted || t.empty()) return t;
    bool plain = t[0] >= '1' && t[0] <= '9';
    for (size_t i = 1; plain && i < t.size(); ++i) plain = t[i] >= '0' && t[i] <= '9';
    if (plain || !IsNumeric(t)) return t;
    scratch = FormatNumber(ToNumber(t));
    return scratch;
}

struct Tournament {
    std::string name;
    double month = 0;  // 0: takes no part
    std::string bytes;
};

// The run's working table and arithmetic.
class Run {
public:
    Run(const AppState& s, DuelObserver* observer)
        : setup_(s.Setup),
          count_(s.Players.PlayerCount),
          observer_(observer),
          watched_(observer ? observer->Watched() : -1) {
        const size_t n = static_cast<size_t>(count_) + 1;
        rating_.assign(n, 0.0);
        pending_.assign(n, 0.0);
        won_.assign(n, 0.0);
        drawn_.assign(n, 0.0);
        lost_.assign(n, 0.0);
    }

    void StartRatings(const AppState& s, int fromMonth) {
        for (int k = 1; k <= count_; ++k) {
            const PlayerRecord& p = s.Players[k];
            if (fromMonth == 1) {
                rating_[k] = p.PrimoRating < 1 ? setup_.DefaultRating : p.PrimoRating;
            } else {
                const int stored = s.Stats.At(fromMonth, k);
                rating_[k] = stored < 1 ? p.PrimoRating : stored;
            }
        }
        if (watched_ >= 1 && watched_ <= count_) observer_->Started(rating_[watched_]);
    }

    // Goes through the month's lines in sorted order, day by day.
    void Month(MonthLines& lines, int month) {
        month_ = month;
        if (lines.Count() == 0) return;
        // Gathered first: the loads do not wait on the arithmetic.
        const auto& order = lines.SortOrder();
        sorted_.resize(order.size());
        for (size_t k = 0; k < order.size(); ++k) sorted_[k] = lines[order[k]];
        std::uint16_t day = sorted_.front().day;
        day_ = day;
        for (const LineFacts& line : sorted_) {
            if (line.day > day) {
                CloseDay();
                day = line.day;
                day_ = day;
            }
            Handle(line);
        }
    }

    void CloseDay() {
        for (int k = 1; k <= count_; ++k) {
            rating_[k] += pending_[k];
            pending_[k] = 0;
        }
        if (watchedPlayed_) {
            watchedPlayed_ = false;
            observer_->DayClosed(month_, DayText(day_), rating_[watched_]);
        }
    }

    double Rating(int k) const { return rating_[k]; }
    double Won(int k) const { return won_[k]; }
    double Drawn(int k) const { return drawn_[k]; }
    double Lost(int k) const { return lost_[k]; }

    long calculations = 0;
    bool unusable = false;

private:
    void Handle(const LineFacts& line) {
        const bool draw = line.draw;
        const int p1 = line.p1;
        const int p2 = line.p2;
        if ((p1 == 0 && p2 == 0) || p1 == p2) {
            unusable = true;
            return;
        }
        calculations += 2;
        const double r1 = p1 ? std::floor(rating_[p1]) : setup_.DefaultRating;
        const double r2 = p2 ? std::floor(rating_[p2]) : setup_.DefaultRating;
        const double e1 = Expectancy(r2 - r1);
        const double e2 = 1 - e1;
        // Each product is rounded by itself before it is added (separate
        // statements keep compilers from fusing them), as the rules' order
        // of operations gives.
        if (p1) {
            const double k1 = Constant(r1);
            const double adjustment = draw ? k1 * (0.5 - e1) : k1 * (1 - e1);
            pending_[p1] += adjustment;
            (draw ? drawn_ : won_)[p1] += 1;
            if (p1 == watched_) Tell(p2, r1, r2, e1, draw ? 0.5 : 1, k1, adjustment);
        }
        if (p2) {
            const double k2 = Constant(r2);
            const double adjustment = draw ? k2 * (0.5 - e2) : k2 * (0 - e2);
            pending_[p2] += adjustment;
            (draw ? drawn_ : lost_)[p2] += 1;
            if (p2 == watched_) Tell(p1, r2, r1, e2, draw ? 0.5 : 0, k2, adjustment);
        }
    }

    void Tell(int opponent, double own, double other, double expectancy, double score, double constant,
              double adjustment) {
        watchedPlayed_ = true;
        AppliedDuel d;
        d.Month = month_;
        d.Day = DayText(day_);
        d.Opponent = opponent;
        d.OwnRating = own;
        d.OpponentRating = other;
        d.Expectancy = expectancy;
        d.Group = own <= setup_.Group1Limit ? 1 : own <= setup_.Group2Limit ? 2 : 3;
        d.Constant = constant;
        d.Score = score;
        d.Adjustment = adjustment;
        observer_->Applied(d);
    }

    static std::string DayText(std::uint16_t day) {
        std::string t;
        if (day >> 8) t += static_cast<char>(day >> 8);
        if (day & 0xFF) t += static_cast<char>(day & 0xFF);
        return t;
    }

    double Constant(double r) const {
        if (r <= setup_.Group1Limit) return setup_.AdjustConstant1;
        if (r <= setup_.Group2Limit) return setup_.AdjustConstant2;
        return setup_.AdjustConstant3;
    }

    // 1 / (1 + 10 ^ (diff / factor)); remembered per whole-number
    // difference (NaN: not computed yet).
    double Expectancy(double diff) {
        if (diff >= -kSpan && diff <= kSpan) {
            double& e = expectancy_[static_cast<size_t>(diff + kSpan)];
            if (std::isnan(e)) e = Formula(diff);
            return e;
        }
        return Formula(diff);
    }
    double Formula(double diff) const {
        return 1 / (1 + std::pow(10.0, diff / static_cast<double>(setup_.WinExpectancyFactor)));
    }

    const SetupRecord& setup_;
    int count_;
    DuelObserver* observer_;
    int watched_;  // -1: nobody
    bool watchedPlayed_ = false;
    int month_ = 0;
    std::uint16_t day_ = 0;
    std::vector<LineFacts> sorted_;
    std::vector<double> rating_, pending_, won_, drawn_, lost_;
    static constexpr int kSpan = 8192;
    std::vector<double> expectancy_ = std::vector<double>(2 * kSpan + 1, std::nan(""));
};

// A computed value into a 16-bit field; a value too large to store leaves
// the field unchanged.
void Store(int& field, double v) {
    if (!std::isfinite(v)) return;
    const double r = std::nearbyint(v);
    if (r < -32768 || r > 32767) return;
    field = static_cast<int>(r);
}

std::string TodayText(const Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
    return buf;
}

void Events(AppState& s) { s.dialogs.ProcessEvents(); }

}  // namespace

CalculationResult CalculateRatings(AppState& s, int fromMonth, int toMonth, CalculationProgress* progress,
                                   CalculationMode mode, DuelObserver* observer) {
    CalculationProgress none;
    CalculationProgress& show = progress ? *progress : none;
    CalculationResult result;
    const int year = s.Setup.RatingYear;
    const int count = s.Players.PlayerCount;

    show.RunStarted();
    Events(s);

    // 1. Start ratings.
    Run run(s, observer);
    run.StartRatings(s, fromMonth);

    // 2. Start time.
    const long started = s.clock.SecondsSinceMidnight();

    // A file that is there but cannot be read, or a name that is no plain
    // file name, stops the run before anything is changed: a run without
    // those results would report success over ratings that leave them out.
    const auto stop = [&](const std::string& why) {
        result.ReadError = why;
        show.RunEnded();
        Events(s);
        if (mode == CalculationMode::Interactive) {
            s.dialogs.Beep();
            s.dialogs.Message(CalculationStoppedText(why), Buttons::Ok, Icon::Critical, "File error");
        }
        return result;
    };

    // 3. The registered tournaments that take part.
    std::vector<Tournament> tournaments;
    const std::string registerName = RegisterFileName(year);
    const ReadResult registerBytes = s.dir.Read(registerName);
    if (registerBytes.Unreadable()) return stop(registerBytes.error);
    if (registerBytes) {
        for (const std::string& name : ParseRegister(*registerBytes).Files()) {
            if (name.empty()) break;  // no file of that name can be opened
            if (!IsBareFileName(name)) return stop(NotBareNameText(name, registerName));
            auto bytes = s.dir.Read(name);
            if (bytes.Unreadable()) return stop(bytes.error);
            if (!bytes) break;  // a missing file: it and all after it take no part
            TournamentFileReader head(*bytes);
            head.ReadHead();
            if (!head.HasValidationMark()) {
                if (mode == CalculationMode::Interactive) {
                    s.dialogs.Beep();
                    const Answer a = s.dialogs.Message(NotValidatedQuestion(name), Buttons::OkCancel, Icon::Question,
                                                       NotValidatedTitle);
                    if (a != Answer::Ok) {
                        result.Abandoned = true;
                        show.RunEnded();
                        Events(s);
                        return result;
                    }
                }
                result.LeftOut.push_back(name);
                continue;
            }
            Tournament t{name, 0, std::move(*bytes)};
            const std::string& date = head.TournamentDate().text;
            if (date.size() == 8) t.month = ToNumber(MonthOfDate(date));
            tournaments.push_back(std::move(t));
        }
    }

    // The month files, all read before any rating changes; a missing one
    // holds no results.
    std::vector<ReadResult> months;
    for (int m = fromMonth; m <= toMonth; ++m) {
        months.push_back(s.dir.Read(MonthFileName(year, m)));
        if (months.back().Unreadable()) return stop(months.back().error);
    }

    // The player and statistics files are rewritten at the end; a restore
    // point keeps them as they are now.
    if (mode != CalculationMode::Trace &&
        !BeforeBulkChange(
            s, "Calculation of ratings, months " + std::to_string(fromMonth) + " to " + std::to_string(toMonth),
            {PlayerFileName, StatsFileName})) {
        result.Abandoned = true;
        show.RunEnded();
        Events(s);
        return result;
    }

    // The stores as they were: when the write-back fails they are put back,
    // so that nothing is shown, or saved later with another file, that the
    // files do not hold.
    struct Before {
        PlayerTable players;
        RatingStats stats;
        int average;
    };
    std::optional<Before> before;
    if (mode != CalculationMode::Trace) before = Before{s.Players, s.Stats, s.AverageRating};

    // 4. Month by month.
    const std::string today = TodayText(s.clock.Today());
    const Identifier ids(s.Players);
    MonthLines lines(ids);
    std::string id1, id2;  // scratch for ids read as numbers
    for (int m = fromMonth; m <= toMonth; ++m) {
        show.MonthStarted(MonthProgressText(year, m));
        Events(s);
        lines.Clear();

        for (const Tournament& t : tournaments) {
            if (t.month != m) continue;
            TournamentFileReader reader(t.bytes);
            reader.ReadHead();
            const std::string day = RightPart(reader.TournamentDate().text, 2);  // the last two characters
            TournamentRecord r;
            while (reader.Next(r)) lines.Add(day, IdText(r.WinnerId, id1), IdText(r.LoserId, id2), r.Mark());
        }

        if (const ReadResult& bytes = months[static_cast<size_t>(m - fromMonth)]) {
            lines.Reserve(bytes->size() / 20);  // a record takes 20 bytes or more
            MonthFileReader reader(*bytes);
            ResultRecord r;
            while (reader.Next(r)) {
                if (Later(r.Date(), today)) continue;  // dated in the future
                const std::string_view date = r.Date();
                lines.Add(date.substr(date.size() < 2 ? 0 : date.size() - 2), IdText(r.WinnerId, id1),
                          IdText(r.LoserId, id2), r.Mark());
            }
        }

        result.ResultsCollected += static_cast<long>(lines.Count());
        run.Month(lines, m);

        run.CloseDay();
        if (mode != CalculationMode::Trace)
            for (int k = 1; k <= count; ++k) Store(s.Stats.At(m + 1, k), run.Rating(k));
    }

    // 7. End of the run.
    if (mode == CalculationMode::Trace) {
        result.Calculations = run.calculations;
        result.UnusableFound = run.unusable;
        show.RunEnded();
        return result;
    }
    s.RankingCache.Clear();
    const long ended = s.clock.SecondsSinceMidnight();
    result.ElapsedSeconds = ended >= started ? ended - started : ended + 86400 - started;
    result.Calculations = run.calculations;
    result.UnusableFound = run.unusable;
    result.Report =
        CalculationReport(result.Calculations, result.ResultsCollected, result.UnusableFound, result.ElapsedSeconds);
    show.RunEnded();
    Events(s);

    // 8. Write-back.
    show.WritingBack(true);
    for (int k = 1; k <= count; ++k) {
        PlayerRecord& p = s.Players[k];
        Store(p.Rating, run.Rating(k));
        Store(s.Stats.At(toMonth + 1, k), run.Rating(k));
        Store(p.Won, run.Won(k));
        Store(p.Drawn, run.Drawn(k));
        Store(p.Lost, run.Lost(k));
    }
    if (s.Players.ActiveCount > 0) {
        double sum = 0;
        for (int k = 1; k <= count; ++k)
            if (s.Players[k].PlayerStatus == StatusActive) sum += s.Players[k].Rating;
        s.AverageRating = static_cast<int>(RoundHalfEven(sum / s.Players.ActiveCount));
    }
    // The ratings and the month-end statistics belong together: both files
    // change, or neither.
    const IoResult saved = SavePlayerAndStatsFiles(s);
    show.WritingBack(false);

    result.Saved = saved.ok;
    result.WriteError = saved.error;
    if (!saved && !saved.decided && before) {
        s.Players = std::move(before->players);
        s.Stats = std::move(before->stats);
        s.AverageRating = before->average;
    }
    if (mode == CalculationMode::Interactive) {
        // The report says "successfully" only when both files were written.
        if (result.Saved)
            s.dialogs.Message(result.Report);
        else
            ReportWrite(s, saved);
    }
    return result;
}

}  // namespace dorkat
