/*
 * Checks the rating history, from the choice of its last month through the grid in the window to
 * the printed pages, and the texts copied to the clipboard. Today's date and the rating year
 * decide how many months are shown, and the number of months decides which paper orientation a
 * print needs. HistoryTable supplies rows with distinct monthly values, while ManyPlayers only
 * supplies enough rows to fill pages.
 */
#include <gtest/gtest.h>

#include "lists/ClipboardText.h"
#include "lists/RatingHistory.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {
// Four players: a deleted one, a void slot, and months with and without values.
void HistoryTable(Fixture& f) {
    const int a = f.AddPlayer("Zoe Adams", 1650);
    const int b = f.AddPlayer("Dan Dahl", 1500);
    const int c = f.AddPlayer("bo carlsen", 1720);
    f.AddPlayer("", 0);
    auto& t = f.state.Players;
    t[b].PlayerStatus = StatusDeleted;
    t[4].PlayerStatus = StatusVoid;
    t.RecountActive();
    t[a].PrimoRating = 1600;
    t[c].PrimoRating = 1700;
    auto& st = f.state.Stats;
    for (int m = 1; m <= 12; ++m) {
        // Month m is stored at index m + 1, so January is at 2. Zoe Adams gets 1610 to 1720, and
        // bo carlsen gets 1699 down to 1688 with a 0 in February.
        st.At(m + 1, a) = 1600 + 10 * m;
        st.At(m + 1, c) = m == 2 ? 0 : 1700 - m;
    }
}

void ManyPlayers(Fixture& f, int n) {
    for (int i = 1; i <= n; ++i) f.AddPlayer("Player " + std::to_string(i));
}
}  // namespace

// Only a year later than the rating year gives 12. In the same year or an earlier one the month of
// today counts, so November 2025 gives 11 for the rating year 2026.
TEST(RatingHistory, LastMonthIsThisMonthUntilTheRatingYearHasEnded) {
    EXPECT_EQ(HistoryLastMonth(Date{2026, 3, 16}, 2026), 3);
    EXPECT_EQ(HistoryLastMonth(Date{2027, 2, 1}, 2026), 12);
    EXPECT_EQ(HistoryLastMonth(Date{2025, 11, 1}, 2026), 11);
}

TEST(RatingHistory, GridShowsActivePlayersUpToTheLastMonth) {
    Fixture f(Date{2026, 3, 16});
    HistoryTable(f);
    const HistoryGrid bySysId = BuildHistoryGrid(f.state, HistoryOrder::BySysId);
    EXPECT_EQ(bySysId.caption, "Rating History by Sys Id");
    // Id, name and start rating come before the twelve months, so month m is in column m + 2:
    // January in 3, December in 14.
    ASSERT_EQ(bySysId.headers.size(), 15u);
    EXPECT_EQ(bySysId.headers[3], "Jan");
    EXPECT_EQ(bySysId.headers[14], "Dec");
    EXPECT_EQ(bySysId.sysIds, (std::vector<int>{1, 3}));
    using Row = std::vector<std::string>;
    EXPECT_EQ(bySysId.rows[0],
              (Row{"1", "Zoe Adams", "1600", "1610", "1620", "1630", "", "", "", "", "", "", "", "", ""}));
    // A stored 0 within the shown months appears as 0, while the months after March are blank
    // although the table holds values for them.
    EXPECT_EQ(bySysId.rows[1],
              (Row{"3", "bo carlsen", "1700", "1699", "0", "1697", "", "", "", "", "", "", "", "", ""}));
    const HistoryGrid byName = BuildHistoryGrid(f.state, HistoryOrder::ByName);
    EXPECT_EQ(byName.caption, "Rating History by Name");
    // Case is ignored here too; by plain character codes the capital Z would come before the small
    // b.
    EXPECT_EQ(byName.sysIds, (std::vector<int>{3, 1}));

    f.clock.today = Date{2027, 1, 5};
    EXPECT_EQ(BuildHistoryGrid(f.state, HistoryOrder::BySysId).rows[0][14], "1720")
        << "a year that has ended shows whole";
}

TEST(RatingHistory, PrintMatchesItsLayoutInBothOrientations) {
    Fixture f(Date{2026, 3, 16});
    HistoryTable(f);
    f.state.Setup.ListName = "Club List";
    std::string all = ShowPages(HistoryPages(f.state, HistoryOrder::ByName, Orientation::Portrait, 3));
    all += ShowPages(HistoryPages(f.state, HistoryOrder::BySysId, Orientation::Landscape, 9));
    EXPECT_TRUE(MatchesTestData(all, "rating-history.txt"));
}

TEST(RatingHistory, FirstPortraitPageHoldsFiftySixLines) {
    struct Case {
        int players;
        Orientation orientation;
        std::vector<size_t> bodyLines;
    };
    // Pages after the first hold six players fewer: 50 instead of 56 upright, 38 instead of 44 in
    // landscape. So 107 players split into 56 + 50 + 1, and 83 into 44 + 38 + 1.
    const Case cases[] = {
        {56, Orientation::Portrait, {56}},         {57, Orientation::Portrait, {56, 1}},
        {107, Orientation::Portrait, {56, 50, 1}}, {44, Orientation::Landscape, {44}},
        {45, Orientation::Landscape, {44, 1}},     {83, Orientation::Landscape, {44, 38, 1}},
    };
    for (const Case& c : cases) {
        Fixture f(Date{2026, 3, 16});
        ManyPlayers(f, c.players);
        const PrintPages pages = HistoryPages(f.state, HistoryOrder::BySysId, c.orientation, 3);
        std::vector<size_t> body;
        for (const auto& page : pages) body.push_back(page.size() - 7);
        EXPECT_EQ(body, c.bodyLines) << c.players << " players";
        EXPECT_EQ(pages.back()[3].substr(pages.back()[3].size() - 6), "Page " + std::to_string(pages.size()));
    }
}

