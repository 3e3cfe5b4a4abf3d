/*
 * Exercises how one player's duels are listed, deleted and printed, against real files in a
 * temporary folder. Typed text is first resolved to a player, whose duels are then gathered from
 * the year's register of tournaments and its month files as fixed-width lines. Those lines are the
 * only link to the later steps: deletion finds its record again from the text of a line, and
 * printing cuts its columns out of one. A change to the line layout therefore has to reach
 * listing, deletion and printing together. Dialogs and printer are doubles that take prepared
 * answers and record what was shown.
 */
#include <gtest/gtest.h>

#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "support/Doubles.h"
#include "utilities/Transactions.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Anna (1, membership 12345), Bert (2, none), Cleo (3, AB123), and results
// of 2026 in month files and one registered tournament.
struct Duels : Fixture {
    // Sys Ids follow the order of the AddPlayer calls, and the files below refer to players by
    // them, so a new player belongs at the end.
    Duels() {
        AddPlayer("Anna", 1600, "12345");
        AddPlayer("Bert");
        AddPlayer("Cleo", 1600, "AB123");
        // The records stand out of date order (15, 5, 10, 12, 13 March), so a list in date order
        // proves that it was sorted. In a decided record the first id is the winner: "2","1" is a
        // loss for Anna.
        tmp.Put("RS202603.DAT",
                "\"20260315\",\"2\",\"1\",\" \"\r\n"      // Anna lost to Bert
                "\"20260305\",\"1\",\"2\",\" \"\r\n"      // Anna beat Bert
                "\"20260310\",2,1,\"X\"\r\n"              // draw, Anna the second id
                "\"20260312\",\"12345\",\"3\",\" \"\r\n"  // Anna, under her membership number, beat Cleo
                "\"20260313\",\"3\",\"2\",\" \"\r\n");    // not hers
        // The lower-case name must be found as January's file just like the upper-case one for
        // March.
        tmp.Put("rs202601.dat", "\"20260120\",\"1\",\"77777\",\" \"\r\n");    // opponent matches nobody
        // A registered file that does not exist must not stop the listing; the duels of
        // RZEP0001.DAT still have to appear.
        tmp.Put("ZEPR2026.DAT", "\"RZEP0001.DAT\"\r\n\"RZEP0404.DAT\"\r\n");  // the second is missing
        tmp.Put("RZEP0001.DAT",
                "\"kontrol\"\r\n\"20260220\"\r\n"
                "1,999999,3,4,\" \"\r\n"
                "999999,2,4,5,\" \"\r\n");
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed
    // lookup the list is still built, from whatever p then holds.
    std::vector<std::string> ListFor(const std::string& typed) {
        AdjustmentPlayer p;
        EXPECT_EQ(FindAdjustmentPlayer(state.Players, typed, p), PlayerLookup::Found) << typed;
        return TransactionList(dir, state.Players, 2026, p);
    }
};

// Columns count from 0: date at 0, opponent's id right-aligned up to 15, result at 17, name at 22,
// and from 41 the id under which the listed player himself stands in the record. That is why the
// duel of 12 March ends in 12345 and the others in 1. Tests pick entries by index, so the order
// matters: 0 is January's, 1 the tournament's, 5 the first record of the March file.
const std::vector<std::string> AnnasDuels = {
    "20260120   77777 WON                            1", "20260220  999999 WON                            1",
    "20260305       2 WON  Bert                      1", "20260310       2 DRAW Bert                      1",
    "20260312       3 WON  Cleo                  12345", "20260315       2 LOST Bert                      1",
};

}  // namespace

TEST(Transactions, ListedBySysIdOrMembershipNumberInDateOrder) {
    Duels f;
    EXPECT_EQ(f.ListFor("1"), AnnasDuels);
    // The blank in front is skipped when a membership number is looked up, while one behind it is
    // not, as the lookups in the next test show.
    EXPECT_EQ(f.ListFor(" 12345"), AnnasDuels) << "a membership number finds the same duels";
    EXPECT_EQ(AnnasDuels[0].size(), 49u);
    EXPECT_EQ(f.ListFor("ab123").front(), "20260312   12345 LOST                           3")
        << "membership numbers match without regard to case; an opponent under his number has no name";
}

