#include <gtest/gtest.h>

#include "preregistration/PreregEntries.h"
#include "preregistration/TurnWindow.h"
#include "preregistration/Workfile.h"
#include "store/Text.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

std::vector<std::string> Lines(const SortedTextList& l) { return l.Lines(); }

std::vector<std::string> Names(const TurnForm& f) {
    std::vector<std::string> out;
    for (const auto& r : f.Grid1) out.push_back(r.Name);
    return out;
}

std::string N(const char* name) { return NameFormat(name); }

// Workfile lines: each text between quotes, ended by CR LF; an empty text
// gives a blank line.
std::string Quoted(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out.append(l.empty() ? "" : "\"" + l + "\"").append("\r\n");
    return out;
}

}  // namespace

TEST(PreregEntries, LastFourCharactersDecideTheKind) {
    const struct {
        const char* entry;
        int sysId;
    } cases[] = {
        {"Adams                      12", 12},
        {"Adams                    1998", 1998},
        {"Reserved                    0", 0},
        {"Reserved slot              -3", -3},
        {"Some text ending in letters ab", 0},
        {"Number then text         7x", 7},  // a number at the start of the four counts
        {"12", 12},                          // shorter than four: the whole text
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(EntrySysId(c.entry), c.sysId) << c.entry;
    EXPECT_EQ(PlayerEntry("Adams", 12), N("Adams") + "   12");
    EXPECT_EQ(SlotEntry("Guest"), N("Guest") + "    0");
    EXPECT_EQ(PlayerEntry("Adams", 12).size(), 28u);
}

TEST(PreregEntries, GridHoldsActivePlayersByNameThenId) {
    Fixture f;
    f.AddPlayer("Morten", 1712, "1234567");
    const int voided = f.AddPlayer("Void", 1600);
    f.AddPlayer("adams", 980, "999999");
    const int deleted = f.AddPlayer("Gone", 1600);
    f.AddPlayer("Adams", 1500, "12345");
    f.state.Players[voided].PlayerStatus = StatusVoid;
    f.state.Players[deleted].PlayerStatus = StatusDeleted;

    const auto rows = BuildTurnGrid(f.state.Players);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (TurnGridRow{3, "   3", N("adams"), " 980", "  999999", ""}));
    EXPECT_EQ(rows[1], (TurnGridRow{5, "   5", N("Adams"), "1500", "   12345", ""}));
    EXPECT_EQ(rows[2].Name, N("Morten"));
    EXPECT_EQ(TurnSortLine(f.state.Players[1]), N("Morten") + "   11712 1234567 0");
}

class TurnWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Grid order: Adams (2), Brown (3, rated 0), Clark (1).
        f.AddPlayer("Clark", 1700, "11111");
        f.AddPlayer("Adams", 1500, "22222");
        f.AddPlayer("Brown", 0, "33333");
        w.Form_Load();
        w.Form_Activate();
    }
    Fixture f;
    TurnWindow w{f.state};
};

TEST_F(TurnWindowTest, ButtonSkipsUnratedAndTakenRowsRightButtonOnlyTaken) {
    EXPECT_EQ(Names(w.Form()), (std::vector<std::string>{N("Adams"), N("Brown"), N("Clark")}));
    w.Command1_Click(2, 2);  // Clark first: the list still comes out in name order
    w.Command1_Click(0, 2);
    EXPECT_EQ(Lines(w.Form().List1), (std::vector<std::string>{N("Adams") + "    2", N("Clark") + "    1"}));
    EXPECT_EQ(Names(w.Form()), (std::vector<std::string>{"", N("Brown"), ""}));

    // The right button adds the unrated player and nothing twice.
    w.Grid1_MouseUp(0, 2);
    EXPECT_EQ(w.Form().List1.Count(), 3);
    EXPECT_EQ(w.Form().List1[1], N("Brown") + "    3");
    EXPECT_EQ(w.Form().Text4, "3");
    EXPECT_EQ(w.Form().Text1, "3");

    // Removing gives the name back to its row.
    w.Command2_Click(0);
    EXPECT_EQ(Names(w.Form()), (std::vector<std::string>{N("Adams"), "", ""}));
    EXPECT_EQ(w.Form().Text4, "2");
    w.Command2_Click(-1);  // no focused entry
    EXPECT_EQ(w.Form().List1.Count(), 2);
}

