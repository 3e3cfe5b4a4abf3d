/*
 * Checks the import of match results from a text file, from single formatted lines up to the month
 * files on disk. The reader splits the bytes into records of four values, and each record becomes
 * a fixed-column line in which faults carry a question mark. A list without faults is written
 * after a question, while a faulty one can be corrected in the form and then saved. Writing covers
 * the twelve month files of the rating year as one unit, and the imported bytes are remembered so
 * that a repeated import can be noticed. Queued answers and inputs are consumed in order, so they
 * must be set before the import starts.
 */
#include <gtest/gtest.h>

#include "controlcentre/ControlCentre.h"
#include "controlcentre/ImportFile.h"
#include "results/ResultFileNames.h"
#include "store/ImportFingerprints.h"
#include "store/RestorePoints.h"
#include "store/Text.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

using Lines = std::vector<std::string>;

namespace {

// Three players; the second has a text membership number. Today is
// 16 December 2026, the rating year 2026.
struct ImportFixture : Fixture {
    ImportFixture() {
        AddPlayer("Adams", 1600, "100001");
        AddPlayer("Brown", 1600, "AB12");
        AddPlayer("Clark", 1600, "100003");
        cc.Form_Load();
        dialogs.shown.clear();
    }
    // Imports a file of these bytes, OK to the explanation.
    void Import(const std::string& bytes) {
        // The Ok goes in front of the answers a case has queued, because the explanation is the
        // first dialog. A case therefore lists only the answers to the questions that come after
        // it.
        tmp.Put("import.txt", bytes);
        dialogs.answers.push_front(Answer::Ok);
        dialogs.fileNames = {(tmp.path() / "import.txt").string()};
        cc.Option_Click(CcOption::AddResultsFromFile);
    }
    ControlCentre cc{state};
};

}  // namespace