TEST(Transactions, NoMembershipNumberMatchesBySysIdAlone) {
    Duels f;
    const std::vector<std::string> bert = f.ListFor("2");
    // One tournament duel, 20 February, and four from March: the 5th, 10th, 13th and 15th.
    ASSERT_EQ(bert.size(), 5u);
    EXPECT_EQ(bert[0], "20260220  999999 LOST                           2");
    // Bert has no membership number, and 999999 stands for the opponent in two tournament records.
    // If that id were taken for his own, Anna's win over 999999 would turn up here with 999999 in
    // the last column.
    for (const auto& line : bert) EXPECT_NE(line.substr(41), "  999999") << line;

    // Two kinds of failure are kept apart: nothing typed, zero or a negative number is Ignored,
    // while text that matches no player is NotFound. Three blanks count as text, so they give
    // NotFound although an empty entry gives Ignored.
    AdjustmentPlayer p;
    EXPECT_EQ(FindAdjustmentPlayer(f.state.Players, "999999", p), PlayerLookup::NotFound);
    EXPECT_EQ(FindAdjustmentPlayer(f.state.Players, "55555", p), PlayerLookup::NotFound);
    EXPECT_EQ(FindAdjustmentPlayer(f.state.Players, "0", p), PlayerLookup::Ignored);
    EXPECT_EQ(FindAdjustmentPlayer(f.state.Players, "-4", p), PlayerLookup::Ignored);
    EXPECT_EQ(FindAdjustmentPlayer(f.state.Players, "", p), PlayerLookup::Ignored);
    EXPECT_EQ(FindAdjustmentPlayer(f.state.Players, "   ", p), PlayerLookup::NotFound);
    EXPECT_EQ(FindAdjustmentPlayer(f.state.Players, "12345 ", p), PlayerLookup::NotFound) << "a trailing blank stays";
    EXPECT_EQ(FindAdjustmentPlayer(f.state.Players, "2 ", p), PlayerLookup::Found) << "a Sys Id is a number";
}

TEST(Transactions, NoResultsFoundAndNoRegister) {
    Duels f;
    f.AddPlayer("Dora");
    // An empty result is one message line, not an empty list, so deletion and printing must both
    // cope with that line.
    EXPECT_EQ(f.ListFor("4"), std::vector<std::string>{"No results found"});
    f.tmp.Put("ZEPR2026.DAT", "\"No ZEP Files\"\r\n");
    // Without the tournament duel Anna's six lines become five; the month files are read whatever
    // the register says.
    EXPECT_EQ(f.ListFor("1").size(), 5u) << "the placeholder registers nothing";
}

TEST(Transactions, FilesThatAreThereButCannotBeReadAreNamed) {
    Duels f;
    f.dir.failReads = true;
    AdjustmentPlayer anna;
    ASSERT_EQ(FindAdjustmentPlayer(f.state.Players, "1", anna), PlayerLookup::Found);
    std::vector<std::string> unreadable;
    EXPECT_EQ(TransactionList(f.dir, f.state.Players, 2026, anna, &unreadable),
              std::vector<std::string>{"No results found"});
    // The register comes first, then the months in calendar order, each under its upper-case name
    // even where the file on disk is lower-case. Months without a file are not named. The list
    // itself reads the same as for a player without duels, so only this optional argument tells
    // the two apart.
    EXPECT_EQ(unreadable, (std::vector<std::string>{"ZEPR2026.DAT", "RS202601.DAT", "RS202603.DAT"}));
}

