/*
 * Pins the byte layout of the result files and how they are read back. Month and tournament files
 * are parsed as a run of values: four make a month record, five a tournament record, and a short
 * rest is dropped and reported as Truncated. Each value remembers whether it was quoted, so a
 * record can be rewritten in its own form. Tests that touch files work through the Fixture's
 * directory and then compare the exact bytes it holds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "results/TournamentResultFile.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

// Names are recognised in any letter case, but DashedName gives them back in capitals, with the
// dash after the four-letter prefix. A date too short to hold a month yields an empty month.
TEST(ResultFileNames, NamesAndOverviewForms) {
    EXPECT_EQ(MonthFileName(1996, 3), "RS199603.DAT");
    EXPECT_EQ(MonthFileName(2026, 12), "RS202612.DAT");
    EXPECT_EQ(RegisterFileName(1996), "ZEPR1996.DAT");
    EXPECT_EQ(RzepFileName("1234"), "RZEP1234.DAT");
    EXPECT_EQ(RkvlFileName("LT960315"), "RKVLLT960315");
    EXPECT_EQ(TournamentCode("RZEP1234.DAT"), "1234");
    EXPECT_TRUE(IsRzepName("rzep1234.dat"));
    EXPECT_TRUE(IsRkvlName("RkvlLT960315"));
    EXPECT_FALSE(IsRkvlName("RZEP1234.DAT"));
    EXPECT_EQ(DashedName("rzep1234.dat"), "RZEP-1234.DAT");
    EXPECT_EQ(DashedName("RKVLLT960315"), "RKVL-LT960315");
    EXPECT_EQ(UndashedName("RKVL-LT960315"), "RKVLLT960315");
    EXPECT_EQ(MonthFileOverviewName(1996, 3), "RS1996-03.DAT");
    EXPECT_EQ(MonthOfDate("19960315"), "03");
    EXPECT_EQ(MonthOfDate("1996"), "");
}

// Ids typed at the keyboard are written in quotes and imported ones bare. Winner and Loser must
// hide that difference, or the same player would count as two.
TEST(MonthFile, BothWrittenFormsReadAsOneListWithTheSameIds) {
    const ResultRecord keyboard = ResultRecord::Keyboard("19960305", "12", "34", false);
    const ResultRecord imported = ResultRecord::Imported("19960307", 12, 34, true);
    EXPECT_EQ(FormatResultRecord(keyboard), "\"19960305\",\"12\",\"34\",\" \"\r\n");
    EXPECT_EQ(FormatResultRecord(imported), "\"19960307\",12,34,\"X\"\r\n");

    const std::string bytes = FormatResultRecord(keyboard) + FormatResultRecord(imported);
    const auto c = ParseMonthFile(bytes);
    ASSERT_EQ(c.Records.size(), 2u);
    EXPECT_FALSE(c.Truncated);
    EXPECT_EQ(c.Records[0].Winner(), c.Records[1].Winner());
    EXPECT_EQ(c.Records[0].Loser(), c.Records[1].Loser());
    EXPECT_FALSE(c.Records[0].IsDraw());
    EXPECT_TRUE(c.Records[1].IsDraw());
    EXPECT_EQ(c.Records[1].Month(), "03");
    // Rewritten, every record keeps the form it was written in.
    EXPECT_EQ(FormatMonthFile(c.Records), bytes);
}

// The text holds seven values over three lines. The first four make a record although a line end
// splits them; the last three are one short, so they are dropped and set Truncated. Empty input is
// a complete file without records.
TEST(MonthFile, ValuesAreReadRegardlessOfLineEndsAndAShortLastRecordIsLeftOut) {
    const auto c = ParseMonthFile("\"19960305\",\"12\"\r\n\"34\",\"x\"\r\n\"19960306\",5,6");
    ASSERT_EQ(c.Records.size(), 1u);
    EXPECT_EQ(c.Records[0].Mark(), "x");
    EXPECT_FALSE(c.Records[0].IsDraw()) << "the writers' rule takes only the capital X";
    EXPECT_TRUE(c.Truncated);
    EXPECT_TRUE(ParseMonthFile("").Records.empty());
    EXPECT_FALSE(ParseMonthFile("").Truncated);
}

TEST(MonthFile, AppendCreatesAndAppendsAndMissingFilesReadAsNothing) {
    Fixture f;
    EXPECT_FALSE(ReadMonthFile(f.dir, 1996, 3));
    ASSERT_TRUE(AppendResultRecord(f.dir, 1996, 3, ResultRecord::Keyboard("19960305", "1", "2", false)));
    ASSERT_TRUE(AppendResultRecord(f.dir, 1996, 3, ResultRecord::Imported("19960306", 2, 1, true)));
    ASSERT_TRUE(AppendResultRecords(f.dir, 1996, 4, {}));
    EXPECT_EQ(f.tmp.Get("RS199603.DAT"), "\"19960305\",\"1\",\"2\",\" \"\r\n\"19960306\",2,1,\"X\"\r\n");
    EXPECT_TRUE(MonthFileExists(f.dir, 1996, 4)) << "an append of nothing still creates the file";
    EXPECT_EQ(f.tmp.Get("RS199604.DAT"), "");
    const auto c = ReadMonthFile(f.dir, 1996, 3);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Records.size(), 2u);
    // WriteMonthFile replaces the whole file, unlike the appends above, so only the record passed
    // in remains.
    ASSERT_TRUE(WriteMonthFile(f.dir, 1996, 3, {c->Records[1]}));
    EXPECT_EQ(f.tmp.Get("RS199603.DAT"), "\"19960306\",2,1,\"X\"\r\n");
    f.dir.failAppends = true;
    EXPECT_FALSE(AppendResultRecord(f.dir, 1996, 3, c->Records[0]));
}

TEST(TournamentRegister, PlaceholderInAnyCaseMeansEmpty) {
    // Four spellings of "nothing registered": the placeholder in three letter cases, and a file of
    // no bytes. Files() must not hand the placeholder out as if it were a file name.
    for (const char* bytes : {"\"No ZEP files\"\r\n", "\"No ZEP Files\"\r\n", "\"NO ZEP FILES\"\r\n", ""}) {
        const auto reg = ParseRegister(bytes);
        EXPECT_TRUE(reg.IsEmpty()) << bytes;
        EXPECT_TRUE(reg.Files().empty()) << bytes;
    }
    const auto reg = ParseRegister("\"RZEP1234.DAT\"\r\n\"RKVLLT960315\"\r\n");
    EXPECT_FALSE(reg.IsEmpty());
    EXPECT_EQ(reg.Files(), (std::vector<std::string>{"RZEP1234.DAT", "RKVLLT960315"}));
    EXPECT_TRUE(reg.Contains("rzep1234.dat"));
    EXPECT_FALSE(reg.Contains("RZEP9999.DAT"));
}

TEST(TournamentRegister, WritersKeepTheLayout) {
    Fixture f;
    EXPECT_FALSE(ReadRegister(f.dir, 1996));
    ASSERT_TRUE(WriteRegisterPlaceholder(f.dir, 1996, RegisterPlaceholder));
    EXPECT_EQ(f.tmp.Get("ZEPR1996.DAT"), "\"No ZEP files\"\r\n");
    ASSERT_TRUE(WriteRegisterPlaceholder(f.dir, 1996, RegisterPlaceholderReset));
    EXPECT_EQ(f.tmp.Get("ZEPR1996.DAT"), "\"No ZEP Files\"\r\n");
    // The entry is given in small letters and stored in capitals. The append that follows must
    // find the file already ending in a line end, and adds its own line below.
    ASSERT_TRUE(WriteRegister(f.dir, 1996, {"rzep1234.dat"}));
    ASSERT_TRUE(AppendRegisterEntry(f.dir, 1996, "RKVLLT960315"));
    EXPECT_EQ(f.tmp.Get("ZEPR1996.DAT"), "\"RZEP1234.DAT\"\r\n\"RKVLLT960315\"\r\n");
    // An empty list writes the placeholder rather than an empty file.
    ASSERT_TRUE(WriteRegister(f.dir, 1996, {}));
    EXPECT_EQ(f.tmp.Get("ZEPR1996.DAT"), "\"No ZEP files\"\r\n");
    EXPECT_TRUE(ReadRegister(f.dir, 1996)->IsEmpty());
}

// Without the added line end a new record would join the last line. A file ending in a lone "\r"
// gets just the missing "\n", so no blank line appears between the old record and the new ones,
// and an empty start gets no leading line end.
TEST(Appending, ALastLineWithoutItsLineEndGetsOneFirst) {
    const ResultRecord duel = ResultRecord::Keyboard("19960316", "3", "4", false);
    const std::string record = "\"19960316\",\"3\",\"4\",\" \"\r\n";
    const std::string last = "\"19960315\",\"1\",\"2\",\" \"";
    const struct {
        const char* file;
        std::function<void(Fixture&)> add;
        std::string before, after;
    } cases[] = {
        {"RS199603.DAT", [&](Fixture& f) { ASSERT_TRUE(AppendResultRecord(f.dir, 1996, 3, duel)); }, last,
         last + "\r\n" + record},
        {"RS199603.DAT",
         [&](Fixture& f) {
             ASSERT_TRUE(AppendResultRecords(f.dir, 1996, 3, {duel, duel}));
         },
         last + "\r", last + "\r\n" + record + record},
        {"RS199603.DAT", [&](Fixture& f) { ASSERT_TRUE(AppendResultRecord(f.dir, 1996, 3, duel)); }, "", record},
        {"ZEPR1996.DAT", [](Fixture& f) { ASSERT_TRUE(AppendRegisterEntry(f.dir, 1996, "RKVLLT960315")); },
         "\"RZEP1111.DAT\"", "\"RZEP1111.DAT\"\r\n\"RKVLLT960315\"\r\n"},
        {"ZEPR1996.DAT",
         [](Fixture& f) {
             std::string bytes;
             // RegisterWithEntry hands the complete new content back in `bytes`; storing it here
             // lets this row share the comparison used for the others.
             ASSERT_TRUE(RegisterWithEntry(f.dir, 1996, "RZEP2222.DAT", false, bytes));
             f.tmp.Put("ZEPR1996.DAT", bytes);
         },
         "\"RZEP1111.DAT\"", "\"RZEP1111.DAT\"\r\n\"RZEP2222.DAT\"\r\n"},
    };
    for (const auto& c : cases) {
        Fixture f;
        // An empty `before` leaves the file out altogether, so that row tests creation by the
        // append.
        if (!c.before.empty()) f.tmp.Put(c.file, c.before);
        // An ASSERT inside `add` returns from the lambda alone. The comparison below still runs
        // and shows which file and starting bytes failed.
        c.add(f);
        EXPECT_EQ(f.tmp.Get(c.file), c.after) << c.file << " after " << c.before;
    }
}

// The mark is an optional first value, recognised by its text; without it the first value is taken
// as the date. Formatting always puts the mark in, so a file read without one gains it when
// written, while a file that had it comes back byte for byte.
TEST(TournamentResultFile, WithAndWithoutTheValidationMark) {
    // An RKVL file as the small tournament writes it.
    const std::string rkvl = "\"kontrol\"\r\n\"19960315\"\r\n12,34,0,0,\" \"\r\n7,12,0,0,\"X\"\r\n";
    const auto a = ParseTournamentFile(rkvl);
    EXPECT_TRUE(a.HasValidationMark);
    EXPECT_EQ(a.Date(), "19960315");
    EXPECT_EQ(a.Month(), "03");
    ASSERT_EQ(a.Records.size(), 2u);
    EXPECT_EQ(a.Records[0], TournamentRecord::Make(12, 34, 0, 0, false));
    EXPECT_TRUE(a.Records[1].IsDraw());
    EXPECT_EQ(FormatTournamentFile(a.TournamentDate, a.Records), rkvl);

    // As the ZEP program leaves it: no mark, the date first, quoted ids.
    const auto b = ParseTournamentFile("19960402\r\n\"12345\",\"23456\",1,2,\" \"\r\n\"3\",\"4\",3,4\r\n");
    EXPECT_FALSE(b.HasValidationMark);
    EXPECT_EQ(b.Date(), "19960402");
    ASSERT_EQ(b.Records.size(), 1u);
    EXPECT_EQ(b.Records[0].Winner(), "12345");
    // The second record has four values, 3, 4, 3 and 4, and lacks the draw mark, so it is left
    // out.
    EXPECT_TRUE(b.Truncated);
    // Validated, the file says "kontrol" and keeps the date and the kept values as read.
    TournamentRecord kept = b.Records[0];
    // The replaced id is written bare beside a loser id that is still quoted: the form belongs to
    // the single value, not to the record or the file.
    kept.WinnerId = FieldValue{FieldValue::Kind::Unquoted, "5"};
    EXPECT_EQ(FormatTournamentFile(b.TournamentDate, {kept}), "\"kontrol\"\r\n19960402\r\n5,\"23456\",1,2,\" \"\r\n");

    EXPECT_TRUE(ParseTournamentFile("\"KONTROL\",\"19960315\"").HasValidationMark) << "any letter case";
    EXPECT_FALSE(ParseTournamentFile("").HasValidationMark);
}

TEST(TournamentResultFile, ReadAndWriteThroughTheDirectory) {
    Fixture f;
    EXPECT_FALSE(ReadTournamentFile(f.dir, "RZEP1234.DAT"));
    f.tmp.Put("rzep1234.dat", "\"kontrol\"\r\n\"19960315\"\r\n1,2,0,0,\" \"\r\n");
    const auto t = ReadTournamentFile(f.dir, "RZEP1234.DAT");
    ASSERT_TRUE(t) << "names match without regard to case";
    EXPECT_EQ(t->Records.size(), 1u);
    // The date is passed as a FieldValue, not as plain text, because its kind decides whether it
    // is written with quotes.
    ASSERT_TRUE(WriteTournamentFile(f.dir, "RKVLLT960315", FieldValue{FieldValue::Kind::Quoted, "19960315"},
                                    {TournamentRecord::Make(1, 2, 0, 0, true)}));
    EXPECT_EQ(f.tmp.Get("RKVLLT960315"), "\"kontrol\"\r\n\"19960315\"\r\n1,2,0,0,\"X\"\r\n");
}
