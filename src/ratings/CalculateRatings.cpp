#include "ratings/CalculateRatings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>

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

namespace {


// Text comparison, byte by byte: whether a is later than b.
bool Later(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) > static_cast<unsigned char>(b[i]);
    return a.size() > b.size();
}

// Finds the player an id of a result line denotes; 0 for none.
class Identifier {
public:
    explicit Identifier(const PlayerTable& t) : count_(t.PlayerCount) {
        // The first player in Sys Id order wins when two share a number.
        members_.reserve(static_cast<size_t>(count_) * 2);
        for (int k = 1; k <= count_; ++k) {
            const std::string text = t[k].MembershipText();
            members_.emplace(FoldCase(text), k);
            if (!text.empty() && text.size() <= kMaxDigits && AllDigits(text)) digitMembers_.Add(DigitKey(text), k);
        }
    }

    int Identify(std::string_view field) const {
        // Most ids are plain digits after the alignment blanks.
        size_t b = 0;
        while (b < field.size() && field[b] == ' ') ++b;
        if (b < field.size() && field.size() - b <= kMaxDigits) {
            std::uint32_t v = 0;
            size_t i = b;
            for (; i < field.size(); ++i) {
                const unsigned d = static_cast<unsigned char>(field[i]) - static_cast<unsigned>('0');
                if (d > 9) break;
                v = v * 10 + d;
            }
            if (i == field.size()) {
                if (v >= 1 && v <= static_cast<std::uint32_t>(count_)) return static_cast<int>(v);
                if (v == NonMatchingId) return 0;
                return digitMembers_.Find(static_cast<std::uint32_t>(field.size() - b) << 27 | v);
            }
        }
        if (IsNumeric(field)) {
            const double v = ToNumber(field);
            if (v >= 1 && v <= count_) return static_cast<int>(RoundHalfEven(v));
            if (v == NonMatchingId) return 0;
            return Member(Trim(field));
        }
        const std::string t = Trim(field);
        if (t.size() <= 4) return 0;
        return Member(t);
    }

private:
    // An id field holds at most 8 characters.
    static constexpr size_t kMaxDigits = 8;

    static bool AllDigits(std::string_view s) {
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    }
    // Up to 8 digits as their value and their count, so that "010001" and
    // "10001" stay apart as texts do.
    static std::uint32_t DigitKey(std::string_view digits) {
        std::uint32_t v = 0;
        for (char c : digits) v = v * 10 + static_cast<std::uint32_t>(c - '0');
        return static_cast<std::uint32_t>(digits.size()) << 27 | v;
    }
    int Member(std::string_view text) const {
        const auto it = members_.find(FoldCase(text));
        return it == members_.end() ? 0 : it->second;
    }

    // Membership numbers of up to 8 digits, by DigitKey: open addressing in
    // one small table, the first player added for a key kept.
    class DigitTable {
    public:
        void Add(std::uint32_t key, int id) {
            if (slots_.empty()) slots_.resize(kSize);
            for (size_t i = Home(key);; i = (i + 1) & (kSize - 1)) {
                if (slots_[i] == 0) {
                    slots_[i] = std::uint64_t{key} << 32 | static_cast<std::uint32_t>(id);
                    return;
                }
                if (slots_[i] >> 32 == key) return;
            }
        }
        int Find(std::uint32_t key) const {
            if (slots_.empty()) return 0;
            for (size_t i = Home(key);; i = (i + 1) & (kSize - 1)) {
                if (slots_[i] == 0) return 0;
                if (slots_[i] >> 32 == key) return static_cast<int>(slots_[i] & 0xFFFFFFFFu);
            }
        }

    private:
        static constexpr size_t kSize = 4096;  // about twice MaxPlayers
        static size_t Home(std::uint32_t key) { return (key * 0x9E3779B1u) >> 20; }
        std::vector<std::uint64_t> slots_;  // key << 32 | Sys Id; 0 free
    };

    int count_;
    std::unordered_map<std::string, int> members_;
    DigitTable digitMembers_;
};

// What the run takes from one result line: its day (case-folded, for the
// day order), the players its two id fields denote and whether it is a draw.
struct LineFacts {
    std::uint16_t day;  // the line's first two characters, folded
    bool draw;
    int p1, p2;  // 0: unidentified
};