TEST(Transactions, DeleteRemovesTheFirstMatchAndWritesTheRestAsRead) {
    Fixture f;
    f.AddPlayer("Anna");
    // The name holds all three result words, so code that searched the whole line for one would go
    // wrong; the result has to come from its own columns.
    f.AddPlayer(" LOST  DRAW WON");  // a name never counts as the result
    // Quoted and bare ids are mixed on purpose: if deletion formatted the remaining records anew
    // instead of copying their bytes, the comparisons below would fail.
    const std::string drawn = "\"20260305\",1,2,\"X\"\r\n";
    const std::string same = "\"20260305\",\"1\",\"2\",\" \"\r\n";
    const std::string tail = "\"20260306\",2,1,\" \"\r\n";
    const std::string drawnBack = "\"20260307\",2,1,\"X\"\r\n";
    f.tmp.Put("RS202603.DAT", drawn + same + same + tail + drawnBack);

    AdjustmentPlayer anna;
    ASSERT_EQ(FindAdjustmentPlayer(f.state.Players, "1", anna), PlayerLookup::Found);
    const std::vector<std::string> lines = TransactionList(f.dir, f.state.Players, 2026, anna);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].substr(16, 6), " WON  ");
    // Index 9 is the first duel on a page, after nine lines of heading.
    EXPECT_EQ(TransactionPages(f.state, {lines[1]}, "Anna")[0][9].substr(50), " Won");

    // The decided duel does not take the drawn record of the same day and players.
    f.dialogs.answers = {Answer::Ok};
    // The line must match on date, both ids and result. Of the two identical records just one
    // goes.
    EXPECT_EQ(DeleteTransaction(f.state, lines[1]), DeleteOutcome::Deleted);
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), drawn + same + tail + drawnBack);
    // The rewrite passes through a work file, which must be gone after a successful deletion.
    EXPECT_FALSE(f.tmp.Has("dktwork.dat"));
    EXPECT_EQ(f.dialogs.Texts(), (std::vector<std::string>{"Please confirm deletion", "Transaction deleted"}));
    EXPECT_EQ(f.dialogs.shown[0].title, "Deletion of transaction");

    // A draw in which the listed player is the second id, then one in which he is the first.
    EXPECT_EQ(lines[4].substr(41), "       1");
    f.dialogs.answers = {Answer::Ok, Answer::Ok};
    EXPECT_EQ(DeleteTransaction(f.state, lines[4]), DeleteOutcome::Deleted);
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), drawn + same + tail);
    EXPECT_EQ(DeleteTransaction(f.state, lines[0]), DeleteOutcome::Deleted);
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), same + tail);
}

TEST(Transactions, DeleteRefusedCancelledOrFailing) {
    Duels f;
    const std::string before = f.tmp.Get("RS202603.DAT");
    // "No results found", a tournament duel and a duel whose month file is
    // gone are not in any month file.
    for (const std::string line : {"No results found", AnnasDuels[1].c_str(), AnnasDuels[0].c_str()}) {
        if (line == AnnasDuels[0]) f.tmp.Put("rs202601.dat", "");
        // The doubles add up what they are shown, so both records are cleared for each round to
        // let the checks below be exact.
        f.dialogs.shown.clear();
        f.dialogs.beeps = 0;
        // The search comes before the question: the message is the only dialog, and no
        // confirmation is asked for a record that cannot be found.
        EXPECT_EQ(DeleteTransaction(f.state, line), DeleteOutcome::NotFound) << line;
        EXPECT_EQ(f.dialogs.Texts(), std::vector<std::string>{"Transaction not found in a month file"});
        EXPECT_EQ(f.dialogs.beeps, 1);
    }

    f.dialogs.answers = {Answer::Cancel};
    EXPECT_EQ(DeleteTransaction(f.state, AnnasDuels[5]), DeleteOutcome::Cancelled);
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), before);

    f.dir.failWrites = true;
    f.dialogs.answers = {Answer::Ok};
    EXPECT_EQ(DeleteTransaction(f.state, AnnasDuels[5]), DeleteOutcome::WriteFailed);
    // Finding the text at position 0 makes this a test of the beginning only; the rest of the
    // reason is left open.
    EXPECT_EQ(f.dialogs.LastText().rfind("Error writing file\rRS202603.DAT is unchanged: Cannot write ", 0), 0u)
        << "the file and the reason follow the message";
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), before);

    // A month file that ends inside a record is left whole, work file and all.
    f.dir.failWrites = false;
    // The last record has three of its four fields and no line end.
    const std::string cut = before + "\"20260316\",\"2\",\"1\"";
    f.tmp.Put("RS202603.DAT", cut);
    f.dialogs.answers = {Answer::Ok};
    EXPECT_EQ(DeleteTransaction(f.state, AnnasDuels[5]), DeleteOutcome::WriteFailed);
    EXPECT_EQ(f.dialogs.LastText(), "Error writing file\rRS202603.DAT is unchanged: it ends inside a record");
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), cut);
    // The work file still holds every byte of the month file, including the record that was to be
    // deleted.
    EXPECT_EQ(f.tmp.Get("dktwork.dat"), cut);
}

