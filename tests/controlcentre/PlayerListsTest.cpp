/*
 * Checks the Control Centre's player lists through its form data, without a window. Each test
 * builds a ControlCentre on the state of a Fixture, calls ShowPlayerList with a mode and reads
 * caption, lines and selection back from Form(). Lines and itemData of List1 run in parallel: the
 * row clicked is a position in the list, and itemData turns it into a SysId. Players are added,
 * and deletions counted, before a list is shown.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "controlcentre/ControlCentre.h"
#include "controlcentre/PlayerLists.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Brown and Adams share a rating; Eve has no rating yet; Carl is deleted;
// the five-digit membership number of Frank sorts before the six-digit ones.
void AddPlayers(Fixture& f) {
    // SysIds follow the order of adding, from 1: Brown is 1, Carl 3 and Frank 6. The expected
    // itemData below depends on this order.
    f.AddPlayer("Brown", 1600, "123456");
    f.AddPlayer("Adams", 1600, "234567");
    f.AddPlayer("Carl", 1700, "345678");
    f.AddPlayer("Dora Longname-Whitfield-Smythe", 1850, "D-77");
    f.AddPlayer("Eve", 0, "999999");
    f.AddPlayer("Frank", 1450, "54321");
    f.state.Players[3].PlayerStatus = StatusDeleted;
    f.state.Players.RecountActive();
}

// The bar at the end of each line makes trailing blanks count in the comparison with the data
// file.
std::string Show(ControlCentre& cc, int mode) {
    cc.ShowPlayerList(mode);
    std::string out = cc.Form().Label8.caption + "|\n";
    for (const auto& line : cc.Form().List1.lines) out += line + "|\n";
    return out;
}

}  // namespace

TEST(PlayerLists, LayoutsOrdersAndHeaders) {
    Fixture f;
    AddPlayers(f);
    ControlCentre cc(f.state);
    std::string all;
    // The modes are walked as consecutive numbers, and the data file holds their lists in that
    // same order.
    for (int mode = ListBySysId; mode <= ListByRanking; ++mode) {
        all += Show(cc, mode);
        EXPECT_EQ(cc.ListMode, mode);
        EXPECT_TRUE(cc.Form().List1.visible && cc.Form().Label8.visible);
        EXPECT_FALSE(cc.Form().Label7.visible);
        // Only the SysId list opens without a selected line.
        EXPECT_EQ(cc.Form().List1.selected, mode == ListBySysId ? -1 : 0);
        EXPECT_EQ(cc.Form().List1.width, 5415);
        EXPECT_EQ(cc.Form().List1.height, 4545);
    }
    EXPECT_EQ(all, ReadTestData("controlcentre_player_lists.txt"));
    EXPECT_EQ(cc.Form().focus, CcFocus::List1) << "the ranking list takes the focus";
}

TEST(PlayerLists, EachLineCarriesItsSysId) {
    Fixture f;
    AddPlayers(f);
    ControlCentre cc(f.state);
    cc.ShowPlayerList(ListByRanking);
    // Dora leads with 1850. Brown and Adams tie at 1600 and stand by SysId, not by name. Carl (3)
    // is deleted and Eve (5) has no rating, so neither is ranked.
    EXPECT_EQ(cc.Form().List1.itemData, (std::vector<int>{4, 1, 2, 6}));
    cc.ShowPlayerList(ListByMembership);
    EXPECT_EQ(cc.Form().List1.itemData, (std::vector<int>{4, 6, 1, 2, 5}));
}

TEST(PlayerLists, RankingUsesTheCacheAsItStands) {
    Fixture f;
    AddPlayers(f);
    f.state.RankingCache.Assign({" 1999 Old cache line            2"});
    ControlCentre cc(f.state);
    cc.ShowPlayerList(ListByRanking);
    // The cached line is shown unchanged behind its rank, although Adams, player 2, is rated 1600
    // by now; the SysId is the 2 that ends the line.
    EXPECT_EQ(cc.Form().List1.lines, (std::vector<std::string>{"   1  1999 Old cache line            2"}));
    EXPECT_EQ(cc.Form().List1.itemData, (std::vector<int>{2}));
}

TEST(PlayerLists, WithoutPlayers) {
    Fixture f;
    ControlCentre cc(f.state);
    cc.ShowPlayerList(ListBySysId);
    EXPECT_TRUE(cc.Form().List1.visible);
    EXPECT_TRUE(cc.Form().List1.lines.empty());
    EXPECT_EQ(cc.Form().Label8.caption, "  Id Name                    Rate   MbShip");
    for (int mode : {ListByMembership, ListByName, ListByRanking}) {
        f.dialogs.shown.clear();
        cc.ShowPlayerList(mode);
        EXPECT_EQ(f.dialogs.Texts(), std::vector<std::string>{"No players enrolled yet"});
        // A refused mode leaves ListMode at the list shown before.
        EXPECT_EQ(cc.ListMode, ListBySysId);
    }
}

TEST(PlayerLists, RightButtonTransferInKeyboardMode) {
    Fixture f;
    for (int i = 1; i <= 18; ++i) f.AddPlayer("Player " + std::to_string(i));
    f.state.Players[3].PlayerStatus = StatusDeleted;
    f.state.Players[17].PlayerStatus = StatusDeleted;
    f.state.Players.RecountActive();
    ControlCentre cc(f.state);
    cc.Option_Click(CcOption::AddResultsKeyboard);

    cc.ShowPlayerList(ListBySysId);
    // 18 players less the deleted 3 and 17. Rows and SysIds therefore drift apart, which is why
    // rowOf searches itemData.
    ASSERT_EQ(cc.Form().List1.Count(), 16);
    auto rowOf = [&](int sysId) {
        for (int r = 0; r < cc.Form().List1.Count(); ++r)
            if (cc.Form().List1.itemData[r] == sysId) return r;
        return -1;
    };
    EXPECT_EQ(cc.Form().List1.lines[rowOf(18)].substr(0, 4), "  18");

    cc.List1_Click(rowOf(18));
    cc.List1_RightClick();
    EXPECT_EQ(cc.Form().Text4.text, "18");
    EXPECT_EQ(cc.Form().Label10.caption, "Player 18");
    EXPECT_EQ(cc.Form().focus, CcFocus::List1);
    EXPECT_FALSE(cc.Form().Pic1);

    cc.ShowPlayerList(ListByRanking);  // another list: its own columns
    cc.List1_Click(rowOf(5));
    cc.List1_RightClick();
    EXPECT_EQ(cc.Form().Text5.text, "5");
    EXPECT_EQ(cc.Form().Label11.caption, "Player 5");
    EXPECT_TRUE(cc.Form().Pic1);

    // Both fields are full by now, so a third transfer starts a new pair: it fills Text4 and
    // empties Text5.
    cc.ShowPlayerList(ListByName);
    cc.List1_Click(rowOf(7));
    cc.List1_RightClick();
    EXPECT_EQ(cc.Form().Text4.text, "7");
    EXPECT_EQ(cc.Form().Text5.text, "");
    EXPECT_EQ(cc.Form().Label10.caption, "Player 7");
    EXPECT_EQ(cc.Form().Label11.caption, "");
    EXPECT_FALSE(cc.Form().Pic1);

    // Only in keyboard mode.
    cc.Option_Click(CcOption::FileOverview);
    cc.ShowPlayerList(ListBySysId);
    cc.List1_Click(0);
    cc.List1_RightClick();
    // Row 0 holds player 1, so a transfer here would have replaced the 7.
    EXPECT_EQ(cc.Form().Text4.text, "7");
}