TEST_F(TurnWindowTest, SlotInputIsRefusedByFocusingTheFieldAtFault) {
    const struct {
        const char* nbr;
        const char* text;
        TurnForm::Focus focus;
        int added;
    } cases[] = {
        {"0", "Guest", TurnForm::Focus::Text2, 0},  {"100", "Guest", TurnForm::Focus::Text2, 0},
        {"ab", "Guest", TurnForm::Focus::Text2, 0}, {"", "Guest", TurnForm::Focus::Text2, 0},
        {"3", "G", TurnForm::Focus::Text3, 0},      {"3", "Say \"hi\"", TurnForm::Focus::Text3, 0},
        {"99", "Guest", TurnForm::Focus::None, 99}, {"1", "Gu", TurnForm::Focus::None, 1},
    };
    for (const auto& c : cases) {
        w.Command3_Click();
        w.Text2_Change(c.nbr);
        w.Text3_Change(c.text);
        w.Command8_Click();
        EXPECT_EQ(w.Form().focus, c.focus) << c.nbr << " " << c.text;
        EXPECT_EQ(w.Form().List2.Count(), c.added) << c.nbr << " " << c.text;
        EXPECT_EQ(w.Form().Text1, std::to_string(c.added));
        // Fields are emptied only after slots went in.
        EXPECT_EQ(w.Form().Text2, c.added ? "0" : c.nbr);
    }
    EXPECT_EQ(w.Form().List2[0], N("Gu") + "    0");
    w.List2_DblClick(0);
    EXPECT_EQ(w.Form().List2.Count(), 0);
    EXPECT_EQ(w.Form().Text1, "0");
}

TEST_F(TurnWindowTest, WorkfileRoundTripThroughTheSetupFile) {
    w.Command1_Click(0, 0);
    w.Text2_Change("2");
    w.Text3_Change("Guest");
    w.Command8_Click();
    // A folder whose name the file system spells in UTF-8: the file goes
    // there, the setup keeps that spelling, the message shows the letter.
    const std::string folder = "w\xC3\xB6rk";
    const std::string path = (f.tmp.path() / folder / "prereg.txt").string();
    std::filesystem::create_directory(f.tmp.path() / folder);
    f.dialogs.fileNames.push_back(path);
    w.Command4_Click();
    EXPECT_EQ(f.dialogs.LastText(), "Selected players saved as " + f.tmp.str() + "/w\xF6rk/prereg.txt");
    EXPECT_EQ(w.Form().Label1, TurnLabel1Hint);
    EXPECT_EQ(f.tmp.Get(folder + "/prereg.txt"),
              Quoted({N("Adams") + "    2", N("Guest") + "    0", N("Guest") + "    0"}));
    SetupRecord saved;
    ASSERT_TRUE(ParseSetupFile(f.tmp.Get("rfast.kvl"), saved));
    EXPECT_EQ(saved.WorkfileName.AsText(), path);

    // Unsaved changes go at the next activation, which shows the file saved last.
    w.Command3_Click();
    w.Form_Activate();
    EXPECT_EQ(Lines(w.Form().List1), (std::vector<std::string>{N("Adams") + "    2"}));
    EXPECT_EQ(w.Form().List2.Count(), 2);
    EXPECT_EQ(Names(w.Form()), (std::vector<std::string>{"", N("Brown"), N("Clark")}));
    EXPECT_EQ(w.Form().Text1, "3");
    EXPECT_EQ(w.Form().Text2, "0");
}

