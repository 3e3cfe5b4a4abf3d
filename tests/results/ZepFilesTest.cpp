/*
 * Exercises the reading of a ZEP tournament's setup and participant files. The setup is read
 * first, since its value 24 says whether a participant record has six or seven values, and that
 * answer is passed to the participant reader. Both readers fill an object owned by the caller and
 * clear it on failure, so the tests reuse one object across several readings to catch anything
 * left over.
 */
#include <gtest/gtest.h>

#include "results/ZepFiles.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Values 1..n of a setup file: texts at 1, 2, 16, 21, the integer n elsewhere;
// `third` is value 3 and `last` value 24.
std::string SetupValues(int n, int third = 1, int last = 0) {
    std::string out;
    for (int i = 1; i <= n; ++i) {
        if (i == 1 || i == 2 || i == 16 || i == 21)
            out += "\"text" + std::to_string(i) + "\"";
        else
            out += std::to_string(i == 3 ? third : i == 24 ? last : i);
        // Lines break after every sixth value, a place that means nothing to the format, so a
        // reader that worked line by line would fail.
        out += i % 6 == 0 || i == n ? "\r\n" : ",";
    }
    return out;
}

// The last number, 100000 + i, does not fit in 16 bits, so a membership number cannot be read like
// the setup's integers.
std::string Participant(int i, bool seventh) {
    std::string line = std::to_string(i) + ",\"Player " + std::to_string(i) + "\",0,0,0," + std::to_string(100000 + i);
    if (seventh) line += ",1";
    return line + "\r\n";
}

}  // namespace

TEST(ZepSetup, ReadsAllValuesWhereverLinesEnd) {
    Fixture f;
    f.tmp.Put("1234FAST.DAT", SetupValues(24, 5, 1));
    ZepSetupRecord setup;
    ASSERT_TRUE(ReadZepSetup(f.dir, ZepSetupFileName("1234"), setup)) << "names match without regard to case";
    EXPECT_TRUE(setup.Usable());
    EXPECT_EQ(setup.Number[3], 5);
    EXPECT_EQ(setup.PlayerLimit(), 10);
    EXPECT_FALSE(setup.Sanctioned());
    EXPECT_TRUE(setup.SeventhParticipantValue());
    EXPECT_EQ(setup.Text[1], "text1");
    EXPECT_EQ(setup.Text[21], "text21");
    EXPECT_EQ(setup.Number[23], 23);
}

TEST(ZepSetup, LaterValuesAreOptionalAndEveryReadingStartsClear) {
    Fixture f;
    f.tmp.Put("1111fast.dat", SetupValues(24, 1, 1));
    f.tmp.Put("2222fast.dat", SetupValues(16));
    f.tmp.Put("3333fast.dat", SetupValues(15));
    f.tmp.Put("4444fast.dat", SetupValues(20) + "\"x\",\"not a number\",22\r\n");
    std::string tooBig = SetupValues(16);
    // The commas in the pattern make sure that value 4 itself is hit and not a digit inside
    // another value. 99999 is above 32767, the most a signed 16-bit integer holds.
    tooBig.replace(tooBig.find(",4,"), 3, ",99999,");
    f.tmp.Put("5555fast.dat", tooBig);

    ZepSetupRecord setup;
    ASSERT_TRUE(ReadZepSetup(f.dir, "1111fast.dat", setup));
    ASSERT_TRUE(setup.SeventhParticipantValue());
    // A file that ends after value 16 is a good setup; value 24 of the
    // tournament read before does not linger.
    ASSERT_TRUE(ReadZepSetup(f.dir, "2222fast.dat", setup));
    // Text and Number share one numbering from 1. Value 16 is a text, so its place in Number stays
    // 0.
    EXPECT_EQ(setup.Number[16], 0);
    EXPECT_EQ(setup.Text[16], "text16");
    EXPECT_FALSE(setup.SeventhParticipantValue());
    EXPECT_EQ(setup.Number[17], 0);
    // A later value that does not read is passed over.
    ASSERT_TRUE(ReadZepSetup(f.dir, "4444fast.dat", setup));
    EXPECT_EQ(setup.Text[21], "x");
    EXPECT_EQ(setup.Number[22], 0);
    EXPECT_EQ(setup.Number[23], 22) << "values are taken one after another";

    // Failures leave nothing behind: a missing file, one that ends before
    // value 16, an integer beyond 16 bits among the first sixteen.
    for (const char* name : {"9999fast.dat", "3333fast.dat", "5555fast.dat"}) {
        // A good file with value 24 set is read before each failure, so that a reader which merely
        // returned false would be caught with the old values still in place.
        ASSERT_TRUE(ReadZepSetup(f.dir, "1111fast.dat", setup));
        EXPECT_FALSE(ReadZepSetup(f.dir, name, setup)) << name;
        EXPECT_FALSE(setup.Usable()) << name;
        EXPECT_EQ(setup.Text[1], "") << name;
        EXPECT_FALSE(setup.SeventhParticipantValue()) << name;
    }
}