TEST(ImportLine, LayoutsAndMarks) {
    Fixture f;
    f.AddPlayer("Adams", 1600, "100001");
    f.AddPlayer("Brown", 1600, "AB12");
    f.AddPlayer("Clark", 1600, "100003");
    const MembershipIndex members(f.state.Players);
    // The rules hold the rating year, today's date, the number of players and the membership
    // index. With three players, Sys Id 4 is the first one too high.
    const ImportRules rules{2026, "20261216", 3, &members};
    struct Case {
        const char* date;
        const char* p1;
        const char* p2;
        const char* result;
        const char* line;
    };
    // The date fills columns 1 to 8, the players end in columns 18 and 28 and the result stands in
    // column 31, each followed by one column for the question mark. A membership number is
    // replaced by its Sys Id before the checks, so 1 against 100001 is the same player twice.
    // Today, 20261216, is accepted and the next day is not. The short date 2026121 is padded to
    // eight characters, which keeps its mark in column 9.
    const Case cases[] = {
        {"20261201", "1", "2", "1", "20261201         1         2  1 "},
        // Membership numbers stand as Sys Ids, a text one without regard to case.
        {"20261201", "100003", "ab12", "2", "20261201         3         2  2 "},
        {"20261216", " 3 ", "1", "0", "20261216         3         1  0 "},
        // The same player twice, by Sys Id and by membership number.
        {"20261201", "1", "100001", "0", "20261201         1?        1? 0  Error"},
        {"20261201", "1", "2", "3", "20261201         1         2  3? Error"},
        {"20261201", "A", "2", "1", "20261201         A?        2  1  Error"},
        {"20261201", "0", "2", "1", "20261201         0?        2  1  Error"},
        {"20261201", "1", "4", "1", "20261201         1         4? 1  Error"},
        {"20261201", "1", "999999", "1", "20261201         1    999999? 1  Error"},
        {"20251201", "1", "2", "1", "20251201?        1         2  1  Error"},
        {"20261217", "1", "2", "1", "20261217?        1         2  1  Error"},
        {"20261301", "1", "2", "1", "20261301?        1         2  1  Error"},
        {"2026121", "1", "2", "", "2026121 ?        1         2   ? Error"},
        // A value longer than its column pushes the others and is faulty.
        {"20261201", "000000001", "2", "1", "20261201  000000001?        2  1  Error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeImportLine(c.date, c.p1, c.p2, c.result, rules), c.line) << c.date << " " << c.p1 << " " << c.p2;
    // The columns that are read back.
    const ImportLineParts parts = SplitImportLine("20261201         3         2  2 ");
    // The parts come back without the padding of their columns, so they can be compared or written
    // as they are.
    EXPECT_EQ(parts.month, "12");
    EXPECT_EQ(parts.day, "01");
    EXPECT_EQ(parts.player1, "3");
    EXPECT_EQ(parts.player2, "2");
    EXPECT_EQ(parts.result, "2");
}

// A lone carriage return ends a line just as the pair does, and blanks around a value are dropped.
// The record after the empty line is not read, so two of the three remain. In the second text
// seven values cannot be divided into fours.
TEST(ImportFileValues, BlankLineEndsTheReadingAndValuesMustComeInFours) {
    auto v = ParseImportFile("20261201,1,2,1\r20261202, 2 ,3,0\r\n\r\n20261203,1,2,1\r\n");
    ASSERT_EQ(v.records.size(), 2u);
    EXPECT_TRUE(v.inFours);
    EXPECT_EQ(v.records[1][1], "2");
    v = ParseImportFile("20261201,1,2,1,20261202,1,2\r\n");
    EXPECT_FALSE(v.inFours);
    EXPECT_EQ(v.valueCount, 7u);
}

// The list made while reading: one line per record up to the blank line,
// the faulty ones counted, a record cut short left out.
TEST(ImportFileValues, TheListIsMadeAsTheFileIsRead) {
    Fixture f;
    f.AddPlayer("Adams", 1600, "100001");
    f.AddPlayer("Brown", 1600, "AB12");
    const MembershipIndex members(f.state.Players);
    // Only two players here, which makes the 9 in the second record faulty.
    const ImportRules rules{2026, "20261216", 2, &members};
    // Quotes are removed, and a line holding nothing but a blank ends the reading too, so the
    // record of 20261203 does not appear.
    auto l = ListImportFile("20261201,100001,ab12,1\r\n\"20261202\", 2 ,9,0\r\n \r\n20261203,1,2,1\r\n", rules);
    EXPECT_EQ(l.lines, (Lines{"20261201         1         2  1 ", "20261202         2         9? 0  Error"}));
    EXPECT_EQ(l.faulty, 1);
    EXPECT_TRUE(l.inFours);
    l = ListImportFile("20261201,1,2,1,20261202,1,2", rules);
    // Four of the seven values make a complete line; the three left over are not listed but still
    // count in valueCount.
    EXPECT_EQ(l.lines.size(), 1u);
    EXPECT_FALSE(l.inFours);
    EXPECT_EQ(l.valueCount, 7u);
}

// The December file already holds a record with quoted ids, which must stay as it is while new
// records with bare Sys Ids are appended behind it.
TEST(ImportResults, ErrorFreeFileIsWrittenThenErased) {
    ImportFixture f;
    f.tmp.Put("RS202612.DAT", "\"20261201\",\"1\",\"2\",\" \"\r\n");
    // Yes to adding the results, then Yes to erasing the file; Import puts the Ok for the
    // explanation before them.
    f.dialogs.answers = {Answer::Yes, Answer::Yes};
    f.Import("20261202,1,2,2\r\n20261105,100003,AB12,0\r\n20261203,3,1,1\r\n");
    EXPECT_EQ(f.dialogs.Texts(),
              (Lines{f.dialogs.shown[0].text, "No errors detected\rDo you wish to add these results to month files?",
                     "No errors detected\rDo you wish to add these results to month files?"
                     "Do you want the original file erased now?",
                     "OK, " + (f.tmp.path() / "import.txt").string() + " has been erased",
                     "Match results successfully added to month files"}));
    EXPECT_EQ(f.dialogs.shown[1].title, "No errors in imported file");
    EXPECT_EQ(f.dialogs.shown[2].title, "What to do with error free imported file");
    EXPECT_FALSE(f.tmp.Has("import.txt"));
    // Result 2 puts player 2 first; a draw keeps the order and writes X.
    EXPECT_EQ(f.tmp.Get("RS202612.DAT"),
              "\"20261201\",\"1\",\"2\",\" \"\r\n"
              "\"20261202\",2,1,\" \"\r\n"
              "\"20261203\",3,1,\" \"\r\n");
    // 100003 and AB12 become 3 and 2, and result 0 writes the X mark.
    EXPECT_EQ(f.tmp.Get("RS202611.DAT"), "\"20261105\",3,2,\"X\"\r\n");
    // The other ten months had no results, yet their files are created as well.
    for (int m = 1; m <= 12; ++m) EXPECT_TRUE(f.tmp.Has(MonthFileName(2026, m))) << m;
    EXPECT_EQ(f.cc.Form().option, CcOption::FileOverview);
    // The import's restore point holds the list of imported files too.
    const auto points = RestorePoints(f.dir, f.clock).List();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].Absent.back(), ImportFingerprintFileName);
}

