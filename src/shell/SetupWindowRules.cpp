#include "shell/SetupWindowRules.h"

#include <cmath>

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
        "Player" + y + ".kvl will be renamed Player.kvl\r"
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
        s.dialogs.Message("The old file of players, " + oldFile + ", cannot be read.\r"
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
        s.dialogs.Message("The rating year has been changed back, but " + oldFile + "\rcould not be deleted:\r" +
                              removed.error,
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
        s.dialogs.Message("The ranking system supports current and last\rcalendar year only.\r"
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

    // 5.
    if (!numeric(3)) return stop(3);
    const double rating = number(3);
    if (rating < 1400) {
        s.dialogs.Beep();
        s.dialogs.Message("The rating adjustment algorithm does not\rsupport a default startrating below 1400",
                          Buttons::Ok, Icon::Exclamation);
        form.Text[3] = std::to_string(r.DefaultRating);
        return stop(3);
    }
    if (rating < 1500) {
        if (s.dialogs.Message("Very low default startrating, are you sure?", Buttons::OkCancel) != Answer::Ok) {
            form.Text[3] = std::to_string(r.DefaultRating);
            return stop(3);
        }
    } else if (rating > 1600) {
        s.dialogs.Beep();
        s.dialogs.Message("The rating adjustment algorithm does not\rsupport a default startrating over 1600",
                          Buttons::Ok, Icon::Information);
        form.Text[3] = std::to_string(r.DefaultRating);
        return stop(3);
    }
    r.DefaultRating = static_cast<int>(RoundHalfEven(rating));

    // 6. A factor below 1 would break the win expectancy; it is refused
    // like a text that is not a number.
    if (!numeric(4)) return stop(4);
    const double factor = number(4);
    if (std::trunc(factor) < 1) return stop(4);
    if (factor < 400 || factor > 1000) {
        s.dialogs.Beep();
        const Answer a = s.dialogs.Message(
            "This is an unusual expectancy factor.\r"
            "The default factor is 400, but may be increased\r"
            "up to 1000 to give players with high ratings\r"
            "against players with low ratings more to gain\r"
            "and less to lose. Do you maintain the number?",
            Buttons::YesNo, Icon::Question, "Win expectancy factor");
        if (a != Answer::Yes) {
            form.Text[4] = std::to_string(r.WinExpectancyFactor);
            return stop(4);
        }
    }
    r.WinExpectancyFactor = static_cast<int>(std::trunc(factor));

    // 7 - 11. The group limits and the constants, each checked against the
    // field before it.
    struct FormulaBox {
        int box;
        int* field;
        double least;          // a smaller value is refused silently (0: none)
        const int* notBelow;   // refused with the text when below this field
        const int* notAbove;   // refused with the text when above this field
        const char* text;
        double unusualBelow;   // asks whether to keep a value below this (0: never)
    };
    const FormulaBox boxes[] = {
        {5, &r.Group1Limit, 0, &r.DefaultRating, nullptr,
         "The upper limit of rating group 1 must not\rbe less than default first rating", 0},
        {6, &r.Group2Limit, 0, &r.Group1Limit, nullptr,
         "The upper limit of rating group 2 must not\rbe less than upper limit of rating group 1", 0},
        {7, &r.AdjustConstant1, 1, nullptr, nullptr, nullptr, 16},
        // Constants 2 and 3 below 1 are refused like constant 1: the file
        // loader would not keep them either.
        {8, &r.AdjustConstant2, 1, nullptr, &r.AdjustConstant1, "Constant 2 must be less than or equal to constant 1",
         0},
        {9, &r.AdjustConstant3, 1, nullptr, &r.AdjustConstant2, "Constant 3 must be less than or equal to constant 2",
         0},
    };
    for (const FormulaBox& b : boxes) {
        if (!numeric(b.box) || (b.least != 0 && number(b.box) < b.least)) return stop(b.box);
        const double v = number(b.box);
        if ((b.notBelow && v < *b.notBelow) || (b.notAbove && v > *b.notAbove)) {
            s.dialogs.Beep();
            s.dialogs.Message(b.text, Buttons::Ok, Icon::Exclamation, kFormulaTitle);
            return stop(b.box);
        }
        if (v < b.unusualBelow) {
            s.dialogs.Beep();
            if (s.dialogs.Message("This is an unusual low number.\rDo you maintain?", Buttons::OkCancel,
                                  Icon::Exclamation, kFormulaTitle) != Answer::Ok)
                return stop(b.box);
        }
        *b.field = static_cast<int>(RoundHalfEven(v));
    }

    // 12.
    if (!ReportWrite(s, SaveSetupFile(s))) return out;
    s.dialogs.Message("The setup values visible successfully saved");
    out.saved = true;
    return out;
}

}  // namespace dorkat