TEST(ZepSetup, NotFoundMessage) {
    Fixture f;
    ShowZepSetupNotFound(f.dialogs);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.events.front(), "beep");
    EXPECT_EQ(f.dialogs.shown[0].text, "Tournament setup not found\r");
    EXPECT_EQ(f.dialogs.shown[0].title, "ZEP directory not found");
    EXPECT_EQ(f.dialogs.shown[0].icon, Icon::Critical);
    EXPECT_EQ(f.dialogs.shown[0].buttons, Buttons::Ok);
}

// Participants are numbered from 1, and At gives a null pointer on either side of the list. A
// membership value may be quoted or bare; both come back as text.
TEST(ZepParticipantsFile, SixOrSevenValuesPerRecordAsTheSetupSays) {
    const std::string six = Participant(1, false) + "2,\"Anna Berg\",3,4,5,\"AB123\"\r\n";
    ZepParticipants list;
    ASSERT_TRUE(ParseZepParticipants(six, false, list));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(1)->Name, "Player 1");
    EXPECT_EQ(list.At(1)->MembershipText(), "100001");
    EXPECT_EQ(list.At(2)->Name, "Anna Berg");
    EXPECT_EQ(list.At(2)->MembershipText(), "AB123");
    EXPECT_EQ(list.At(0), nullptr);
    EXPECT_EQ(list.At(3), nullptr);

    const std::string seven = Participant(1, true) + Participant(2, true);
    ASSERT_TRUE(ParseZepParticipants(seven, true, list));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(2)->MembershipText(), "100002");
    // Read in the wrong layout the values fall out of step.
    EXPECT_FALSE(ParseZepParticipants(seven, false, list));
    EXPECT_EQ(list.Count(), 0);
    // The ten characters cut off are the comma, "AB123" with its quotes and the line end, which
    // leaves the second record with five values.
    EXPECT_FALSE(ParseZepParticipants(six.substr(0, six.size() - 10), false, list)) << "a record cut short";
    ASSERT_TRUE(ParseZepParticipants("", false, list));
    EXPECT_EQ(list.Count(), 0);
}

TEST(ZepParticipantsFile, AtMost998Records) {
    Fixture f;
    std::string full;
    for (int i = 1; i <= MaxZepParticipants; ++i) full += Participant(i, false);
    f.tmp.Put("1234delt.dat", full);
    f.tmp.Put("5678delt.dat", full + Participant(999, false));
    ZepParticipants list;
    ASSERT_TRUE(ReadZepParticipants(f.dir, ZepParticipantFileName("1234"), false, list));
    EXPECT_EQ(list.Count(), MaxZepParticipants);
    EXPECT_EQ(list.At(998)->Name, "Player 998");
    // One record over the limit refuses the whole file; the first 998 are not kept.
    EXPECT_FALSE(ReadZepParticipants(f.dir, "5678delt.dat", false, list));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(ReadZepParticipants(f.dir, "0000delt.dat", false, list));
}