// No to the first question leaves the list on view and the disk alone. The second import of the
// same bytes gets as far as the question about erasing, where No keeps the file.
TEST(ImportResults, NoToTheQuestionsKeepsEverything) {
    ImportFixture f;
    f.dialogs.answers = {Answer::No};
    f.Import("20261202,1,2,1\r\n");
    EXPECT_EQ(f.cc.Form().List1.lines, Lines{"20261202         1         2  1 "});
    EXPECT_TRUE(f.cc.Form().List1.visible);
    EXPECT_FALSE(f.tmp.Has("RS202612.DAT"));

    f.dialogs.shown.clear();
    f.dialogs.answers = {Answer::Yes, Answer::No};
    f.Import("20261202,1,2,1\r\n");
    // Index 3 follows the explanation and the two questions. No warning about a repeated import
    // comes between them, because the first attempt wrote nothing.
    EXPECT_EQ(f.dialogs.shown[3].text,
              "OK, " + (f.tmp.path() / "import.txt").string() +
                  " is untouched.\rDon't import this file again (better move, rename or erase)");
    EXPECT_TRUE(f.tmp.Has("import.txt"));
    // The result stands once, though the file was read twice.
    EXPECT_EQ(f.tmp.Get("RS202612.DAT"), "\"20261202\",1,2,\" \"\r\n");
}

TEST(ImportResults, UnreadableFilesListNothing) {
    ImportFixture f;
    f.dialogs.answers = {Answer::Ok};
    // Import would create the file, so the missing name is handed to the file dialog directly.
    f.dialogs.fileNames = {(f.tmp.path() / "missing.txt").string()};
    f.cc.Option_Click(CcOption::AddResultsFromFile);
    ASSERT_EQ(f.dialogs.shown.size(), 2u);
    EXPECT_NE(f.dialogs.shown[1].text.find("cannot be opened"), std::string::npos);

    f.dialogs.shown.clear();
    // The first record is complete, but the file as a whole has seven values, and not even the
    // good record is listed.
    f.Import("20261202,1,2,1\r\n20261203,1,2\r\n");
    ASSERT_EQ(f.dialogs.shown.size(), 2u);
    EXPECT_NE(f.dialogs.shown[1].text.find("do not come in fours"), std::string::npos);
    EXPECT_EQ(f.cc.Form().List1.Count(), 0);
    EXPECT_TRUE(f.cc.Form().Command5.enabled);

    // No result read (an empty file, a blank first line): nothing is added
    // and the file is not offered for erasing.
    for (const char* bytes : {"", "\r\n20261202,1,2,1\r\n"}) {
        f.dialogs.shown.clear();
        // Two Yes answers stand ready, so if a question were asked after all, the file would be
        // erased and the checks below would fail. They are set anew in each round because they go
        // unused.
        f.dialogs.answers = {Answer::Yes, Answer::Yes};
        f.Import(bytes);
        ASSERT_EQ(f.dialogs.shown.size(), 2u) << bytes;
        EXPECT_EQ(f.dialogs.shown[1].text, "The file " + (f.tmp.path() / "import.txt").string() +
                                               " holds no match results.\r\rNothing has been imported.");
        EXPECT_TRUE(f.tmp.Has("import.txt"));
        EXPECT_FALSE(f.tmp.Has("RS202612.DAT"));
    }
}

