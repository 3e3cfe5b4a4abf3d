/*
 * Checks the export of lists from the text conversion up to the complete command. BuildExportTable
 * turns the club's state into headers and rows, and ExportCsv and ExportHtml turn such a table
 * into UTF-8 text. The format tests use small tables made by hand, the later ones the Club below.
 * RunExport is given a directory instead of a state, so the Club has to be saved to disk before it
 * is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "extras/Export.h"
#include "lists/RankingList.h"
#include "support/Doubles.h"

using namespace dorkat;
using namespace dorkat::test;

TEST(Export, Utf8FromWindows1252) {
    // From 0xA0 up, a Windows-1252 byte equals its Unicode number: F8 is U+00F8 and becomes C3 B8.
    EXPECT_EQ(Utf8FromWindows1252("S\xF8ren \xC6\xD8\xC5 \xE6\xE5"),
              "S\xC3\xB8ren \xC3\x86\xC3\x98\xC3\x85 \xC3\xA6\xC3\xA5");
    // The range 0x80 to 0x9F needs a table instead: 80 is the euro sign U+20AC and 96 the dash
    // U+2013, three bytes each in UTF-8.
    EXPECT_EQ(Utf8FromWindows1252("\x80 \x96"), "\xE2\x82\xAC \xE2\x80\x93");
    EXPECT_EQ(Utf8FromWindows1252("plain"), "plain");
}

TEST(Export, CsvQuotesAsRfc4180) {
    ExportTable t;
    t.Headers = {"Name", "Info"};
    t.Rows = {{"Hansen, Ole", "says \"hi\""}, {"\xC5se", "plain"}};
    // Only fields with a comma or a quote are put in quotes, and inner quotes are doubled. The
    // last line ends in CR LF too.
    EXPECT_EQ(ExportCsv(t), "Name,Info\r\n\"Hansen, Ole\",\"says \"\"hi\"\"\"\r\n\xC3\x85se,plain\r\n");
}

TEST(Export, HtmlIsSelfContainedAndEscaped) {
    ExportTable t;
    t.Title = "Ranking list";
    t.Subtitle = "Club <A&B>";
    t.Headers = {"Name", "Rating"};
    // Runs parallel to Headers; true gives the cells of that column the class n.
    t.Numeric = {false, true};
    t.Rows = {{"\xD8rsted <b>", "1600"}};
    const std::string html = ExportHtml(t);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("name=\"viewport\""), std::string::npos);
    EXPECT_NE(html.find("<td>\xC3\x98rsted &lt;b&gt;</td><td class=\"n\">1600</td>"), std::string::npos);
    EXPECT_NE(html.find("Club &lt;A&amp;B&gt;"), std::string::npos);
    // None of these may occur anywhere in the page, so it loads nothing from outside and can be
    // opened offline.
    for (const char* outside : {"<script", "http:", "https:", "src=", "href=", "@import", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
}

namespace {
struct Club : Fixture {
    Club() {
        AddPlayer("\xC6rlig \xD8ster", 1650, "47110");
        AddPlayer("Bo, Hansen", 1700);
        // The highest rating of the three, so a deleted player slipping into the ranking would
        // head it.
        AddPlayer("Gone", 1800);
        state.Players[3].PlayerStatus = StatusDeleted;
        state.Players[1].OldRating = 1600;
        state.Stats.At(2, 1) = 1610;
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(SaveSetupFile(state));
        EXPECT_TRUE(SavePlayerFile(state));
        EXPECT_TRUE(SaveStatsFile(state));
    }
};
}  // namespace

TEST(Export, TablesOfTheThreeLists) {
    Club c;
    // The former order by SysId: 1 was first and 2 second. They have changed places since, which
    // gives the +1 and -1 in the last column; the +50 is 1650 less the old rating of 1600.
    OldRanking old{Date{2026, 11, 1}, {1, 2}};
    const ExportTable ranking = BuildExportTable(c.state, ExportKind::Ranking, &old, 12);
    ASSERT_EQ(ranking.Rows.size(), 2u) << "the deleted player is not ranked";
    EXPECT_EQ(ranking.Rows[0], (std::vector<std::string>{"1", "2", "Bo, Hansen", "1700", "0", "0", "0", "", "+1"}));
    EXPECT_EQ(ranking.Rows[1],
              (std::vector<std::string>{"2", "1", "\xC6rlig \xD8ster", "1650", "0", "0", "0", "+50", "-1"}));

    const ExportTable master = BuildExportTable(c.state, ExportKind::MasterName, nullptr, 12);
    ASSERT_EQ(master.Rows.size(), 2u);
    EXPECT_EQ(master.Rows[0][0], "Bo, Hansen");
    EXPECT_EQ(master.Rows[0][3], "") << "no membership number";
    EXPECT_EQ(master.Rows[1][3], "47110");

    const ExportTable history = BuildExportTable(c.state, ExportKind::HistoryName, nullptr, 2);
    // The last argument limits the months: 2 gives January and February. A month without a figure
    // stays blank.
    EXPECT_EQ(history.Headers, (std::vector<std::string>{"Name", "Id", "Start", "Jan", "Feb"}));
    EXPECT_EQ(history.Rows[1], (std::vector<std::string>{"\xC6rlig \xD8ster", "1", "1650", "1610", ""}));
}

// The command writes its file and nothing in the data directory.
TEST(Export, CommandLeavesTheDataDirectoryAlone) {
    Club c;
    const auto listing = [&c] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : std::filesystem::directory_iterator(c.tmp.path()))
            out.emplace_back(e.path().filename().string(), c.tmp.Get(e.path().filename().string()));
        // The order of a directory_iterator is unspecified, so the pairs are sorted before they
        // are compared. Holding the contents too, they reveal a changed file as well as a new one.
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto before = listing();
    // The output goes to a directory of its own, as it would otherwise show up in the listing.
    TempDir outDir;
    std::ostringstream err;
    ASSERT_TRUE(RunExport(c.tmp.str(), ExportKind::MasterName, ExportFormat::Csv, (outDir.path() / "m.csv").string(),
                          c.clock, err))
        << err.str();
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(
        outDir.Get("m.csv"),
        "Name,Id,Rating,Membership No,Info\r\n\"Bo, Hansen\",2,1700,,\r\n\xC3\x86rlig \xC3\x98ster,1,1650,47110,\r\n");
    EXPECT_FALSE(RunExport(c.tmp.str(), ExportKind::Ranking, ExportFormat::Html,
                           (outDir.path() / "no-such-folder" / "r.html").string(), c.clock, err));
    EXPECT_NE(err.str().find("export: "), std::string::npos);
}
