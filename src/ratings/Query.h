#pragma once
#include <string>
#include <vector>

#include "store/AppState.h"

namespace dorkat {

inline constexpr const char* QueryLabel1Text =
    "Use this query form to show the rating adjustments for two players playing against each other to-day";

// The query's own constants, whatever the setup holds: 32 below 2100, 24
// from 2100 to 2399, 16 from 2400.
int QueryConstant(int rating);

// Rating changes after a win, a draw and a loss, in whole points.
struct QueryFigures {
    int win1, draw1, loss1;
    int win2, draw2, loss2;
};
QueryFigures RatingQueryFigures(int rating1, int rating2, int winExpectancyFactor);
// Win right-aligned in 3, draw in 5, loss in 6.
std::string QueryLine(int win, int draw, int loss);

// What a change of a Sys Id box does to its name box.
struct QueryPick {
    enum class Kind { Player, OutOfRange, NotNumber };
    Kind kind = Kind::NotNumber;
    int sysId = 0;
};
QueryPick PickQueryPlayer(const PlayerTable& players, const std::string& text);

// The Calculate button.
struct QueryOutcome {
    // 0 when the figures were computed; otherwise the box (1 or 2) that
    // refused: its name box is emptied, and its id box too when clearId.
    int refused = 0;
    bool clearId = false;
    std::vector<std::string> lines;  // Pic1: first player, empty line, second player
};
QueryOutcome RunRatingQuery(const AppState& s, const std::string& text1, const std::string& text2);

}  // namespace dorkat