TEST_F(TurnWindowTest, WorkfileLinesAreClassifiedAndDeletedPlayersStayListed) {
    // Lines by hand: a player, a deleted player's id beyond the grid, a slot,
    // text that ends in letters, and an id past the player table.
    f.tmp.Put("old.txt", Quoted({N("Clark") + "    1", N("Left us") + "   44", N("Guest") + "    0",
                                 "Reserved for the club", "", N("Far") + " 9999"}));
    f.dialogs.fileNames.push_back((f.tmp.path() / "old.txt").string());
    w.Command7_Click();
    EXPECT_EQ(Lines(w.Form().List1),
              (std::vector<std::string>{N("Clark") + "    1", N("Far") + " 9999", N("Left us") + "   44"}));
    EXPECT_EQ(Lines(w.Form().List2), (std::vector<std::string>{N("Guest") + "    0", "Reserved for the club"}));
    EXPECT_EQ(Names(w.Form()), (std::vector<std::string>{N("Adams"), N("Brown"), ""}));
    EXPECT_EQ(w.Form().Text1, "5");
    EXPECT_EQ(w.Form().Text4, "3");
    // Loading does not change the workfile of the next activation.
    EXPECT_TRUE(f.state.Setup.WorkfileName.IsEmpty());

    w.Command2_Click(2);  // Left us: no row to give the name back to
    w.Command2_Click(1);  // Far
    EXPECT_EQ(Names(w.Form()), (std::vector<std::string>{N("Adams"), N("Brown"), ""}));
    EXPECT_EQ(w.Form().List1.Count(), 1);
}

TEST_F(TurnWindowTest, SaveAndLoadRefusalsAndQuestions) {
    // Only slots: nothing to save, and no dialog.
    w.Text2_Change("1");
    w.Text3_Change("Guest");
    w.Command8_Click();
    w.Command4_Click();
    EXPECT_EQ(f.dialogs.LastText(), "Nothing to save");
    EXPECT_EQ(f.dialogs.beeps, 1);

    // A cancelled save dialog writes nothing and leaves the saving hint.
    w.Command1_Click(0, 0);
    f.dialogs.fileNames.push_back(std::nullopt);
    w.Command4_Click();
    EXPECT_EQ(w.Form().Label1, TurnLabel1Saving);
    EXPECT_FALSE(f.tmp.Has("rfast.kvl"));

    // A workfile that cannot be written is reported and not remembered.
    f.dialogs.fileNames.push_back((f.tmp.path() / "no-such-folder" / "w.txt").string());
    w.Command4_Click();
    EXPECT_EQ(f.dialogs.shown.back().title, "File error");
    EXPECT_TRUE(f.state.Setup.WorkfileName.IsEmpty());

    // Loading over selected players asks first; Cancel keeps them.
    f.dialogs.answers.push_back(Answer::Cancel);
    w.Command7_Click();
    EXPECT_EQ(f.dialogs.LastText(), "Selected players will be erased\rProceed?");
    EXPECT_EQ(w.Form().List1.Count(), 1);
    // A file that cannot be opened: the message after the lists were emptied.
    f.dialogs.answers.push_back(Answer::Ok);
    f.dialogs.fileNames.push_back((f.tmp.path() / "missing.txt").string());
    size_t messagesWhenShown = 0;
    w.Changed = [&] { messagesWhenShown = f.dialogs.shown.size(); };
    w.Command7_Click();
    EXPECT_EQ(f.dialogs.LastText(), "Error opening file");
    EXPECT_EQ(messagesWhenShown, f.dialogs.shown.size() - 1) << "the emptied lists show behind the message";
    EXPECT_EQ(w.Form().List1.Count(), 0);
    EXPECT_EQ(Names(w.Form())[0], N("Adams"));

    // Exit asks only while players are selected.
    EXPECT_TRUE(w.Command6_Click());
    w.Command1_Click(0, 0);
    f.dialogs.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(w.Command6_Click());
    EXPECT_EQ(f.dialogs.LastText(), "Leave the list of selected players?");
}

TEST(TurnWindowEmpty, NoPlayersEnrolled) {
    Fixture f;
    TurnWindow w(f.state);
    w.Form_Activate();
    EXPECT_EQ(f.dialogs.LastText(), "No players enrolled yet");
    EXPECT_TRUE(w.Form().Grid1.empty());
}

TEST(Workfile, BlankLinesAreNoEntries) {
    EXPECT_EQ(ParseWorkfile("\"a    1\"\r\n\r\n\"b, with comma    0\"\r\n"),
              (std::vector<std::string>{"a    1", "b, with comma    0"}));
}
