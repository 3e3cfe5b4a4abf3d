/*
 * Checks how an id field is matched to a player and how the result lines of a month are stored and
 * ordered. The identifier works on the player table and is handed to the month lines, which use it
 * to turn both ids of a line into Sys Ids.
 */
#include <gtest/gtest.h>

#include "ratings/IdLookup.h"
#include "ratings/MonthLines.h"

using namespace dorkat;

namespace {

// Three players: Sys Ids 1-3, membership numbers as number, text and none.
PlayerTable Players() {
    PlayerTable t;
    t.PlayerCount = 3;
    t[1].MembershipNo = TextOrNumber::Number(12345);
    t[2].MembershipNo = TextOrNumber::Text("AB-777");
    t[3].MembershipNo = TextOrNumber::Number(999999);
    return t;
}

}  // namespace

TEST(IdLookup, WhichPlayerAnIdDenotes) {
    const PlayerTable t = Players();
    const Identifier ids(t);
    // 999999 names nobody although player 3 carries it as his membership number, and 012345 does
    // not match the number 12345.
    const std::pair<const char*, int> cases[] = {
        {"       2", 2}, {"3", 3},      {"3.0", 3}, {"12345", 1}, {"   12345", 1}, {"012345", 0}, {"ab-777", 2},
        {"AB-777", 2},   {"999999", 0}, {"4", 0},   {"0", 0},     {"abcd", 0},     {"", 0},       {"54321", 0},
    };
    for (const auto& [field, id] : cases) EXPECT_EQ(ids.Identify(field), id) << '"' << field << '"';
}

TEST(MonthLines, FactsOfEachLineAndTheMonthOrder) {
    const PlayerTable t = Players();
    const Identifier ids(t);
    MonthLines lines(ids);
    // Lines stay in the order of entry; SortOrder returns their indices, so 3 and 1 of day 03
    // precede 2 and 0 of day 15.
    lines.Add("15", "2", "1", " ");
    lines.Add("03", "12345", "3", "x");
    lines.Add("15", "1", "2", "X");
    lines.Add("03", "1", "nobody1", " ");
    ASSERT_EQ(lines.Count(), 4u);
    EXPECT_EQ(lines[0].p1, 2);
    EXPECT_EQ(lines[0].p2, 1);
    EXPECT_FALSE(lines[0].draw);
    EXPECT_TRUE(lines[1].draw) << "x in any case";
    EXPECT_EQ(lines[1].p1, 1);
    EXPECT_EQ(lines[3].p2, 0);
    EXPECT_LT(lines[1].day, lines[0].day);
    // Day first, then the ids as right-aligned text: "03       1 nobody1" before
    // "03   12345       3".
    EXPECT_EQ(lines.SortOrder(), (std::vector<std::uint32_t>{3, 1, 2, 0}));
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0u);
}
