/*
 * Works out what a win, a draw and a loss would do to two players' ratings, without changing
 * either. RunRatingQuery checks both texts, picks the players, feeds their stored ratings and the
 * setup's expectancy factor to RatingQueryFigures and formats the six results as lines.
 */
#include "ratings/Query.h"

#include <cmath>

#include "store/Text.h"

namespace dorkat {

int QueryConstant(int rating) {
    if (rating < 2100) return 32;
    if (rating < 2400) return 24;
    return 16;
}

namespace {
// Adds 0.5 and rounds down: 7.5 gives 8, -7.5 gives -7.
int Rounded(double v) { return static_cast<int>(std::floor(v + 0.5)); }
}  // namespace

QueryFigures RatingQueryFigures(int rating1, int rating2, int winExpectancyFactor) {
    // With ratings 2400 and 2000 and a factor of 400, e1 is 0.909: the first player gets 1, -7 or
    // -15, the second 29, 13 or -3. The changes need not cancel, as each player has his own
    // constant.
    const double e1 =
        1 / (1 + std::pow(10.0, static_cast<double>(rating2 - rating1) / static_cast<double>(winExpectancyFactor)));
    const double e2 = 1 - e1;
    const double k1 = QueryConstant(rating1);
    const double k2 = QueryConstant(rating2);
    return {Rounded(k1 * (1 - e1)), Rounded(k1 * (0.5 - e1)), Rounded(k1 * (0 - e1)),
            Rounded(k2 * (1 - e2)), Rounded(k2 * (0.5 - e2)), Rounded(k2 * (0 - e2))};
}

std::string QueryLine(int win, int draw, int loss) {
    return RightAlign(win, 3) + RightAlign(draw, 5) + RightAlign(loss, 6);
}

QueryPick PickQueryPlayer(const PlayerTable& players, const std::string& text) {
    if (!IsNumeric(text)) return {};
    const double v = ToNumber(text);
    if (v < 1 || v > players.PlayerCount) return {QueryPick::Kind::OutOfRange, 0};
    return {QueryPick::Kind::Player, static_cast<int>(RoundHalfEven(v))};
}

QueryOutcome RunRatingQuery(const AppState& s, const std::string& text1, const std::string& text2) {
    QueryOutcome out;
    if (!IsNumeric(text1)) return {1, false, {}};
    // Both texts must be numeric before either is looked up, so an out-of-range first id with
    // "abc" as the second refuses box 2 and keeps its text.
    if (!IsNumeric(text2)) return {2, false, {}};
    const QueryPick p1 = PickQueryPlayer(s.Players, text1);
    if (p1.kind != QueryPick::Kind::Player) return {1, true, {}};
    const QueryPick p2 = PickQueryPlayer(s.Players, text2);
    if (p2.kind != QueryPick::Kind::Player) return {2, true, {}};
    const QueryFigures f =
        RatingQueryFigures(s.Players[p1.sysId].Rating, s.Players[p2.sysId].Rating, s.Setup.WinExpectancyFactor);
    out.lines = {QueryLine(f.win1, f.draw1, f.loss1), "", QueryLine(f.win2, f.draw2, f.loss2)};
    return out;
}

}  // namespace dorkat