// Leads one faulty file through the whole correction: choose the mode, try to save too early,
// correct one line, delete another, save.
TEST(ImportResults, CorrectionModeCorrectsTogglesDeletesAndSaves) {
    ImportFixture f;
    f.dialogs.inputs = {"7", " ", "2"};
    // Two of the three lines are faulty. The second has two faults, a date of seven digits and an
    // unknown player 9, but counts once; the third names the same player twice.
    f.Import("20261202,1,2,1\r\n2026111,9,2,1\r\n20261204,1,1,0\r\n");
    const ControlCentreForm& k = f.cc.Form();
    EXPECT_EQ(f.dialogs.events[1], "beep");
    EXPECT_EQ(f.dialogs.events[2],
              "input: 2 errors detected. You have 2 choices:\r\r1. Inspect the file\r"
              "2. Correct all errors and add the results to month files\r\rPlease enter 1 or 2");
    EXPECT_EQ(f.dialogs.events[3], f.dialogs.events[2]) << "any other answer asks again";
    EXPECT_EQ(f.dialogs.events[4], f.dialogs.events[2]) << "blanks are an answer too";
    EXPECT_EQ(f.dialogs.shown.back().text,
              "OK. Select each line with error(s) and correct.\rClick the Save button when you are ready.\r"
              "You may delete a transaction by selecting\rit and clicking Delete.");
    EXPECT_FALSE(k.Command1.visible);
    EXPECT_TRUE(k.Command3.visible && k.Command4.visible && k.Command9.visible);
    EXPECT_EQ(k.Command3.caption, "&Correct");
    // Enter belongs to the Correct button in this mode, which is what the Form_KeyEnter call
    // further down relies on.
    EXPECT_EQ(k.defaultButton, 3);
    EXPECT_EQ(k.Label4.caption, "Player 1");
    EXPECT_EQ(k.Label6.caption, "Result");
    EXPECT_TRUE(k.Text1.visible && k.Text6.visible);
    EXPECT_FALSE(k.Command5.enabled);
    // The year box is filled from the rating year at the start, as imported results must fall in
    // that year.
    EXPECT_EQ(k.Text1.text, "2026");

    // Saving with faults left selects the first.
    f.dialogs.shown.clear();
    // Nothing is written while a faulty line remains. The first one, at index 1, is selected and
    // loaded, so the user can go on correcting there.
    f.cc.Command4_Click();
    EXPECT_EQ(f.dialogs.shown.back().title, "Errors in imported file");
    EXPECT_EQ(k.List1.selected, 1);
    EXPECT_EQ(k.Text2.text, "11") << "the selected faulty line is in the boxes";

    // A double-click on a line starts no new import over the corrections.
    f.dialogs.shown.clear();
    f.cc.List1_DblClick();
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(k.List1.Count(), 3);

    // The faulty line goes into the boxes; a good one empties them.
    f.cc.List1_Click(1);
    EXPECT_EQ(k.Text2.text, "11");
    // The date 2026111 is cut by column: month 11 and day 1 with the blank that pads it to eight
    // characters.
    EXPECT_EQ(k.Text3.text, "1 ");
    EXPECT_EQ(k.Text4.text, "9");
    EXPECT_EQ(k.Text5.text, "2");
    EXPECT_EQ(k.Label11.caption, "Brown") << "the name beside a Sys Id";
    f.cc.List1_Click(0);
    EXPECT_EQ(k.Text4.text, "");
    // Selecting the good line has emptied the boxes, so the faulty line must be loaded again
    // before it can be changed.
    f.cc.List1_Click(1);

    // Boxes 2, 3 and 4 are month, day and player 1. Month and day are typed as single digits on
    // purpose, to see them padded.
    f.cc.Text_Change(2, "3");
    f.cc.Text_Change(3, "7");
    f.cc.Text_Change(4, "3");
    // The result steps 1, 2, 0, 1.
    f.cc.Text_Click(6);
    EXPECT_EQ(k.Text6.text, "2");
    f.cc.Text_Click(6);
    EXPECT_EQ(k.Text6.text, "0");
    f.cc.Text_Click(6);
    EXPECT_EQ(k.Text6.text, "1");
    // Rebuilds the selected line from the boxes: 2026, 03 and 07 give 20260307, and with player 3
    // in place of 9 the line passes the checks and loses its marks.
    f.cc.Form_KeyEnter();
    EXPECT_EQ(k.Text2.text, "03");
    EXPECT_EQ(k.Text3.text, "07");
    EXPECT_EQ(k.List1.lines[1], "20260307         3         2  1 ");

    // A good line cannot be deleted; a faulty one can.
    f.cc.List1_Click(0);
    // The click on Delete is ignored here because the selected line has no fault.
    f.cc.Command9_Click();
    EXPECT_EQ(k.List1.Count(), 3);
    f.cc.List1_Click(2);
    f.cc.Command9_Click();
    EXPECT_EQ(k.List1.Count(), 2);
    EXPECT_EQ(k.Text5.text, "");

    f.dialogs.shown.clear();
    // The two remaining lines are both good, so they can be written, each to the file of its own
    // month: December for the first, March for the corrected one.
    f.cc.Command4_Click();
    EXPECT_EQ(f.dialogs.Texts(), Lines{"Validated results successfully added to month files\r\r"
                                       "Don't import this file again (better move, rename or erase)"});
    EXPECT_EQ(f.tmp.Get("RS202612.DAT"), "\"20261202\",1,2,\" \"\r\n");
    EXPECT_EQ(f.tmp.Get("RS202603.DAT"), "\"20260307\",3,2,\" \"\r\n");
    EXPECT_TRUE(f.tmp.Has("import.txt")) << "saving never erases the file";
    EXPECT_EQ(k.option, CcOption::FileOverview);
}

