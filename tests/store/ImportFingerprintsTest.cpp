/*
 * Checks the memory of imported files, which warns when the same content comes again, whatever its
 * name. Remember appends a line for the content with its time and file name, and Find looks the
 * content up. BeforeImport asks the user if the content is known, and AfterImport stores it once
 * the import is done.
 */
#include <gtest/gtest.h>

#include "store/ImportFingerprints.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

TEST(ImportFingerprints, TheSameContentIsFoundWithItsDate) {
    TempDir tmp;
    FailingDataDir dir(tmp.str());
    ImportFingerprints prints(dir);
    const std::string a = "\"20261201\",\"1\",\"2\",\" \"\r\n";
    const std::string b = "\"20261201\",\"1\",\"3\",\" \"\r\n";
    EXPECT_FALSE(prints.Find(a)) << "no memory yet";
    ASSERT_TRUE(prints.Remember(a, "2026-12-16 10:00:00", "club\tdec.txt"));
    EXPECT_FALSE(prints.Find(b)) << "other content";
    EXPECT_FALSE(prints.Find(a + a)) << "longer content";
    // A new object finds the entry too, so the memory lives in the file and not in the object.
    const auto earlier = ImportFingerprints(dir).Find(a);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->When, "2026-12-16 10:00:00");
    // Tabs separate the fields of a line, so a tab in the name is stored as a space.
    EXPECT_EQ(earlier->Name, "club dec.txt");
    EXPECT_NE(ImportedBeforeText(*earlier, "copy.txt").find("imported on 2026-12-16 10:00:00"), std::string::npos);

    tmp.Put(ImportFingerprintFileName, "garbage line\r\n" + tmp.Get(ImportFingerprintFileName));
    EXPECT_TRUE(prints.Find(a)) << "a damaged line does not hide the others";
    dir.failAppends = true;
    EXPECT_FALSE(prints.Remember(b, "x", "y"));
}

// A memory whose last line was cut off still remembers the next import.
TEST(ImportFingerprints, ALineCutOffDoesNotSwallowTheNext) {
    TempDir tmp;
    FailingDataDir dir(tmp.str());
    const std::string a = "\"20261201\",\"1\",\"2\",\" \"\r\n";
    // One piece has no line end, the other a CR without LF. An entry simply appended would become
    // part of the torn line and be lost.
    for (const std::string torn : {"98:fedcba98", "98:fedcba9876543210\t2026-12-02 11:30:00\tx.txt\r"}) {
        tmp.Put(ImportFingerprintFileName, torn);
        ImportFingerprints prints(dir);
        ASSERT_TRUE(prints.Remember(a, "2026-12-16 10:00:00", "dec.txt"));
        const auto earlier = prints.Find(a);
        ASSERT_TRUE(earlier) << torn;
        EXPECT_EQ(earlier->Name, "dec.txt");
    }
    // The file still holds the second piece from the last pass, ahead of the new entry.
    EXPECT_EQ(ImportFingerprints(dir).All().front().Name, "x.txt") << "the line ended in CR keeps its name";
}

// The warning comes before anything is written and names the first import.
TEST(ImportFingerprints, ASecondImportIsCaughtBeforeWriting) {
    Fixture f(Date{2026, 12, 16});
    const std::string file = "\"20261201\",\"1\",\"2\",\" \"\r\n";
    ASSERT_TRUE(BeforeImport(f.state, "dec.txt", file, {"rs202612.kvl"}));
    EXPECT_TRUE(f.dialogs.shown.empty());
    AfterImport(f.state, "dec.txt", file);

    // Four days later and under another name, the warning must still give the date and name of the
    // first import.
    f.clock.today = Date{2026, 12, 20};
    f.dialogs.answers = {Answer::No};
    EXPECT_FALSE(BeforeImport(f.state, "copy of dec.txt", file, {"rs202612.kvl"}));
    EXPECT_EQ(f.dialogs.LastText(),
              "The file copy of dec.txt holds the same results as dec.txt,\r"
              "which was imported on 2026-12-16 10:00:00.\r\r"
              "Importing it again would count every duel twice.\rDo you want to import it anyway?");
    f.dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(BeforeImport(f.state, "copy of dec.txt", file, {"rs202612.kvl"}));
}