// The result lines of one month, kept in one buffer: day (2), first id
// right-aligned in 8, second id right-aligned in 8, mark. Each line is read
// once, as it is made, for the facts the run needs.
class MonthLines {
public:
    explicit MonthLines(const Identifier& ids) : ids_(ids) {}
    void Clear() {
        buf_.clear();
        starts_.clear();
        facts_.clear();
    }
    void Add(std::string_view day, std::string_view id1, std::string_view id2, std::string_view mark) {
        // Ids right-aligned in 8; a longer id pushes the columns after it.
        const size_t w1 = std::max<size_t>(8, id1.size());
        const size_t w2 = std::max<size_t>(8, id2.size());
        const size_t start = buf_.size();
        buf_.append(day.size() + w1 + w2 + mark.size(), ' ');
        char* at = buf_.data() + start;
        std::memcpy(at, day.data(), day.size());
        at += day.size();
        std::memcpy(at + w1 - id1.size(), id1.data(), id1.size());
        at += w1;
        std::memcpy(at + w2 - id2.size(), id2.data(), id2.size());
        at += w2;
        std::memcpy(at, mark.data(), mark.size());
        starts_.push_back(static_cast<std::uint32_t>(start));
        facts_.push_back(Facts(std::string_view(buf_).substr(start)));
    }
    // Room for about this many more lines.
    void Reserve(size_t more) {
        buf_.reserve(buf_.size() + more * 19);
        starts_.reserve(starts_.size() + more);
        facts_.reserve(facts_.size() + more);
    }
    size_t Count() const { return starts_.size(); }
    // Positions of the lines in ascending text order without regard to case.
    const std::vector<std::uint32_t>& SortOrder() {
        views_.clear();
        views_.reserve(starts_.size());
        for (size_t i = 0; i < starts_.size(); ++i) {
            const size_t end = i + 1 < starts_.size() ? starts_[i + 1] : buf_.size();
            views_.emplace_back(buf_.data() + starts_[i], end - starts_[i]);
        }
        SortedTextList::SortOrder(views_, order_);
        return order_;
    }
    const LineFacts& operator[](std::uint32_t i) const { return facts_[i]; }

private:
    static std::string_view Part(std::string_view line, size_t from, size_t n) {
        return from >= line.size() ? std::string_view() : line.substr(from, n);
    }
    // First id: characters 3-10, second id: 11-18, mark: character 19 when
    // the line is exactly 19 long, otherwise a blank; "X" in any case is a draw.
    LineFacts Facts(std::string_view line) const {
        const char mark = line.size() == 19 ? line[18] : ' ';
        const auto folded = [&line](size_t i) {
            return i < line.size() ? static_cast<unsigned>(FoldTable()[static_cast<unsigned char>(line[i])]) : 0u;
        };
        return {static_cast<std::uint16_t>(folded(0) << 8 | folded(1)), mark == 'X' || mark == 'x',
                ids_.Identify(Part(line, 2, 8)), ids_.Identify(Part(line, 10, 8))};
    }

    const Identifier& ids_;
    std::string buf_;
    std::vector<std::uint32_t> starts_;
    std::vector<LineFacts> facts_;
    std::vector<std::string_view> views_;
    std::vector<std::uint32_t> order_;
};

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
        : setup_(s.Setup), count_(s.Players.PlayerCount), observer_(observer),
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

    // 3. The registered tournaments that take part.
    std::vector<Tournament> tournaments;
    if (const auto reg = ReadRegister(s.dir, year)) {
        for (const std::string& name : reg->Files()) {
            auto bytes = s.dir.Read(name);
            if (!bytes) break;  // this file and all after it take no part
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

    // The player and statistics files are rewritten at the end; a restore
    // point keeps them as they are now.
    if (mode != CalculationMode::Trace &&
        !BeforeBulkChange(s, "Calculation of ratings, months " + std::to_string(fromMonth) + " to " +
                                 std::to_string(toMonth),
                          {PlayerFileName, StatsFileName})) {
        result.Abandoned = true;
        show.RunEnded();
        Events(s);
        return result;
    }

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
            while (reader.Next(r))
                lines.Add(day, IdText(r.WinnerId, id1), IdText(r.LoserId, id2), r.Mark());
        }

        if (const auto bytes = s.dir.Read(MonthFileName(year, m))) {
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
    const IoResult players = SavePlayerFile(s);
    if (s.Players.ActiveCount > 0) {
        double sum = 0;
        for (int k = 1; k <= count; ++k)
            if (s.Players[k].PlayerStatus == StatusActive) sum += s.Players[k].Rating;
        s.AverageRating = static_cast<int>(RoundHalfEven(sum / s.Players.ActiveCount));
    }
    const IoResult stats = SaveStatsFile(s);
    show.WritingBack(false);

    result.Saved = players.ok && stats.ok;
    result.WriteError = !players.ok ? players.error : stats.error;
    if (mode == CalculationMode::Interactive) {
        // The report says "successfully" only when both files were written.
        if (result.Saved)
            s.dialogs.Message(result.Report);
        else
            ReportWrite(s, IoResult::Fail(result.WriteError));
    }
    return result;
}

}  // namespace dorkat