// The twelve month files change together or not at all. January has a record and July exists
// empty, so existing files of both kinds can be compared with their former state.
TEST(ImportResults, AFailedWriteChangesNoMonthFile) {
    TempDir tmp;
    FailingDataDir dir(tmp.str());
    const std::string january = "\"20260105\",\"1\",\"2\",\" \"\r\n";
    tmp.Put("RS202601.DAT", january);
    tmp.Put("RS202607.DAT", "");
    // None of the results falls in June, yet its failure stops the import, since the files of all
    // twelve months are written.
    dir.failWriteOf = "RS202606.DAT";
    const Lines lines = {"20260110         1         2  1 ", "20260310         1         2  0 ",
                         "20261210         1         2  2 "};
    const IoResult io = WriteImportedResults(dir, 2026, lines);
    EXPECT_FALSE(io);
    EXPECT_NE(io.error.find("No month file has been changed."), std::string::npos);
    EXPECT_EQ(tmp.Get("RS202601.DAT"), january);
    EXPECT_EQ(tmp.Get("RS202607.DAT"), "");
    // January and July are left out because they existed before; the other months must not have
    // been created.
    for (int m : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) EXPECT_FALSE(tmp.Has(MonthFileName(2026, m))) << m;

    // Decided but not finished: the next start writes the months after all.
    dir.failWriteOf.clear();
    // Writing now fails only after the decision. The call still returns an error, but with decided
    // set, and the text must not claim that the month files are unchanged.
    dir.failDecided = true;
    const IoResult decided = WriteImportedResults(dir, 2026, lines);
    EXPECT_TRUE(!decided && decided.decided);
    EXPECT_EQ(decided.error.find("No month file has been changed."), std::string::npos) << decided.error;
    dir.failDecided = false;

    ASSERT_TRUE(WriteImportedResults(dir, 2026, lines));
    // One new line, although this is the third call: neither failed attempt had added the record
    // to January.
    EXPECT_EQ(tmp.Get("RS202601.DAT"), january + "\"20260110\",1,2,\" \"\r\n");
    EXPECT_EQ(tmp.Get("RS202603.DAT"), "\"20260310\",1,2,\"X\"\r\n");
    EXPECT_EQ(tmp.Get("RS202612.DAT"), "\"20261210\",2,1,\" \"\r\n");
}