TEST(RatingHistory, PrintAsksForTheRightOrientationAndEndsUpright) {
    struct Case {
        Date today;
        Orientation before;
        bool setupShown;
    };
    // Three months fit upright and eight need landscape. The set-up dialog comes up only when the
    // printer is not already turned the way the list needs.
    const Case cases[] = {
        {Date{2026, 3, 16}, Orientation::Portrait, false},
        {Date{2026, 3, 16}, Orientation::Landscape, true},
        {Date{2026, 8, 1}, Orientation::Portrait, true},
        {Date{2026, 8, 1}, Orientation::Landscape, false},
    };
    for (const Case& c : cases) {
        Fixture f(c.today);
        ManyPlayers(f, 3);
        f.printer.orientation = c.before;
        f.printer.setupAnswer = false;  // the set-up dialog, when shown, is cancelled
        PrintHistory(f.state, HistoryOrder::BySysId);
        EXPECT_EQ(f.dialogs.LastText(), HistoryOrientationNotice);
        EXPECT_EQ(f.dialogs.shown.back().buttons, Buttons::OkCancel);
        EXPECT_EQ(f.dialogs.shown.back().icon, Icon::Information);
        // The cancelled set-up ends the print, so printing starts just in the cases without that
        // dialog. The check after this one holds for cancelled prints too: the printer is left
        // upright.
        EXPECT_EQ(f.printer.started, !c.setupShown);
        EXPECT_EQ(f.printer.orientation, Orientation::Portrait);
        if (f.printer.started) {
            EXPECT_TRUE(f.printer.ended);
            const bool landscape = c.before == Orientation::Landscape;
            EXPECT_EQ(f.printer.pages[0][5].size(), landscape ? 94u : 69u);
            // A row takes 34 places for id, name and start rating and five for each month: 34 + 15
            // = 49 in March, 34 + 40 = 74 in August.
            EXPECT_EQ(f.printer.pages[0][7].size(), 34u + 5u * (c.today.month));
        }
    }
}

TEST(RatingHistory, RefusingTheNoticeOrADialogPrintsNothing) {
    for (int refuse : {0, 1, 2}) {
        Fixture f(Date{2026, 3, 16});
        ManyPlayers(f, 3);
        if (refuse == 0) f.dialogs.answers = {Answer::Cancel};
        if (refuse == 1) f.printer.fontAnswer = false;
        if (refuse == 2) f.printer.printerAnswer = false;
        PrintHistory(f.state, HistoryOrder::ByName);
        EXPECT_FALSE(f.printer.started);
        EXPECT_TRUE(f.printer.pages.empty());
        // The notice comes before the font dialog, so only a refusal of the notice leaves the
        // offered font empty.
        EXPECT_EQ(f.printer.fontOffered.empty(), refuse == 0) << "no font dialog after the notice is refused";
    }
}

TEST(Clipboard, ListSelectionIsCrLfBeforeEachSelectedLine) {
    const std::vector<std::string> lines = {"one", "two", "three", "four", "five"};
    // The line break belongs to the front of a line, so the text starts with CR LF and has none at
    // its end.
    EXPECT_EQ(ListSelectionText(lines, {false, true, true, true, false}), "\r\ntwo\r\nthree\r\nfour");
    EXPECT_EQ(ListSelectionText(lines, {false, false, false, false, false}), "");
}

TEST(Clipboard, GridBlockCopiesIdsHeadingsAndCells) {
    Fixture f(Date{2026, 3, 16});
    for (int i = 1; i <= 6; ++i) {
        const int id = f.AddPlayer("Player " + std::to_string(i));
        for (int m = 1; m <= 3; ++m) f.state.Stats.At(m + 1, id) = 1600 + 10 * i + m;
    }
    const HistoryGrid g = BuildHistoryGrid(f.state, HistoryOrder::BySysId);
    // Row 0 of the grid is the heading row, so player rows count from 1 and are found at r - 1 in
    // g.rows.
    auto cell = [&](int r, int c) { return r == 0 ? g.headers[c] : g.rows[r - 1][c]; };
    // The arguments are first and last row, then first and last column, with both ends included.
    // Row 3 in January is 1600 + 30 + 1 = 1631. The id is put in front although its column is not
    // selected.
    EXPECT_EQ(GridSelectionText(3, 5, 3, 5, cell),
              "Id Jan Feb Mar\r\n\r\n   3 1631 1632 1633\r\n   4 1641 1642 1643\r\n   5 1651 1652 1653\r\n");
    // The name column is left-aligned in 23; column 0 is never copied twice.
    EXPECT_EQ(GridSelectionText(1, 1, 0, 2, cell), "Id Name Start\r\n\r\n   1 Player 1                1600\r\n");
}