TEST(Transactions, PrintHeadAndFiftyDuelsAPage) {
    Duels f;
    f.state.Setup.ListName = "Club List";
    // One more than a page holds, so the pages split into 50 and 1.
    std::vector<std::string> lines(51, AnnasDuels[2]);
    // The heading of page 2 must still say 12345, although the only duel on that page carries
    // Anna's id as 1.
    lines[0] = AnnasDuels[4];  // the heading's id comes from the first line
    const PrintPages two = TransactionPages(f.state, lines, "Anna");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].size(), 9u + 50u);
    EXPECT_EQ(two[1].size(), 9u + 1u);
    const PrintPage head = {"", std::string(32, ' ') + "Club List",
                            "", "KVL 1.22" + std::string(44, ' ') + "2026-12-16     Page 2",
                            "", "          Rating adjusting match results for 12345 Anna",
                            "", "              Date         Opponent               Result",
                            ""};
    EXPECT_EQ(PrintPage(two[1].begin(), two[1].begin() + 9), head);
    EXPECT_EQ(two[0][9], "          20260312       3 Cleo                    Won");
    EXPECT_EQ(two[1][9], "          20260305       2 Bert                    Won");
    // Exactly 50 duels fill one page and must not start an empty second one.
    EXPECT_EQ(TransactionPages(f.state, std::vector<std::string>(50, AnnasDuels[5]), "Anna").size(), 1u);

    const std::vector<std::string> other = {AnnasDuels[0], AnnasDuels[3]};
    const PrintPages one = TransactionPages(f.state, other, "Anna");
    // An opponent without a name leaves blanks of the same width, so the results stay aligned. In
    // the next line "Draw " keeps a blank behind it, which "Won" does not have.
    EXPECT_EQ(one[0][9], "          20260120   77777                         Won");
    EXPECT_EQ(one[0][10], "          20260310       2 Bert                    Draw ");
}

TEST(Transactions, PrintGoesThroughBothDialogs) {
    Duels f;
    PrintTransactions(f.state, {"No results found"}, "Dora");
    EXPECT_FALSE(f.printer.started);
    EXPECT_EQ(f.printer.fontOffered, "") << "no dialog for an empty list";

    f.printer.printerAnswer = false;
    PrintTransactions(f.state, AnnasDuels, "Anna");
    // The font is offered even though the printer dialog is refused, and nothing is printed unless
    // that one is accepted too.
    EXPECT_EQ(f.printer.fontOffered, "Courier");
    EXPECT_FALSE(f.printer.started);

    f.printer.printerAnswer = true;
    PrintTransactions(f.state, AnnasDuels, "Anna");
    ASSERT_EQ(f.printer.pages.size(), 1u);
    EXPECT_EQ(f.printer.pages[0].size(), 9u + AnnasDuels.size());
    EXPECT_TRUE(f.printer.ended);
}