// The lines were checked against the year of the reading: a year changed
// while they were corrected writes none of them into the other year's files.
TEST(ImportResults, SaveFileAfterTheRatingYearChangedWritesNothing) {
    ImportFixture f;
    f.dialogs.inputs = {"2"};
    f.Import("20261202,1,2,1\r\n20261203,1,1,1\r\n");
    // Removes the line that names the same player twice, so the remaining list is without faults
    // and only the changed year can stop the save.
    f.cc.List1_Click(1);
    f.cc.Command9_Click();
    f.state.Setup.RatingYear = 2025;
    f.dialogs.shown.clear();
    f.cc.Command4_Click();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    // Searching backwards from position 0 asks whether the text starts with this sentence.
    EXPECT_EQ(f.dialogs.shown[0].text.rfind("The rating year has changed since the file was read.", 0), 0u);
    EXPECT_FALSE(f.tmp.Has("RS202512.DAT"));
    EXPECT_FALSE(f.tmp.Has("RS202612.DAT"));
    // The lookup uses the bytes of the whole original file, including the deleted line. They are
    // not remembered, so the file can still be imported later without counting as a repeat.
    EXPECT_FALSE(ImportFingerprints(f.dir).Find("20261202,1,2,1\r\n20261203,1,1,1\r\n"));
}

// A plain failure and a decided one need opposite bookkeeping: after the first the file does not
// count as imported, after the second it does.
TEST(ImportResults, SaveFileReportsAFailedWrite) {
    ImportFixture f;
    f.dialogs.inputs = {"2"};
    f.Import("20261202,1,2,1\r\n20261203,1,1,1\r\n");
    f.cc.List1_Click(1);
    f.cc.Command9_Click();
    // Set only after the import and the deletion, so that the save is the step that fails.
    f.dir.failWrites = true;
    f.dialogs.shown.clear();
    f.cc.Command4_Click();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text.substr(0, 18), "Error writing file");
    EXPECT_FALSE(f.tmp.Has("RS202612.DAT"));
    EXPECT_EQ(f.cc.Form().option, CcOption::AddResultsFromFile) << "the list stays for another try";
    EXPECT_EQ(f.cc.Form().List1.Count(), 1);
    EXPECT_FALSE(ImportFingerprints(f.dir).Find("20261202,1,2,1\r\n20261203,1,1,1\r\n"));

    // Decided but not finished: the next start writes the results, so the
    // file counts as imported and a second import of it is warned about.
    f.dir.failWrites = false;
    f.dir.failDecided = true;
    f.dialogs.shown.clear();
    // The same list is saved again without a new import, which works because the failed attempt
    // left the option and the line in place.
    f.cc.Command4_Click();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_NE(f.dialogs.shown[0].text.find("Don't import this file again"), std::string::npos);
    EXPECT_TRUE(ImportFingerprints(f.dir).Find("20261202,1,2,1\r\n20261203,1,1,1\r\n"));
}
