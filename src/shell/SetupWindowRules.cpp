#include "shell/SetupWindowRules.h"

#include <cmath>
#include <limits>
#include <vector>

#include "store/EntryText.h"
#include "store/RestorePoints.h"
#include "store/Text.h"

namespace dorkat {

namespace {
const char* const kFormulaTitle = "Rating adjustment formula factors";
const char* const kRollBackTitle = "Change of rating year";
}  // namespace

SetupForm FillSetupForm(const SetupRecord& r) {
    SetupForm f;
    f.Text[1] = r.ListName;
    f.Text[2] = std::to_string(r.RatingYear);
    f.Text[3] = std::to_string(r.DefaultRating);
    f.Text[4] = std::to_string(r.WinExpectancyFactor);
    f.Text[5] = std::to_string(r.Group1Limit);
    f.Text[6] = std::to_string(r.Group2Limit);
    f.Text[7] = std::to_string(r.AdjustConstant1);
    f.Text[8] = std::to_string(r.AdjustConstant2);
    f.Text[9] = std::to_string(r.AdjustConstant3);
    return f;
}

RollBack RollBackRatingYear(AppState& s, int year) {
    const std::string y = std::to_string(year);
    const std::string oldFile = "player" + y + ".kvl";
    s.dialogs.Beep();
    const Answer a = s.dialogs.Message(
        "First of all: Be sure to back up all ranking system files.\r"
        "You may change the rating year back to the previous rating year\r"
        "ONLY if no new players have been added since new year.\r"
        "If you proceed the following will happen:\r"
        "Player" +
            y +
            ".kvl will be renamed Player.kvl\r"
            "and the existing file of players will be erased.\r\r"
            "Then make the adjustments that caused your wish to change the\r"
            "rating year. When you are finished run Calculate Ratings and then\r"
            "New Year Conversion from the Utility menu.\r\r"
            "Do you wish to proceed?",
        Buttons::YesNo, Icon::Question, "Rating year roll-back");
    if (a != Answer::Yes) return RollBack::Declined;

    if (!s.dir.Exists(oldFile)) {
        s.dialogs.Beep();
        s.dialogs.Message("Old file of players not found.\rPlease restore this file", Buttons::Ok, Icon::Exclamation,
                          kRollBackTitle);
        return RollBack::Refused;
    }
    // The copy must load before anything is touched: a table that cannot
    // be loaded from it could not be kept in step with it afterwards.
    const auto bytes = s.dir.Read(oldFile);
    PlayerTable restored;
    const PlayerFileLoad load = bytes ? ParsePlayerFile(*bytes, restored) : PlayerFileLoad::Unreadable;
    if (load == PlayerFileLoad::Unreadable || load == PlayerFileLoad::TooMany) {
        s.dialogs.Beep();
        s.dialogs.Message("The old file of players, " + oldFile +
                              ", cannot be read.\r"
                              "Please restore this file.\r\rNothing has been changed.",
                          Buttons::Ok, Icon::Exclamation, kRollBackTitle);
        return RollBack::Refused;
    }
    if (!BeforeBulkChange(s, "Roll-back of the rating year to " + y,
                          {PlayerFileName, oldFile, SetupFileName, StatsFileName}))
        return RollBack::Refused;
    // Replacing the player file in one step leaves either the old or the
    // restored file, never none.
    const IoResult written = s.dir.Write(PlayerFileName, *bytes);
    if (!ReportWrite(s, written)) return RollBack::Refused;
    s.Players = std::move(restored);
    s.RankingCache.Clear();
    const IoResult removed = s.dir.Remove(oldFile);
    if (!removed) {
        s.dialogs.Message(
            "The rating year has been changed back, but " + oldFile + "\rcould not be deleted:\r" + removed.error,
            Buttons::Ok, Icon::Exclamation, kRollBackTitle);
    }
    s.dialogs.Message("Change back of rating year successfully implemented");
    return RollBack::Done;
}

SetupSaveOutcome SaveSetup(AppState& s, SetupForm& form) {
    SetupRecord& r = s.Setup;
    SetupSaveOutcome out;
    auto stop = [&out](int box) {
        out.focus = box;
        return out;
    };
    auto number = [&form](int box) { return ToNumber(form.Text[static_cast<size_t>(box)]); };
    // The factor, limits and constants are 16-bit fields of the setup file:
    // a value beyond them ("4e4" fits a box of four) is refused like a text.
    auto numeric = [&form](int box) {
        const std::string& t = form.Text[static_cast<size_t>(box)];
        if (!IsNumeric(t)) return false;
        if (box < 4) return true;
        const double v = ToNumber(t);
        return v > -32768.5 && v < 32767.5;
    };

    // 1. The list name goes into a quoted value of the setup file.
    if (!CheckStorable(s, form.Text[1], form.Text1Convertible, "name of the ranking list")) return stop(1);
    r.ListName = form.Text[1];

    // 2.
    if (!numeric(2)) return stop(2);
    const double typed = number(2);
    const int thisYear = s.clock.Today().year;
    if (typed != thisYear && typed != thisYear - 1) {
        s.dialogs.Beep();
        s.dialogs.Message(
            "The ranking system supports current and last\rcalendar year only.\r"
            "If not a typing mistake please check the System Clock");
        form.Text[2] = std::to_string(r.RatingYear);
        return stop(2);
    }
    const int year = static_cast<int>(typed);
    // 3.
    if (year < r.RatingYear) {
        const RollBack rb = RollBackRatingYear(s, year);
        if (rb == RollBack::Declined) form.Text[2] = std::to_string(r.RatingYear);
        if (rb != RollBack::Done) return out;
        out.rolledBack = true;
    }
    // 4.
    r.RatingYear = year;
    if (!ReportWrite(s, SaveSetupFile(s))) return out;

    // 5 - 11. The default rating, the factor, the group limits and the
    // constants: one row per box, checked in this order. A box refused
    // without a word when it is not a number or below its least value;
    // then the first of its limits that the value breaks is told (and, for
    // a question, the value kept only when the user maintains it).
    struct Limit {
        bool (*breaks)(double v, const SetupRecord& r);
        const char* text;
        Icon icon;
        const char* title;
        Buttons buttons;  // Ok: a refusal; otherwise a question
        bool beep;
    };
    struct NumberBox {
        int box;
        int* field;
        double least;   // a smaller value is refused without a word
        bool putBack;   // a refused value gives way to the one in use
        bool truncate;  // kept without its fraction rather than rounded
        std::vector<Limit> limits;
    };
    using R = const SetupRecord&;
    constexpr double kAny = -std::numeric_limits<double>::infinity();
    const NumberBox boxes[] = {
        {3,
         &r.DefaultRating,
         kAny,
         true,
         false,
         {{[](double v, R) { return v < 1400; },
           "The rating adjustment algorithm does not\rsupport a default startrating below 1400", Icon::Exclamation, "",
           Buttons::Ok, true},
          {[](double v, R) { return v < 1500; }, "Very low default startrating, are you sure?", Icon::None, "",
           Buttons::OkCancel, false},
          {[](double v, R) { return v > 1600; },
           "The rating adjustment algorithm does not\rsupport a default startrating over 1600", Icon::Information, "",
           Buttons::Ok, true}}},
        // A factor below 1 would break the win expectancy.
        {4,
         &r.WinExpectancyFactor,
         1,
         true,
         true,
         {{[](double v, R) { return v < 400 || v > 1000; },
           "This is an unusual expectancy factor.\r"
           "The default factor is 400, but may be increased\r"
           "up to 1000 to give players with high ratings\r"
           "against players with low ratings more to gain\r"
           "and less to lose. Do you maintain the number?",
           Icon::Question, "Win expectancy factor", Buttons::YesNo, true}}},
        {5,
         &r.Group1Limit,
         kAny,
         false,
         false,
         {{[](double v, R rec) { return v < rec.DefaultRating; },
           "The upper limit of rating group 1 must not\rbe less than default first rating", Icon::Exclamation,
           kFormulaTitle, Buttons::Ok, true}}},
        {6,
         &r.Group2Limit,
         kAny,
         false,
         false,
         {{[](double v, R rec) { return v < rec.Group1Limit; },
           "The upper limit of rating group 2 must not\rbe less than upper limit of rating group 1", Icon::Exclamation,
           kFormulaTitle, Buttons::Ok, true}}},
        {7,
         &r.AdjustConstant1,
         1,
         false,
         false,
         {{[](double v, R) { return v < 16; }, "This is an unusual low number.\rDo you maintain?", Icon::Exclamation,
           kFormulaTitle, Buttons::OkCancel, true}}},
        // Constants 2 and 3 below 1 are refused like constant 1: the file
        // loader would not keep them either.
        {8,
         &r.AdjustConstant2,
         1,
         false,
         false,
         {{[](double v, R rec) { return v > rec.AdjustConstant1; },
           "Constant 2 must be less than or equal to constant 1", Icon::Exclamation, kFormulaTitle, Buttons::Ok,
           true}}},
        {9,
         &r.AdjustConstant3,
         1,
         false,
         false,
         {{[](double v, R rec) { return v > rec.AdjustConstant2; },
           "Constant 3 must be less than or equal to constant 2", Icon::Exclamation, kFormulaTitle, Buttons::Ok,
           true}}},
    };
    for (const NumberBox& b : boxes) {
        if (!numeric(b.box) || number(b.box) < b.least) return stop(b.box);
        const double v = number(b.box);
        for (const Limit& limit : b.limits) {
            if (!limit.breaks(v, r)) continue;
            if (limit.beep) s.dialogs.Beep();
            const Answer a = s.dialogs.Message(limit.text, limit.buttons, limit.icon, limit.title);
            const bool maintained = limit.buttons == Buttons::YesNo      ? a == Answer::Yes
                                    : limit.buttons == Buttons::OkCancel ? a == Answer::Ok
                                                                         : false;
            if (!maintained) {
                if (b.putBack) form.Text[static_cast<size_t>(b.box)] = std::to_string(*b.field);
                return stop(b.box);
            }
            break;
        }
        *b.field = static_cast<int>(b.truncate ? std::trunc(v) : RoundHalfEven(v));
    }

    // 12.
    if (!ReportWrite(s, SaveSetupFile(s))) return out;
    s.dialogs.Message("The setup values visible successfully saved");
    out.saved = true;
    return out;
}

}  // namespace dorkat
