/*
 * Plays small tournaments through the window that runs them and checks every stage: results,
 * standings, qualification, playoff, printouts and the files for ratings and sanctioning. Made
 * builds a tournament with its players, match table and saved files; Local2Window then works on
 * that same shared object, so a test can look at a cell right after a click. The steps depend on
 * their order: round-robin results come before qualification, marked players before pairing, and
 * the pairing must be accepted with Command3 before playoff results are entered. Some tests bypass
 * the window and set cells directly to reach one calculation. The last test carries a finished
 * tournament on into the Control Centre and the rating calculation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "controlcentre/ControlCentre.h"
#include "ratings/CalculateRatings.h"
#include "smalltournament/Local2Window.h"
#include "smalltournament/MatchProgram.h"
#include "smalltournament/Playoff.h"
#include "smalltournament/Printouts.h"
#include "smalltournament/Reports.h"
#include "smalltournament/Standings.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Players 1.. in groups of the given sizes, in Sys Id order; files written.
std::shared_ptr<SmallTournament> Made(Fixture& f, const std::vector<int>& sizes, int twoOne = 0) {
    auto t = std::make_shared<SmallTournament>();
    t->TournamentName = "LT261216";
    Groups groups;
    int id = 0;
    for (size_t g = 0; g < sizes.size(); ++g) {
        // Groups and places are counted from 1 in the tournament, while the vector of sizes starts
        // at 0.
        t->GroupSizes[g + 1] = sizes[g];
        for (int p = 1; p <= sizes[g]; ++p) {
            ++id;
            // Players already in the fixture are used again, so a test can call Made twice on one
            // Fixture; only the ids still lacking are added. Player 3 is rated 1503 and has
            // membership number 10003.
            if (id > f.state.Players.PlayerCount)
                f.AddPlayer("Player" + std::to_string(id), 1500 + id, std::to_string(10000 + id));
            groups[g + 1].push_back(id);
            t->Entry(static_cast<int>(g) + 1, p).SysId = id;
        }
    }
    // The numbers of rounds and tables follow from the group sizes, so these must be filled in
    // first. Two groups of four give 3 rounds at 4 tables. MakeMatchTable comes after the header
    // has been set.
    const MatchProgramSize size = MatchProgramSizeFor(t->GroupSizes);
    t->Header = {twoOne, static_cast<int>(sizes.size()), size.RoundCount, size.TableCount, 0, ""};
    MakeMatchTable(*t, groups);
    t->TournamentActive = true;
    // EXPECT is used because a fatal ASSERT needs a function that returns nothing. The chain stops
    // at the first file that fails to save.
    EXPECT_TRUE(SaveHeader(f.dir, *t) && SaveGroupTable(f.dir, *t) && SaveMatchTable(f.dir, *t));
    return t;
}

// Fills the three boxes as a user would and presses the button. Nothing is checked here, so values
// the window refuses can be passed as well.
void Enter(Local2Window& w, const std::string& match, const std::string& a, const std::string& b) {
    w.Form().Text1 = match;
    w.Form().Text2 = a;
    w.Form().Text3 = b;
    w.Command1_Click();
}

// Every round-robin match 2-0 to the first player.
void AllResults(Local2Window& w) {
    // The match number typed is the line number counted from 1. This holds while the list shows
    // the round robin, so Form_Load or the round-robin menu entry must come first.
    for (size_t i = 1; i <= w.Form().List1.size(); ++i) Enter(w, std::to_string(i), "2", "0");
}

}  // namespace

TEST(RoundRobinResults, RefusalsStoreNothingAndMoveTheFocus) {
    Fixture f;
    auto t = Made(f, {4, 4});
    Local2Window w(f.state, t);
    w.Form_Load();
    // Four players meet in six matches, and there are two groups. The round number is printed only
    // on the first line of a round.
    ASSERT_EQ(w.Form().List1.size(), 12u);
    EXPECT_EQ(w.Form().List1[0].text, " -    1 1 Player1 - Player2");
    EXPECT_EQ(w.Form().List1[1].text, " -    2   Player3 - Player4");
    struct Case {
        const char *match, *a, *b;
        Local2Form::Focus focus;
    } cases[] = {{"1", "2", "2", Local2Form::Focus::Text3}, {"1", "3", "0", Local2Form::Focus::Text2},
                 {"1", "x", "0", Local2Form::Focus::Text2}, {"1", "2", "", Local2Form::Focus::Text3},
                 {"0", "2", "0", Local2Form::Focus::None},  {"13", "2", "0", Local2Form::Focus::None},
                 {"a", "2", "0", Local2Form::Focus::None}};
    const std::string before = f.tmp.Get("LT261216kamp");
    for (const Case& c : cases) {
        // Cleared before each entry, so that a focus set by the case before cannot pass for the
        // result of this one. A bad result moves the focus to a result box; a bad match number
        // leaves it alone.
        w.Form().focus = Local2Form::Focus::None;
        Enter(w, c.match, c.a, c.b);
        EXPECT_EQ(w.Form().focus, c.focus) << c.match << c.a << c.b;
    }
    EXPECT_EQ(f.tmp.Get("LT261216kamp"), before);
    EXPECT_TRUE(f.dialogs.shown.empty()) << "refusals are silent";

    // Match 7 is round 2, table 3, as each round has four tables. An entered 0-0 is stored as 99,
    // 99, which keeps it apart from a match without a result, shown as a bare hyphen.
    Enter(w, "7", "0", "0");
    EXPECT_EQ(t->Cell(2, 3), (MatchCell{5, 7, 99, 99}));
    EXPECT_EQ(w.Form().List1[6].text.substr(0, 4), "0-0 ");
    EXPECT_EQ(w.Form().List1Selected, 6);
    EXPECT_EQ(w.Form().Text1, "");
    Enter(w, "7", "1", "2");
    EXPECT_EQ(w.Form().List1[6].text, "1-2   7   Player5 - Player7");
    SmallTournament back = *t;
    ASSERT_TRUE(LoadMatchTable(f.dir, back));
    EXPECT_EQ(back.Cell(2, 3), (MatchCell{5, 7, 1, 2}));
}

TEST(Standings, TotalsRatiosAndTheTwoOneAward) {
    Fixture f;
    auto t = Made(f, {4, 4});
    // Group 1: round 1 1-2, 3-4; round 2 1-3, 2-4; round 3 1-4, 2-3.
    t->Cell(1, 1) = {1, 2, 2, 0};
    t->Cell(2, 1) = {1, 3, 2, 1};
    t->Cell(3, 1) = {1, 4, 1, 2};
    t->Cell(1, 2) = {3, 4, 1, 1};
    t->Cell(2, 2) = {2, 4, 99, 99};
    ComputeStandings(*t);
    EXPECT_FALSE(t->ResultsComplete);
    // Player 1 won 2-0 and 2-1 and lost 1-2: two points for each win make 4, with 5 of 8 duels won
    // in 3 matches. The duel ratio is 5/8 = 0.62500, and the point ratio is 4 of 6 possible
    // points, 0.667.
    EXPECT_EQ(t->Entry(1, 1), (GroupEntry{1, 4, 8, 5, 3}));
    EXPECT_EQ(DuelRatioText(t->Entry(1, 1)), "0.62500");
    EXPECT_EQ(PointRatioText(t->Entry(1, 1), 0), "0.667");
    EXPECT_EQ(t->Entry(1, 3), (GroupEntry{3, 1, 5, 2, 2})) << "1-1: one point, 2 duels, 1 won";
    EXPECT_EQ(t->Entry(1, 2), (GroupEntry{2, 0, 2, 0, 2})) << "an entered 0-0: a match without duels";

    // With the option on, each player in the smaller group starts with an extra 2-1 victory: 2
    // points, 3 duels, 2 won, 1 match. Player 6 is the first of the group of four; player 1, in
    // the group of five, gets nothing.
    auto t2 = Made(f, {5, 4}, 1);
    ComputeStandings(*t2);
    EXPECT_EQ(t2->Entry(2, 1), (GroupEntry{6, 2, 3, 2, 1}));
    EXPECT_EQ(t2->Entry(1, 1), (GroupEntry{1, 0, 0, 0, 0}));
    EXPECT_EQ(StandingsLabel2(1), "G   ID Name                     P D-Ratio");
    const auto lines = StandingsDisplay(*t2, f.state.Players);
    EXPECT_EQ(lines[5].text, "2    6 Player6                  2 0.66667");
}

TEST(Standings, TheTwoDisplaysOrderByDifferentTieBreakers) {
    Fixture f;
    auto t = Made(f, {4, 4});
    // Player 1: 2 points, duel ratio 0.5, point ratio 1.000; player 2: 2
    // points, 0.66667, 0.500. Player 3: all 0-0 ("000.000"); player 4: 0 points, 0.5.
    t->Entry(1, 1) = {1, 2, 4, 2, 1};
    t->Entry(1, 2) = {2, 2, 3, 2, 2};
    t->Entry(1, 3) = {3, 0, 0, 0, 3};
    t->Entry(1, 4) = {4, 0, 2, 1, 1};
    // Both players have 2 points. The standings compare the duel ratio next, so player 2 leads
    // with 0.66667.
    const auto standings = StandingsDisplay(*t, f.state.Players);
    EXPECT_EQ(standings[0].text, "1    2 Player2                  2 0.66667 0.500");
    EXPECT_EQ(standings[1].text, "     1 Player1                  2 0.50000 1.000");
    // Qualification puts the point ratio first: player 1 took 2 points from one match and player 2
    // needed two. Player 3, without duels, stands above player 4, which agrees with comparing the
    // ratios as text from high to low, since "0" sorts after "." in ASCII.
    const auto q = QualificationDisplay(*t, f.state.Players);
    EXPECT_EQ(q[0].text, "  1  2 1.000 0.50000 Player1");
    EXPECT_EQ(q[1].text, "     2 0.500 0.66667 Player2");
    EXPECT_EQ(q[2].text, "     0 0.000 000.000 Player3");
    EXPECT_EQ(q[3].text, "     0 0.000 0.50000 Player4");
    EXPECT_EQ(q[0].data, 1);
    // Equal keys keep the group's order.
    t->Entry(2, 1) = {5, 2, 3, 2, 2};
    t->Entry(2, 2) = {6, 2, 3, 2, 2};
    const auto q2 = QualificationDisplay(*t, f.state.Players);
    EXPECT_EQ(q2[4].data, 5);
    EXPECT_EQ(q2[5].data, 6);
}

TEST(Standings, QualificationNeedsEveryResultAndMarksWithDoubleClicks) {
    Fixture f;
    auto t = Made(f, {4, 4});
    Local2Window w(f.state, t);
    w.Form_Load();
    // The first attempt comes before any result and must be refused. The test then goes back to
    // the round robin, because the helper takes its match numbers from the list on show.
    w.lt2mnu_po_Click();
    EXPECT_EQ(f.dialogs.LastText(), "Some match results are missing");
    w.lt2mnu_rr_Click();
    AllResults(w);
    w.lt2mnu_po_Click();
    ASSERT_EQ(w.Form().List1.size(), 8u);
    EXPECT_TRUE(w.Form().Check2Visible);
    EXPECT_FALSE(w.Form().EntryVisible);
    // The mark is the first character of the line itself, and a second double click takes it away
    // again.
    w.List1_DblClick(0);
    EXPECT_EQ(w.Form().List1[0].text[0], '*');
    w.List1_DblClick(0);
    EXPECT_EQ(w.Form().List1[0].text[0], ' ');
}

TEST(PlayoffPairing, SeedsByTournamentRanking) {
    Fixture f;
    auto t = Made(f, {4, 4});
    t->PlayoffSize = 4;
    // The order by ratio is 5, 6, 1, 2, so these are seeds 1 to 4. The rows take seeds 1, 4, 3, 2,
    // which lets the two best meet in the final at the earliest. Column 1 holds the match number
    // on the upper row of a pair, column 2 the players, and column 4 the match numbers of the next
    // round.
    const std::vector<ListLine> marked = {{"* 1  8 0.667 0.60000 Player1", 1},
                                          {"*    6 0.500 0.50000 Player2", 2},
                                          {"* 2 10 0.833 0.70000 Player5", 5},
                                          {"*    8 0.800 0.55000 Player6", 6}};
    const PlayoffPairing p = MakePlayoffPairing(*t, marked, false, f.random, f.state.Players);
    EXPECT_EQ(t->BracketCell(1, 2), 5);
    EXPECT_EQ(t->BracketCell(2, 2), 2);
    EXPECT_EQ(t->BracketCell(3, 2), 1);
    EXPECT_EQ(t->BracketCell(4, 2), 6);
    EXPECT_EQ(t->BracketCell(1, 1), 1);
    EXPECT_EQ(t->BracketCell(3, 1), 2);
    EXPECT_EQ(t->BracketCell(1, 4), 3);
    EXPECT_EQ(t->BracketCell(3, 4), 4);
    EXPECT_EQ(p.List1[1].text, "  1 (  5) Player5");
    EXPECT_EQ(p.List1[3].text, " " + std::string(32, '-'));
    EXPECT_EQ(p.Seeding.Players[1].Label, "4");

    // Randomly: seeds drawn 3, 3 again, 1, 4, 2.
    f.random.draws = {0.5, 0.6, 0.1, 0.9, 0.3};
    // A draw becomes a seed as the whole part of four times the number, plus one: 0.5 gives 3, and
    // 0.6 gives 3 again and is dropped. Four players therefore use up five draws.
    const PlayoffPairing r = MakePlayoffPairing(*t, marked, true, f.random, f.state.Players);
    EXPECT_EQ(t->BracketCell(1, 2), 1);
    EXPECT_EQ(t->BracketCell(2, 2), 5);
    EXPECT_EQ(t->BracketCell(3, 2), 2);
    EXPECT_EQ(t->BracketCell(4, 2), 6);
    // Players placed at random have no rank, so the list leaves the seed number out and the label
    // is blank.
    EXPECT_EQ(r.List1[1].text, "(  1) Player1");
    EXPECT_EQ(r.Seeding.Players[0].Label, " ");
}

TEST(PlayoffResults, FourPlayersMoveOnAndNineNineHidesTheThirdPlaceMatch) {
    Fixture f;
    auto t = Made(f, {4, 4});
    Local2Window w(f.state, t);
    w.Form_Load();
    AllResults(w);
    w.lt2mnu_po_Click();
    for (int i : {0, 1, 4, 5}) w.List1_DblClick(i);
    f.dialogs.inputs = {"6", "4"};
    w.lt2mnu_pair_Click();
    ASSERT_TRUE(w.Form().Command3Visible) << f.dialogs.LastText();
    w.Command3_Click();
    ASSERT_TRUE(f.tmp.Has("LT261216selim"));
    ASSERT_TRUE(f.tmp.Has("LT261216sepo"));
    w.lt2mnu_rp_Click();
    ASSERT_TRUE(w.Form().EntryVisible);
    EXPECT_EQ(w.Form().List1[4].text, std::string(36, '-'));
    EXPECT_EQ(w.Form().List1[5].text, "Final:");
    // The names give the seed, not the row: the rows from top to bottom hold seeds 1, 4, 3 and 2.
    const int s1 = t->BracketCell(1, 2), s4 = t->BracketCell(2, 2), s3 = t->BracketCell(3, 2),
              s2 = t->BracketCell(4, 2);
    Enter(w, "3", "2", "0");
    EXPECT_EQ(t->BracketCell(1, 6), 0) << "match 3 before its players are known";
    Enter(w, "1", "1", "1");
    EXPECT_EQ(w.Form().focus, Local2Form::Focus::Text2) << "a playoff match needs a winner";
    EXPECT_EQ(t->BracketCell(1, 3), 0);
    // Match 2 is entered before match 1 to show that the order does not matter. The winners take
    // rows 1 and 2 of column 5 for the final, and the losers take rows 3 and 4 for the match for
    // third place.
    Enter(w, "2", "0", "2");
    Enter(w, "1", "2", "1");
    EXPECT_EQ(t->BracketCell(1, 5), s1);
    EXPECT_EQ(t->BracketCell(2, 5), s2);
    EXPECT_EQ(t->BracketCell(3, 5), s4);
    EXPECT_EQ(t->BracketCell(4, 5), s3);
    EXPECT_EQ(w.Form().List1[0].text, "  1     2 +  " + f.state.Players[s1].Name);
    EXPECT_EQ(w.Form().List1[4].text, std::string(39, '-'));
    EXPECT_EQ(w.Form().List1Selected, 0);
    // A changed result asks first; Cancel keeps it.
    f.dialogs.answers = {Answer::Cancel};
    // The new result would turn the winner round after both players have moved on. The cell still
    // holding 2 shows that the refusal came before anything was stored.
    Enter(w, "1", "0", "2");
    EXPECT_EQ(f.dialogs.shown.back().title, "Change of result");
    EXPECT_EQ(t->BracketCell(1, 3), 2);
    Enter(w, "3", "2", "0");
    // 9-9 means that the match for third place is not played. No line for match 4 may remain in
    // the list.
    Enter(w, "4", "9", "9");
    for (const ListLine& l : w.Form().List1) EXPECT_NE(l.text.substr(0, 3), "  4");

    // The file for the ranking system: round robin, then the playoff without 9-9.
    f.clock.today = Date{2027, 1, 3};
    w.lt2mnu_ro_Click();
    EXPECT_EQ(f.dialogs.LastText(),
              "Match file for the Ranking System successfully\rsaved as RKVLLT261216\rin your application directory.");
    const std::string rkvl = f.tmp.Get("RKVLLT261216");
    EXPECT_EQ(rkvl.substr(0, 23), "\"kontrol\"\r\n\"20270103\"\r\n");
    // Two heading lines, twelve round-robin matches and three from the playoff. A fourth playoff
    // line would mean that the 9-9 had been reported as a match.
    EXPECT_EQ(std::count(rkvl.begin(), rkvl.end(), '\n'), 2 + 12 + 3);
    EXPECT_NE(rkvl.find(std::to_string(s1) + "," + std::to_string(s2) + ",0,0,\" \"\r\n"), std::string::npos);
}

TEST(PlayoffResults, EightPlayersSecondMatchFirst) {
    SmallTournament t;
    t.PlayoffSize = 8;
    // The bracket is filled by hand, without a window. Rows 1, 3, 5 and 7 get match numbers 1 to
    // 4, and the players are 11 to 18 from top to bottom.
    for (int k = 1; k <= 8; ++k) {
        t.BracketCell(k, 2) = 10 + k;
        if (k % 2) t.BracketCell(k, 1) = (k + 1) / 2;
    }
    // Only match 2 has a result, 0-2, so player 14 on the lower row goes on. Row 1 stays 0 until
    // match 1 is decided, and the winner must not slip up into it.
    t.BracketCell(3, 3) = 0;
    t.BracketCell(4, 3) = 2;
    MovePlayersOn(t);
    EXPECT_EQ(t.BracketCell(2, 5), 14) << "the winner of match 2 stands on row 2 of round 2";
    EXPECT_EQ(t.BracketCell(1, 5), 0);
}

TEST(Reports, RecordsAndTheSanctionedFiles) {
    Fixture f;
    auto t = Made(f, {4, 4});
    t->Cell(1, 1) = {1, 2, 2, 1};
    t->Cell(1, 2) = {3, 4, 1, 2};
    t->Cell(2, 1) = {1, 3, 1, 1};
    t->Cell(2, 2) = {2, 4, 99, 99};
    // Four of the twelve matches have results, and only these are reported, by round and then by
    // table. The winner stands first, so the 1-2 of players 3 and 4 becomes "4,3". A draw,
    // including an entered 0-0, keeps its order and is marked X.
    const auto records = RkvlRecords(ReportedMatches(*t, false));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(FormatTournamentRecord(records[0]), "1,2,0,0,\" \"\r\n");
    EXPECT_EQ(FormatTournamentRecord(records[1]), "4,3,0,0,\" \"\r\n");
    EXPECT_EQ(FormatTournamentRecord(records[2]), "1,3,0,0,\"X\"\r\n");
    EXPECT_EQ(FormatTournamentRecord(records[3]), "2,4,0,0,\"X\"\r\n");

    // A playoff final stands with round RoundCount + 1 in the TRP_ file.
    t->PlayoffSize = 4;
    // The final is match 3 between players 1 and 5, won 0-2 by player 5. After three round-robin
    // rounds it gets round number 4, and this file names the players by membership number, the
    // winner first.
    t->BracketCell(1, 4) = 3;
    t->BracketCell(1, 5) = 1;
    t->BracketCell(2, 5) = 5;
    t->BracketCell(1, 6) = 0;
    t->BracketCell(2, 6) = 2;
    t->Header.EventId = "EV1";
    const std::string trp = FormatTrpFile(*t, ReportedMatches(*t, true), f.state.Players);
    EXPECT_EQ(trp.substr(0, 7), "\"EV1\"\r\n");
    EXPECT_NE(trp.find("4,10005,10001,\" \"\r\n"), std::string::npos) << trp;
    EXPECT_NE(trp.find("2,10001,10003,\"X\"\r\n"), std::string::npos) << trp;
}

TEST(Reports, LateDeclarationNeedsValidMembershipNumbers) {
    Fixture f;
    auto t = Made(f, {4, 4});
    // Four digits are not accepted as a membership number, while the five digits given further
    // down are. One wrong number is enough to hold back both files.
    f.state.Players[3].MembershipNo = TextOrNumber::Text("1234");
    Local2Window w(f.state, t);
    w.DriveA = (f.tmp.path() / "A").string();
    w.Form_Load();
    std::string shownLine;
    size_t messagesWhenShown = 0;
    // Each refresh overwrites what the one before recorded, so the values left are those of the
    // last refresh. One message fewer at that moment than at the end proves that the list was
    // filled before the box opened.
    w.Changed = [&] {
        shownLine = w.Form().List1.size() > 1 ? w.Form().List1[1].text : "";
        messagesWhenShown = f.dialogs.shown.size();
    };
    w.lt2mnu_sf_Click();
    EXPECT_EQ(f.dialogs.LastText(), "Please correct");
    EXPECT_EQ(w.Form().List1[1].text, "   3 Player3");
    EXPECT_EQ(shownLine, "   3 Player3") << "the players to correct stand behind the message";
    EXPECT_EQ(messagesWhenShown, f.dialogs.shown.size() - 1);
    EXPECT_EQ(t->Header.Sanctioned, 0);

    f.state.Players[3].MembershipNo = TextOrNumber::Text("12345");
    // An Id that could not be read back from the files is asked for again.
    f.dialogs.inputs = {"\"EV\"", "EV\x01", "EVENT"};
    f.dialogs.shown.clear();
    w.lt2mnu_sf_Click();
    // The quotes and the control character are each refused with a box. Two boxes and an empty
    // list of inputs together show that the third Id was the one taken.
    EXPECT_EQ(std::count_if(f.dialogs.shown.begin(), f.dialogs.shown.end(),
                            [](const auto& m) { return m.title == "Text not accepted"; }),
              2);
    EXPECT_TRUE(f.dialogs.inputs.empty());
    EXPECT_EQ(f.dialogs.LastText(), " The files are ready (TRP_ and MAL_).");
    EXPECT_EQ(t->Header.Sanctioned, 1);
    // The fields are the 2-1 option, the groups, the rounds, the tables, the sanctioned mark and
    // the event Id.
    EXPECT_EQ(f.tmp.Get("LT261216fast"), "0,2,3,4,1,\"EVENT\"\r\n");
    EXPECT_EQ(f.tmp.Get("A/MAL_LT261216.TXT").substr(0, 28), "\"EVENT\"\r\n1,\"Player1\",10001\r\n");
    EXPECT_TRUE(f.tmp.Has("A/TRP_LT261216.txt"));

    // A drive A: folder that cannot be made.
    f.tmp.Put("notafolder", "");
    w.DriveA = (f.tmp.path() / "notafolder" / "A").string();
    w.lt2mnu_sf_Click();
    EXPECT_EQ(f.dialogs.LastText(), " Drive A:\\ or diskette not ready");
}

TEST(Printouts, PagesAndCounting) {
    Fixture f;
    auto big = Made(f, {6, 6, 6, 6, 6, 6, 6, 6});
    EXPECT_EQ(GroupsPrint(*big, f.state.Players, "2026-12-16", 55).size(), 1u);
    const PrintPages program = MatchProgramPrint(*big, f.state.Players, "2026-12-16", 55);
    // Eight groups of six play 8 times 15, or 120 matches, which fill three pages. Each page
    // repeats the heading with its own number on its second line.
    ASSERT_EQ(program.size(), 3u);
    EXPECT_EQ(program[1][1], TournamentPageHead("LT261216", "2026-12-16", 2));
    EXPECT_EQ(program[0][1].size(), 68u);
    EXPECT_EQ(program[0][6], "Round Table     Player               Result      Player");
    EXPECT_EQ(program[0][8], "  1     1 (  1) Player1                 -  (  2) Player2");
    // 26 players: the last line brings the count to 56, so a page of the
    // header block alone follows, as after any line that passes 55.
    Fixture g;
    // The pointer returned by Made is a temporary, but it lives until the whole statement has
    // ended, and the pages are kept as a separate result.
    const PrintPages ends = MatchProgramPrint(*Made(g, {5, 5, 4, 4, 4, 4}), g.state.Players, "2026-12-16", 55);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1][1], TournamentPageHead("LT261216", "2026-12-16", 2));
    EXPECT_EQ(ends[1].size(), ends[0].size() - 49) << "the header block only";

    // The fixture already has 48 players, so none are added, and the saved files of the larger
    // tournament are replaced under the same name.
    auto t = Made(f, {5, 4}, 1);
    const PrintPages standings = StandingsPrint(*t, f.state.Players, "2026-12-16", 55);
    EXPECT_EQ(standings[0][6], "  Players in small groups have been awarded a 2-1 victory.");
    EXPECT_EQ(standings[0][12], "          1     0    0.000 0.00000 (  1) Player1");

    SeedingFile seeding{SeedRandomly, {{" ", "3", "C"}, {" ", "1", "A"}, {" ", "4", "D"}, {" ", "2", "B"}}};
    // All parts meet in one column: the player text of 15 characters, 22 spaces and 8 underscores
    // make 45, as do 15 and 30 spaces on the next line. A change to one width has to be made in
    // all of them, or the bracket comes apart.
    const PrintPage chart = PlayoffChartPrint(*t, seeding, "2026-12-16")[0];
    EXPECT_EQ(chart[17], "        (  3) C" + std::string(22, ' ') + "________");
    EXPECT_EQ(chart[18], "        (  1) A" + std::string(30, ' ') + "| ");
    EXPECT_EQ(chart[19], std::string(45, ' ') + "|--------");
    EXPECT_EQ(chart[20], "        (  4) D" + std::string(22, ' ') + "________|");
}

TEST(Printouts, TheFivePrintoutsOfASmallTournament) {
    Fixture f;
    auto t = Made(f, {5, 4}, 1);
    f.state.Players[9].MembershipNo = TextOrNumber::Text("A1234567");
    Local2Window w(f.state, t);
    w.Form_Load();
    // Sixteen results, ten for the group of five and six for the group of four, in the order of
    // the match list. They include two 1-1 draws and an entered 0-0, so the printouts show these
    // cases too.
    const std::string results[] = {"20", "21", "11", "00", "02", "12", "20", "21",
                                   "20", "11", "02", "20", "21", "20", "12", "20"};
    for (size_t i = 0; i < std::size(results); ++i)
        Enter(w, std::to_string(i + 1), results[i].substr(0, 1), results[i].substr(1, 1));
    t->Header.Sanctioned = 1;
    t->Header.EventId = "EV-2026";
    std::string all;
    // The pages are cleared before each call, so that each printout enters the collected text
    // once, in this order. The stored text follows the same order.
    for (auto print :
         {&Local2Window::lt2mnu_pg_Click, &Local2Window::lt2mnu_pmp_Click, &Local2Window::lt2mnu_ppq_Click}) {
        f.printer.pages.clear();
        (w.*print)();
        all += ShowPages(f.printer.pages);
    }
    w.lt2mnu_po_Click();
    for (int i : {0, 1, 5, 6}) w.List1_DblClick(i);
    f.dialogs.inputs = {"4"};
    w.lt2mnu_pair_Click();
    w.Command3_Click();
    w.lt2mnu_rp_Click();
    Enter(w, "1", "2", "0");
    Enter(w, "2", "1", "2");
    Enter(w, "3", "0", "2");
    Enter(w, "4", "2", "1");
    // These two come last because the playoff must have been paired and played before they are
    // printed.
    for (auto print : {&Local2Window::lt2mnu_pop_Click, &Local2Window::lt2mnu_sr_Click}) {
        f.printer.pages.clear();
        (w.*print)();
        all += ShowPages(f.printer.pages);
    }
    EXPECT_TRUE(MatchesTestData(all, "smalltournament-prints.txt"));
}

// Standings that cannot be saved leave both files as they were: the 2-1
// option never stands in the header without its group table.
TEST(Standings, TheHeaderAndTheGroupTableChangeTogether) {
    Fixture f;
    auto t = Made(f, {4, 4});
    Local2Window w(f.state, t);
    w.Form_Load();
    AllResults(w);
    // Both files are read before the failure is set up. The header could still be written, so
    // finding it unchanged shows that a failed group table holds the header back as well.
    const std::string header = f.tmp.Get("LT261216fast"), groups = f.tmp.Get("LT261216grup");
    f.dir.failWriteOf = "LT261216grup";
    w.Form().Check2 = true;
    w.Check2_Click();
    EXPECT_EQ(f.tmp.Get("LT261216fast"), header);
    EXPECT_EQ(f.tmp.Get("LT261216grup"), groups);
    EXPECT_NE(f.dialogs.LastText().find("LT261216grup"), std::string::npos) << f.dialogs.LastText();
    f.dir.failWriteOf.clear();
    // The same click succeeds once the write is allowed, which shows that the earlier failure left
    // nothing in the way.
    w.Check2_Click();
    EXPECT_EQ(f.tmp.Get("LT261216fast").substr(0, 2), "1,");
    EXPECT_NE(f.tmp.Get("LT261216grup"), groups);
}

TEST(PlayoffPairing, WrongNumberMarkedThe21OptionAndPairingAgain) {
    Fixture f;
    auto t = Made(f, {5, 4});
    Local2Window w(f.state, t);
    w.Form_Load();
    AllResults(w);
    // Ticking the 2-1 option rewrites the header and shows the list again.
    w.Form().Check2 = true;
    w.Check2_Click();
    EXPECT_EQ(f.tmp.Get("LT261216fast").substr(0, 2), "1,");
    EXPECT_NE(w.Form().Label1.find("awarded a 2-1 victory"), std::string::npos);
    // Five marks for a playoff of four: three from the group of five and two from the group of
    // four. The refusal keeps the marks, so taking one away is enough to go on.
    for (int i : {0, 1, 2, 5, 6}) w.List1_DblClick(i);
    f.dialogs.inputs = {"4"};
    w.lt2mnu_pair_Click();
    EXPECT_EQ(f.dialogs.LastText(), "5 players selected, must be 4");
    EXPECT_FALSE(w.Form().Command3Visible);
    w.List1_DblClick(2);  // marking goes on
    // The first request used up the scripted size, so it is given again for each new attempt.
    f.dialogs.inputs = {"4"};
    w.lt2mnu_pair_Click();
    ASSERT_TRUE(w.Form().Command3Visible);
    w.Command3_Click();
    w.lt2mnu_rp_Click();
    // A stored result gives the second pairing something to lose, and the last check needs it to
    // see that the new bracket starts empty.
    Enter(w, "1", "2", "0");
    EXPECT_NE(t->BracketCell(1, 3), 0);

    // A new pairing asks first; Cancel keeps the playoff as it is.
    w.lt2mnu_po_Click();
    for (int i : {0, 1, 5, 6}) w.List1_DblClick(i);
    f.dialogs.inputs = {"4"};
    f.dialogs.answers = {Answer::Cancel};
    w.lt2mnu_pair_Click();
    EXPECT_EQ(f.dialogs.shown.back().title, "New pairing for the playoff");
    EXPECT_FALSE(w.Form().Command3Visible);
    f.dialogs.inputs = {"4"};
    w.lt2mnu_pair_Click();
    w.Command3_Click();
    EXPECT_EQ(t->BracketCell(1, 3), 0) << "the new pairing starts without results";
}

// The whole road of a small tournament into the ratings: played through,
// its file for the ranking system added in the Control Centre like a ZEP
// file, and the next calculation counting every match once. All players
// start at 1600 on one day, so each decided match moves its winner up and
// its loser down by 16 (K 32 times one half) and a draw moves nobody.
TEST(RankingFile, IsAddedInTheControlCentreAndCountedByTheNextCalculation) {
    Fixture f;
    auto t = Made(f, {4, 4});
    // Made gives each player a different rating, which would make every change depend on the
    // opponent. Equal ratings keep the expected numbers simple.
    for (int p = 1; p <= 8; ++p) f.state.Players[p].PrimoRating = f.state.Players[p].Rating = 1600;
    Local2Window w(f.state, t);
    w.Form_Load();
    // Round by round, table by table: 1-2, 3-4, 5-6, 7-8; 1-3, 2-4, 5-7,
    // 6-8; 1-4, 2-3, 5-8, 6-7. An entered 0-0 and a 1-1 are draws.
    const std::string results[] = {"20", "21", "21", "00", "21", "02", "20", "12", "21", "12", "20", "11"};
    for (size_t i = 0; i < std::size(results); ++i)
        Enter(w, std::to_string(i + 1), results[i].substr(0, 1), results[i].substr(1, 1));
    // Qualification: 1, 3, 4, 2 in group 1 and 5, 8, 6, 7 in group 2.
    w.lt2mnu_po_Click();
    for (int i : {0, 1, 4, 5}) w.List1_DblClick(i);
    f.dialogs.inputs = {"4"};
    w.lt2mnu_pair_Click();
    w.Command3_Click();
    // Seeds 5, 1, 3, 8: match 1 is 5 against 8, match 2 is 3 against 1.
    ASSERT_EQ(t->BracketCell(1, 2), 5);
    ASSERT_EQ(t->BracketCell(4, 2), 1);
    w.lt2mnu_rp_Click();
    // Player 5 beats player 8, and player 1 beats player 3 from the lower row. The final therefore
    // has player 5 above player 1.
    Enter(w, "1", "2", "0");
    Enter(w, "2", "1", "2");
    Enter(w, "3", "1", "2");  // the final: 1 beats 5
    Enter(w, "4", "9", "9");  // no match for third place
    w.lt2mnu_ro_Click();
    EXPECT_EQ(f.dialogs.LastText(),
              "Match file for the Ranking System successfully\rsaved as RKVLLT261216\rin your application directory.");
    const std::string rkvl = f.tmp.Get("RKVLLT261216");
    // The lines follow the matches as they were entered, with the winner moved to the front. The
    // 0-2 of 2 and 4 is written as 4,2 and the final as 1,5. The match for third place is absent.
    EXPECT_EQ(rkvl,
              "\"kontrol\"\r\n\"20261216\"\r\n"
              "1,2,0,0,\" \"\r\n3,4,0,0,\" \"\r\n5,6,0,0,\" \"\r\n7,8,0,0,\"X\"\r\n"
              "1,3,0,0,\" \"\r\n4,2,0,0,\" \"\r\n5,7,0,0,\" \"\r\n8,6,0,0,\" \"\r\n"
              "1,4,0,0,\" \"\r\n3,2,0,0,\" \"\r\n5,8,0,0,\" \"\r\n6,7,0,0,\"X\"\r\n"
              "5,8,0,0,\" \"\r\n1,3,0,0,\" \"\r\n1,5,0,0,\" \"\r\n");

    // Add Tournament offers it, registers it unchanged and the register
    // names it in place of the placeholder.
    using namespace std::chrono;
    // The clock of the fixture does not reach the file system, so the file bears the time of the
    // test run until it is set to the day of the tournament.
    std::filesystem::last_write_time(
        f.tmp.path() / "RKVLLT261216",
        file_clock::from_sys(time_point_cast<system_clock::duration>(sys_days{year{2026} / 12 / 16})));
    ControlCentre cc(f.state);
    cc.Form_Load();
    cc.Option_Click(CcOption::AddTournament);
    // The list shows the name with a hyphen that the file on disk does not have. The register
    // entry checked below uses the name without it.
    ASSERT_EQ(cc.Form().List3.lines, std::vector<std::string>{"RKVL-LT261216"});
    f.dialogs.shown.clear();
    cc.List3_DblClick(0);
    EXPECT_EQ(f.dialogs.Texts(), (std::vector<std::string>{"No errors found", "File validated and added"}));
    EXPECT_EQ(f.tmp.Get("RKVLLT261216"), rkvl);
    EXPECT_EQ(f.tmp.Get("ZEPR2026.DAT"), "\"RKVLLT261216\"\r\n");

    const CalculationResult run = CalculateRatings(f.state, 1, 12, nullptr, CalculationMode::Batch);
    ASSERT_TRUE(run.Saved) << run.WriteError;
    // Won, drawn, lost and the rating of players 1 to 8.
    const int expected[8][4] = {{5, 0, 0, 1680}, {0, 0, 3, 1552}, {2, 0, 2, 1600}, {1, 0, 2, 1584},
                                {4, 0, 1, 1648}, {0, 1, 2, 1568}, {0, 2, 1, 1584}, {1, 1, 2, 1584}};
    // Player 1 won three group matches and two in the playoff: 1600 + 5 times 16 = 1680. Player 8
    // beat 6, drew with 7 and lost twice to 5: 1600 + 16 - 32 = 1584. A round-robin match and a
    // playoff match between the same two players both count.
    for (int p = 1; p <= 8; ++p) {
        const PlayerRecord& r = f.state.Players[p];
        EXPECT_EQ((std::vector<int>{r.Won, r.Drawn, r.Lost, r.Rating}),
                  (std::vector<int>(std::begin(expected[p - 1]), std::end(expected[p - 1]))))
            << "player " << p;
    }
}
