/*
 * Checks the text formats of the setup, player and statistics files, and the ordering of
 * SortedTextList. The file tests pass literal bytes to a Parse function, inspect the record or
 * table it fills, and in the round trips format that again and compare. Everything stays in
 * memory, so line ends, quotes and blanks in the literals are exactly what the parser sees. The
 * list tests compare bulk loading with adding line by line and with a standard stable sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "store/PlayerTable.h"
#include "store/RatingStats.h"
#include "store/SetupRecord.h"
#include "store/SortedTextList.h"
#include "store/Text.h"

using namespace dorkat;

namespace {
// Membership is inserted as it stands, so a caller supplies the quotes that make it text rather
// than a number. The trailing comma leaves a twelfth, empty field.
std::string PlayerLine(int id, const std::string& membership = "\"12345\"") {
    return std::to_string(id) + ",\"Player " + std::to_string(id) + "\",\"\"," + membership +
           ",1600,1600,0,0,0,0,0,\r\n";
}
}  // namespace

TEST(SetupFile, RoundTripIsByteExact) {
    // The two files cover both forms of the last line, empty and quoted, and a comma inside a
    // quoted name that must not split the field.
    const std::string files[] = {
        "\"The Best Ranking List\",1600,2026,0,400\r\n2099\r\n2399\r\n32\r\n24\r\n16\r\n\r\n",
        "\"Club, list\",1550,2025,12345,500\r\n2000\r\n2300\r\n30\r\n20\r\n10\r\n\"C:\\work\\pre.wrk\"\r\n",
    };
    for (const auto& bytes : files) {
        SetupRecord s;
        ASSERT_TRUE(ParseSetupFile(bytes, s));
        EXPECT_EQ(FormatSetupFile(s), bytes);
    }
}

TEST(SetupFile, LoadDefaultsAndShortFiles) {
    SetupRecord s;
    // Values that cannot be used load as defaults: a factor of 0 becomes 400, and a first limit of
    // 1500 becomes 2099.
    ASSERT_TRUE(ParseSetupFile("\"L\",1600,2026,0,0\r\n1500\r\n0\r\n0\r\n0\r\n0\r\n", s));
    EXPECT_EQ(s.WinExpectancyFactor, 400);
    EXPECT_EQ(s.Group1Limit, 2099);
    EXPECT_EQ(s.Group2Limit, 2399);
    EXPECT_EQ(s.AdjustConstant1, 32);
    EXPECT_EQ(s.AdjustConstant2, 24);
    EXPECT_EQ(s.AdjustConstant3, 16);
    EXPECT_TRUE(s.WorkfileName.IsEmpty());

    ASSERT_TRUE(ParseSetupFile("\"L\",1500,2025,7,450\r\n", s)) << "only line 1";
    EXPECT_EQ(s.DefaultRating, 1500);
    EXPECT_EQ(s.Group1Limit, 2099);
    EXPECT_FALSE(ParseSetupFile("\"L\",1500,2025\r\n", s)) << "fewer than five values";
    EXPECT_FALSE(ParseSetupFile("", s));
}

TEST(PlayerFile, RoundTripKeepsValuesAsHeld) {
    // Text and numbers must come back in the form they had: membership "12345" keeps its quotes,
    // 54321 stays bare, and the last field may be empty, text with blanks, or a plain 0.
    const std::string bytes =
        "1,\"Ann\",\"\",\"12345\",1600,1612,0,1600,3,1,2,\r\n"
        "2,\"Bo, Jr\",\"info\",54321,1700,1688,99,0,0,0,0,\"  12 34  56\"\r\n"
        "3,\" \",\" \",999999,1600,1600,77,0,0,0,0,0\r\n";
    PlayerTable t;
    ASSERT_EQ(ParsePlayerFile(bytes, t), PlayerFileLoad::Ok);
    EXPECT_EQ(t.PlayerCount, 3);
    // All three rows are loaded, but just one counts as active; their seventh fields are 0, 99 and
    // 77.
    EXPECT_EQ(t.ActiveCount, 1);
    EXPECT_EQ(t[2].Name, "Bo, Jr");
    EXPECT_EQ(t[2].CarriedTotals.AsText(), "  12 34  56");
    EXPECT_TRUE(t[1].CarriedTotals.IsEmpty());
    EXPECT_EQ(FormatPlayerFile(t), bytes);
}

TEST(PlayerFile, LoadRepairs) {
    PlayerTable t;
    // An id of 0 is replaced by the row's position, so these rows become 1 and 2. The second has
    // an empty membership field, which stays empty instead of becoming 999999.
    ASSERT_EQ(ParsePlayerFile("0,\"A\",\"\",\"1234\",1600,1600,0,0,0,0,0,\r\n"
                              "0,\"B\",\"\",,1600,1600,0,0,0,0,0,\r\n",
                              t),
              PlayerFileLoad::Ok);
    EXPECT_EQ(t[1].SysId, 1);
    EXPECT_EQ(t[2].SysId, 2);
    EXPECT_EQ(FormatPlayerRecord(t[1]), "1,\"A\",\"\",999999,1600,1600,0,0,0,0,0,\r\n")
        << "a short membership number becomes the plain number 999999";
    EXPECT_TRUE(t[2].HasNoMembershipNo());
}

TEST(PlayerFile, FailuresLeaveAnEmptyTable) {
    PlayerTable t;
    EXPECT_EQ(ParsePlayerFile("", t), PlayerFileLoad::Empty);
    // The first row is good and the second has a letter for a rating; the good row must not
    // survive the failure.
    EXPECT_EQ(ParsePlayerFile(PlayerLine(1) + "2,\"B\",\"\",1,x,1600,0,0,0,0,0,\r\n", t), PlayerFileLoad::Unreadable);
    EXPECT_EQ(t.PlayerCount, 0);
    EXPECT_EQ(ParsePlayerFile(PlayerLine(1) + "2,\"B\",\"\"", t), PlayerFileLoad::Unreadable) << "ends inside";

    // A table filled to the limit loads, and one row more fails as a whole instead of keeping the
    // first 1998.
    std::string full;
    for (int i = 1; i <= MaxPlayers; ++i) full += PlayerLine(i);
    EXPECT_EQ(ParsePlayerFile(full, t), PlayerFileLoad::Ok);
    EXPECT_EQ(t.PlayerCount, 1998);
    EXPECT_EQ(ParsePlayerFile(full + PlayerLine(1999), t), PlayerFileLoad::TooMany);
    EXPECT_EQ(t.PlayerCount, 0);
    // Rows run from 0 to MaxPlayers inclusive, so row 0 is checked too.
    for (int i = 0; i <= MaxPlayers; ++i) ASSERT_EQ(t[i], PlayerRecord{}) << "row " << i << " cleared";
}

// Clearing empties every row that was changed.
TEST(PlayerFile, ClearEmptiesEveryChangedRow) {
    // The rows are changed directly and PlayerCount is left alone, so clearing by that count would
    // miss them. They are scattered, out of order, and include the last row.
    PlayerTable t;
    t[3].Name = "A";
    t[40].MembershipNo = TextOrNumber::Number(12345);
    t[MaxPlayers].CarriedTotals = TextOrNumber::Text("1 2 3");
    t[7].Won = 1;
    t.Clear();
    // The const reference reads rows without asking for writable access to them.
    const PlayerTable& view = t;
    for (int i = 0; i <= MaxPlayers; ++i) ASSERT_EQ(view[i], PlayerRecord{}) << "row " << i;

    // Again after a first clear, and on a copy of a changed table.
    t[5].Name = "B";
    // The copy is taken while row 5 is still changed, so it must clear that row itself,
    // independently of the original.
    PlayerTable copy = t;
    t.Clear();
    copy.Clear();
    EXPECT_EQ(view[5], PlayerRecord{});
    EXPECT_EQ(static_cast<const PlayerTable&>(copy)[5], PlayerRecord{});
}

TEST(StatsFile, RoundTripAndShortFiles) {
    RatingStats st;
    std::string bytes;
    for (int i = 1; i <= 26; ++i) bytes += std::to_string(1500 + i) + "\r\n";
    ASSERT_EQ(ParseStatsFile(bytes + "7\r\n", 2, st), StatsFileLoad::Ok) << "extra lines are ignored";
    EXPECT_EQ(st.At(1, 2), 1514);
    EXPECT_EQ(st.At(13, 2), 1526);
    EXPECT_EQ(FormatStatsFile(st, 2), bytes);
    RatingStats st2;
    // Three columns need 39 lines and there are 26, so the load is short after column 2 is
    // complete.
    EXPECT_EQ(ParseStatsFile(bytes, 3, st2), StatsFileLoad::Short);
    EXPECT_EQ(st2.At(13, 2), 1526) << "values read stay";
}

TEST(SortedTextList, CaseInsensitiveOrderEqualLinesAfterEarlierOnes) {
    SortedTextList l;
    for (const char* s : {"bob", "Alice", "alice", "Carl", "ALICE"}) l.Add(s);
    EXPECT_EQ(l.Lines(), (std::vector<std::string>{"Alice", "alice", "ALICE", "bob", "Carl"}));
    SortedTextList m;
    m.Assign({"bob", "Alice", "alice", "Carl", "ALICE"});
    EXPECT_EQ(m.Lines(), l.Lines());
}

TEST(SortedTextList, BulkOrderMatchesCaseInsensitiveStableOrder) {
    // Lines that share long prefixes, differ only in case or length, and
    // run past the packed sort key (33), fill it (24) or use few characters
    // (20: every key fits one number).
    struct Case {
        size_t maxLength;
        std::string alphabet;
    };
    // The explicit length 9 keeps the final zero byte in the alphabet; without it the string would
    // end before that byte.
    const Case cases[] = {
        {33, std::string("aAbB 0\xC9\xE9\0", 9)},
        {24, std::string("aAbB 0\xC9\xE9\0", 9)},
        {20, "aA0 "},
    };
    for (const Case& k : cases) {
        // A fixed seed with plain remainders gives the same lines on every run and platform, so a
        // failure can be repeated.
        std::mt19937 gen(7);
        std::vector<std::string> lines;
        for (int i = 0; i < 3000; ++i) {
            std::string l(static_cast<size_t>(gen() % (k.maxLength + 1)), ' ');
            for (auto& c : l) c = k.alphabet[gen() % k.alphabet.size()];
            // Every other line gets one of two 16-character prefixes that differ only in case,
            // plus up to 7 characters. This yields many ties, where only the input order decides.
            if (i % 2) l = (i % 4 == 1 ? "0  a  0 A  0 0 a" : "0  A  0 a  0 0 A") + l.substr(0, gen() % 8);
            // Prefix and tail can reach 23 characters, so this cuts them in the case of 20.
            lines.push_back(l.substr(0, k.maxLength));
        }
        std::vector<std::string> expected = lines;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
        SortedTextList l;
        l.Assign(lines);
        EXPECT_EQ(l.Lines(), expected) << k.maxLength;
    }
}

TEST(PlayerFile, ValuesReadBackAsTheyWereWritten) {
    // Numbers beyond a double's whole digits, and texts that hold a quote.
    const std::string bytes =
        "1,\"Ann\",\"\",12345678901234567890,1600,1612,0,1600,3,1,2,1e400\r\n"
        "2,Bo\"b,\"i\"x\",\"12345\",1700,1688,0,0,0,0,0,-0.5\r\n";
    PlayerTable t;
    ASSERT_EQ(ParsePlayerFile(bytes, t), PlayerFileLoad::Ok);
    EXPECT_EQ(t[1].MembershipText(), "12345678901234567890");
    EXPECT_EQ(t[2].Name, "Bo\"b");
    std::string once = FormatPlayerFile(t);
    // Only the first row is compared as bytes; the second, with its stray quotes, is checked by
    // value in the rounds below.
    EXPECT_EQ(once.substr(0, once.find("\r\n")), "1,\"Ann\",\"\",12345678901234567890,1600,1612,0,1600,3,1,2,1e400");
    // Round two reads what round one wrote, so a value that changes a little with each save would
    // show.
    for (int round = 0; round < 2; ++round) {
        PlayerTable again;
        ASSERT_EQ(ParsePlayerFile(once, again), PlayerFileLoad::Ok);
        for (int id = 1; id <= 2; ++id) EXPECT_EQ(again[id], t[id]) << "round " << round << ", player " << id;
        once = FormatPlayerFile(again);
    }
    EXPECT_EQ(FormatNumber(1e20), "100000000000000000000");
    EXPECT_EQ(FormatNumber(0.00001), "0.00001");
    EXPECT_EQ(FormatNumber(1.5), "1.5");
    // The division gives infinity, which has no digits to write and comes out as 0.
    EXPECT_EQ(FormatNumber(1.0 / 0.0), "0");
}
