/*
 * Checks how a small tournament gets its groups and its match program. The match program is tested
 * on plain numbers: pairings for one group size, counts for a set of groups, then a filled table.
 * The grouping tests drive a LocalWindow as a user would: players go into the Fixture, Form_Load
 * lists them, List9_Click selects them and ltmnu_groups_Click deals them into Form().Groups. The
 * Fixture supplies dialog answers and random draws, so these are queued before the click that uses
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "smalltournament/Grouping.h"
#include "smalltournament/LocalWindow.h"
#include "smalltournament/MatchProgram.h"
#include "smalltournament/SmallTournament.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// "P01": a letter and a number, two digits at least.
std::string Named(char letter, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%02d", letter, n);
    return buf;
}

// Selects every player of the list, in list order.
void SelectAll(LocalWindow& w) {
    // The index loop counts on a selected line keeping its place in List9. If the list closed up
    // after a click, i would step over every second player.
    for (int i = 0; i < static_cast<int>(w.Form().List9.size()); ++i) w.List9_Click(i);
}

std::vector<std::string> GroupNames(const LocalWindow& w, int g) {
    std::vector<std::string> out;
    const auto& list = w.Form().Groups[static_cast<size_t>(g)];
    for (size_t i = 1; i < list.size(); ++i) out.push_back(list[i].text);
    return out;
}

}  // namespace

TEST(MatchProgram, EveryPairOfAGroupMeetsOnceOverItsRounds) {
    for (int size : {4, 5, 6}) {
        std::set<std::pair<int, int>> met;
        int matches = 0;
        // A group of four is done after three rounds but is asked for five; the rounds beyond must
        // add no pair, or the count goes over 6.
        for (int r = 1; r <= 5; ++r) {
            const std::string s = PairingString(size, r);
            std::set<char> seen(s.begin(), s.end());
            EXPECT_EQ(seen.size(), s.size()) << "nobody plays twice in one round";
            // Two characters make one match, each the digit of a player within the group. The
            // lower one goes first, so that 1-2 and 2-1 count as the same pair.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                met.insert({std::min(s[i], s[i + 1]) - '0', std::max(s[i], s[i + 1]) - '0'});
                ++matches;
            }
        }
        EXPECT_EQ(matches, MatchesFor(size));
        // Both counts are needed: with 10 matches and 10 different pairs in a group of five, no
        // pair met twice and none was left out.
        EXPECT_EQ(static_cast<int>(met.size()), size * (size - 1) / 2) << size;
    }
}

TEST(MatchProgram, SizesOfTheProgram) {
    // The largest group sets the rounds, while tables and matches add up over the groups: 6, 6 and
    // 5 players need 3 + 3 + 2 = 8 tables and 15 + 15 + 10 = 40 matches.
    struct Case {
        std::vector<int> groups;
        int rounds, tables, matches;
    } cases[] = {{{4, 4}, 3, 4, 12}, {{5, 4}, 5, 4, 16}, {{6, 6, 6, 6, 6, 6, 6, 6}, 5, 24, 120}, {{6, 6, 5}, 5, 8, 40}};
    for (const Case& c : cases) {
        std::array<int, MaxGroups + 1> sizes{};
        // Groups count from 1, so entry 0 stays zero.
        for (size_t g = 0; g < c.groups.size(); ++g) sizes[g + 1] = c.groups[g];
        const MatchProgramSize s = MatchProgramSizeFor(sizes);
        EXPECT_EQ(s.RoundCount, c.rounds);
        EXPECT_EQ(s.TableCount, c.tables);
        EXPECT_EQ(s.Matches, c.matches);
    }
}

TEST(MatchProgram, GroupsOfFiveAndFourNumberTheTablesThroughTheGroups) {
    SmallTournament t;
    t.Header.RoundCount = 5;
    t.Header.TableCount = 4;
    Groups groups;
    groups[1] = {11, 12, 13, 14, 15};
    groups[2] = {21, 22, 23, 24};
    MakeMatchTable(t, groups);
    EXPECT_EQ(t.Cell(1, 1), (MatchCell{11, 12, 0, 0}));
    EXPECT_EQ(t.Cell(1, 2), (MatchCell{13, 14, 0, 0}));
    EXPECT_EQ(t.Cell(1, 3), (MatchCell{21, 22, 0, 0}));
    EXPECT_EQ(t.Cell(1, 4), (MatchCell{23, 24, 0, 0}));
    EXPECT_EQ(t.Cell(4, 1), (MatchCell{11, 14, 0, 0}));
    EXPECT_EQ(t.Cell(4, 2), (MatchCell{13, 15, 0, 0}));
    // The group of four has finished after round 3. Its tables 3 and 4 then stay empty and are not
    // handed to the group of five.
    EXPECT_EQ(t.Cell(4, 3), MatchCell{});
    EXPECT_EQ(t.Cell(4, 4), MatchCell{});
    EXPECT_EQ(t.Cell(5, 1), (MatchCell{12, 13, 0, 0}));
}

TEST(Grouping, BoundsAndTheAnswerToHowManyGroups) {
    // A group holds four to six players and there are at most eight groups. 20 players need at
    // least 4 groups (20 / 6, rounded up) and allow 20 / 4 = 5; 40 players would allow 10 but stop
    // at 8.
    struct Bounds {
        int n, fewest, most;
    } bounds[] = {{8, 2, 2}, {12, 2, 3}, {13, 3, 3}, {20, 4, 5}, {40, 7, 8}, {48, 8, 8}};
    for (const Bounds& b : bounds) {
        EXPECT_EQ(GroupBoundsFor(b.n).fewest, b.fewest) << b.n;
        EXPECT_EQ(GroupBoundsFor(b.n).most, b.most) << b.n;
    }
    const GroupBounds twenty = GroupBoundsFor(20);
    EXPECT_EQ(CheckGroupAnswer("3", 20, twenty).message, "Too few groups. Must be minimum 4");
    EXPECT_EQ(CheckGroupAnswer("6", 20, twenty).message, "Too many groups. Must be maximum 5");
    // Nine is beyond the eight groups there can be, so it only beeps, as a text does. A fraction
    // is rounded before it is checked: 4.6 counts as 5.
    EXPECT_TRUE(CheckGroupAnswer("9", 20, twenty).beepOnly);
    EXPECT_TRUE(CheckGroupAnswer("x", 20, twenty).beepOnly);
    EXPECT_EQ(CheckGroupAnswer("4", 20, twenty).groups, 4);
    EXPECT_EQ(CheckGroupAnswer("4.6", 20, twenty).groups, 5);
}

TEST(Grouping, ByRatingDealsTheSeedsThenBackwards) {
    Fixture f;
    // P01 is the best rated, P10 the lowest.
    for (int i = 1; i <= 10; ++i) f.AddPlayer(Named('P', i), 2100 - i * 10);
    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    SelectAll(w);
    // P01 and P02 head groups 1 and 2. After that each pass runs from the last group back to the
    // first: P03 to 2, P04 to 1, P05 to 2, P06 to 1.
    w.ltmnu_groups_Click();
    EXPECT_EQ(GroupNames(w, 1), (std::vector<std::string>{"P01", "P04", "P06", "P08", "P10"}));
    EXPECT_EQ(GroupNames(w, 2), (std::vector<std::string>{"P02", "P03", "P05", "P07", "P09"}));
    EXPECT_EQ(w.Form().Groups[1][0].text, "Group 1");
    EXPECT_EQ(w.Form().Groups[2][1].data, 2);
}

TEST(Grouping, ThirteenByRatingPutTheExtraPlayerInTheLastGroupAndEqualRatingsFollowTheName) {
    Fixture f;
    for (int i = 1; i <= 12; ++i) f.AddPlayer(Named('Q', i), 2000 - i * 10);
    // Same rating as Q12: Abel's name comes first, so he counts as lower rated.
    f.AddPlayer("Abel", 1880);
    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    SelectAll(w);
    w.ltmnu_groups_Click();
    EXPECT_TRUE(f.dialogs.events.empty()) << "13 players: 3 groups without a question";
    // The seeds take three players and three backward passes take nine, so the 13th starts a new
    // pass at group 3.
    EXPECT_EQ(GroupNames(w, 1).size(), 4u);
    EXPECT_EQ(GroupNames(w, 2).size(), 4u);
    EXPECT_EQ(GroupNames(w, 3).size(), 5u);
    EXPECT_EQ(GroupNames(w, 3).back(), "Abel");
    EXPECT_EQ(GroupNames(w, 1).back(), "Q12");
}

TEST(Grouping, RandomlyDealsTheDrawsInTurnAndDrawsAgainOnATakenLine) {
    Fixture f;
    for (int i = 1; i <= 9; ++i) f.AddPlayer(Named('R', i), 1600);
    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    SelectAll(w);
    w.Form().Check1 = true;
    // Lines 9, 9 again (drawn again), 1, 2, ... 8.
    f.random.draws = {0.95, 0.99, 0.0, 0.12, 0.23, 0.34, 0.45, 0.56, 0.67, 0.78};
    w.ltmnu_groups_Click();
    // Nine players: two groups, the first the larger.
    EXPECT_EQ(GroupNames(w, 1), (std::vector<std::string>{"R09", "R02", "R04", "R06", "R08"}));
    EXPECT_EQ(GroupNames(w, 2), (std::vector<std::string>{"R01", "R03", "R05", "R07"}));
}

TEST(Grouping, SelectionLimitsAndTheGroupQuestion) {
    Fixture f;
    for (int i = 1; i <= 50; ++i) f.AddPlayer(Named('S', 100 + i), 1600);
    f.state.Players[50].PlayerStatus = StatusDeleted;
    // The status was set directly on the record, so the count of active players is brought up to
    // date here.
    f.state.Players.RecountActive();
    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    EXPECT_EQ(w.Form().List9.size(), 49u) << "a deleted player is not offered";
    EXPECT_EQ(w.Form().List9[0].text, "S101                        1600");
    SelectAll(w);
    EXPECT_EQ(w.Form().Text1, "48");
    EXPECT_EQ(f.dialogs.beeps, 1) << "the 49th is refused";
    EXPECT_EQ(w.Form().List11[0].text, "S101                        1600      0");
    // Removing one gives the line back, with its index columns; selecting it
    // again adds them once more, and removing it still finds its line.
    w.List11_Click(0);
    EXPECT_EQ(w.Form().List9[0].text, "S101                        1600      0");
    w.List9_Click(0);
    EXPECT_EQ(w.Form().List11[0].text, "S101                        1600      0      0");
    w.List11_Click(0);
    EXPECT_EQ(w.Form().List9[0].text, "S101                        1600      0      0");
    w.List9_Click(0);
    EXPECT_EQ(w.Form().List11.size(), 48u);
    w.ltmnu_groups_Click();
    // Seven lines are the heading and six players.
    EXPECT_EQ(w.Form().Groups[8].size(), 7u) << "48 players: 8 groups of 6 without a question";
    EXPECT_EQ(w.Form().List9Height, LocalForm::List9GroupsHeight);

    // 20 players: asked, refused twice, then 4.
    w.ltmnu_new_Click();
    for (int i = 0; i < 20; ++i) w.List9_Click(i);
    f.dialogs.inputs = {"3", "6", "4"};
    // Emptied so that index 0 below is the first dialog of this question and not an earlier one.
    f.dialogs.shown.clear();
    f.dialogs.events.clear();
    w.ltmnu_groups_Click();
    ASSERT_EQ(f.dialogs.shown.size(), 2u);
    EXPECT_EQ(f.dialogs.shown[0].text, "Too few groups. Must be minimum 4");
    EXPECT_EQ(f.dialogs.shown[1].text, "Too many groups. Must be maximum 5");
    EXPECT_EQ(f.dialogs.events[0], "input: 20 players selected\r\rHow many groups (4 - 5)");
    EXPECT_EQ(w.Form().Groups[4].size(), 6u);
    EXPECT_TRUE(w.Form().Groups[5].empty());
}

TEST(Grouping, TooFewPlayers) {
    Fixture f;
    for (int i = 1; i <= 7; ++i) f.AddPlayer(Named('T', i), 1600);
    LocalWindow w(f.state, nullptr);
    w.Form_Load();
    SelectAll(w);
    w.ltmnu_groups_Click();
    // The smallest tournament is two groups of four, so seven players get no groups.
    EXPECT_EQ(f.dialogs.LastText(), "Too few players (minimum 8)");
    EXPECT_TRUE(w.Form().Groups[1].empty());
}
