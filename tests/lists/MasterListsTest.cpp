/*
 * Checks the three master lists, by system id, membership number and name, in their window and
 * printed forms, and the text helpers used for printing. SmallTable fills the player table with
 * rows that the orders treat differently, and the view tests compare whole lines, so a column that
 * shifts by one blank fails. PrintList sends its output to the fixture's recording printer, whose
 * pages are compared with a stored text, while page breaks are tested on MasterListPages directly.
 */
#include <gtest/gtest.h>

#include "lists/MasterLists.h"
#include "lists/PrintList.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
// Five players in use and a void slot: two with the same name in other
// cases, a text membership number, a deleted player.
void SmallTable(Fixture& f) {
    // An eight-character number fills its column, so rate and number touch in the lists:
    // 165012345678 is 1650 followed by 12345678.
    f.AddPlayer("Zoe Adams", 1650, "12345678");
    f.AddPlayer("anna berg", 1580);
    f.AddPlayer("Bo Carlsen", 1720, "A1234");
    f.AddPlayer("Dan Dahl", 1500, "777777");
    f.AddPlayer("", 0);
    f.AddPlayer("Anna Berg", 1600, "5000");
    auto& t = f.state.Players;
    for (auto [id, info] : {std::pair{1, "Club A"}, {3, "Ninechars"}, {6, "x"}}) t[id].Info = std::string(info);
    t[4].PlayerStatus = StatusDeleted;
    t[5].PlayerStatus = StatusVoid;
    // The statuses above were set directly on the rows, so the table's count of active players is
    // brought up to date here.
    t.RecountActive();
}
}  // namespace

TEST(MasterLists, ViewsShowEveryOrderWithItsWindowSettings) {
    Fixture f;
    SmallTable(f);
    const auto bySysId = MasterListView(f.state.Players, MasterOrder::BySysId);
    // This order keeps the deleted player and shows the void slot as a bare id, so row n is still
    // player n. The other two orders leave both out.
    EXPECT_EQ(bySysId.lines, (std::vector<std::string>{
                                 "   1 Zoe Adams               165012345678",
                                 "   2 anna berg               1580  999999",
                                 "   3 Bo Carlsen              1720   A1234",
                                 "   4 Dan Dahl                1500  777777",
                                 "   5 Void",
                                 "   6 Anna Berg               1600    5000",
                             }));
    EXPECT_EQ(bySysId.caption, "Master List by Sys Id");
    EXPECT_EQ(bySysId.heading, "  Id Name                    Rate  MbShip");
    EXPECT_FALSE(bySysId.selectFirst);
    EXPECT_EQ(bySysId.windowWidth, 5785);
    EXPECT_EQ(bySysId.listWidth, 5415);

    const auto byMembership = MasterListView(f.state.Players, MasterOrder::ByMembership);
    // The order is that of the numbers as text, right-aligned in eight places, where a blank sorts
    // before digits and letters. So 5000 comes before A1234, and 999999 before 12345678.
    EXPECT_EQ(byMembership.lines, (std::vector<std::string>{
                                      "    5000    6 Anna Berg               1600",
                                      "   A1234    3 Bo Carlsen              1720",
                                      "  999999    2 anna berg               1580",
                                      "12345678    1 Zoe Adams               1650",
                                  }));
    EXPECT_EQ(byMembership.caption, "Master List by MbShip No");
    EXPECT_EQ(byMembership.heading, "  MbShip   Id Name                    Rate");
    EXPECT_TRUE(byMembership.selectFirst);

    const auto byName = MasterListView(f.state.Players, MasterOrder::ByName);
    // Case is ignored, so the two Annas are equal and the lower id, 2, goes first. A
    // case-sensitive comparison would put Anna Berg ahead, because capitals precede small letters
    // in ASCII.
    EXPECT_EQ(byName.lines, (std::vector<std::string>{
                                "anna berg                  2 1580  999999           ",
                                "Anna Berg                  6 1600    5000 x         ",
                                "Bo Carlsen                 3 1720   A1234 Ninechars ",
                                "Zoe Adams                  1 165012345678 Club A    ",
                            }));
    EXPECT_EQ(byName.caption, "Master List by Name");
    EXPECT_EQ(byName.heading, " Name                     Id Rate  MbShip  Info");
    EXPECT_EQ(byName.windowWidth, 7100);
    EXPECT_EQ(byName.listWidth, 6700);
}

TEST(MasterLists, PrintsMatchTheirLayouts) {
    Fixture f(Date{2026, 3, 16});
    SmallTable(f);
    std::string all;
    for (int mode : {2, 3, 4}) {
        f.printer.pages.clear();
        PrintList(f.state, mode);
        EXPECT_EQ(f.printer.fontOffered, "Courier");
        EXPECT_EQ(f.printer.sizeOffered, 10);
        EXPECT_TRUE(f.printer.ended);
        all += ShowPages(f.printer.pages);
    }
    EXPECT_TRUE(MatchesTestData(all, "master-lists.txt"));
}

TEST(MasterLists, FiftyOneLinesFillOnePage) {
    // The two counts lie on either side of the page limit: five heading lines and 51 players make
    // a full page of 56 lines, and player 52 opens a second page with its own five heading lines.
    for (int players : {51, 52}) {
        Fixture f;
        for (int i = 1; i <= players; ++i) f.AddPlayer("Player " + std::to_string(i));
        for (auto order : {MasterOrder::BySysId, MasterOrder::ByMembership, MasterOrder::ByName}) {
            const PrintPages pages = MasterListPages(f.state, order);
            ASSERT_EQ(pages.size(), players == 51 ? 1u : 2u);
            EXPECT_EQ(pages[0].size(), 5u + 51u);
            if (players == 52) {
                EXPECT_EQ(pages[1].size(), 5u + 1u);
                EXPECT_EQ(pages[1][1],
                          "Dorkat Ranking System 1.22" +
                              std::string(order == MasterOrder::BySysId  ? "   Master List by Sys-Id "
                                          : order == MasterOrder::ByName ? "  Master List by Name       "
                                                                         : "  Master List by MbShip No.  ") +
                              "2026-12-16     Page 2");
            }
        }
    }
}

TEST(Printing, CancelledFontOrPrinterDialogPrintsNothing) {
    for (int cancel : {0, 1}) {
        Fixture f;
        SmallTable(f);
        (cancel == 0 ? f.printer.fontAnswer : f.printer.printerAnswer) = false;
        PrintList(f.state, 2);
        EXPECT_TRUE(f.printer.pages.empty());
        EXPECT_FALSE(f.printer.ended);
    }
}

TEST(Printing, PagesAsTextPutAFormFeedBetweenPages) {
    // Lines end in CR LF, an empty line included. The form feed stands only between pages, so none
    // follows the last one.
    EXPECT_EQ(PagesAsText({{"a", ""}, {"b"}}), "a\r\n\r\n\fb\r\n");
    EXPECT_EQ(CentringBlanks("The Best Ranking List", 74), std::string(26, ' ')) << "53 / 2 = 26.5 -> 26";
    EXPECT_EQ(CentringBlanks("Club List", 74), std::string(32, ' ')) << "65 / 2 = 32.5 -> 32";
    EXPECT_EQ(CentringBlanks("Clubs List", 74), std::string(32, ' '));
    // A text wider than the line would need (74 - 80) / 2 = -3 blanks; the result is then empty.
    EXPECT_EQ(CentringBlanks(std::string(80, 'x'), 74), "");
}
