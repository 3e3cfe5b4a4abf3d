#include <gtest/gtest.h>

#include "support/Doubles.h"
#include "utilities/PlayerLines.h"

using namespace dorkat;
using namespace dorkat::test;

namespace {

// Anna Berg (1), JOHAN an (2), Bo Lund deleted (3), a void slot (4).
void FourPlayers(Fixture& f) {
    f.AddPlayer("Anna Berg", 1612, "12345");
    f.AddPlayer("JOHAN an", 1580);
    const int bo = f.AddPlayer("Bo Lund", 1490, "67890");
    f.state.Players[bo].PlayerStatus = StatusDeleted;
    const int slot = f.AddPlayer(" ", 0);
    f.state.Players[slot].PlayerStatus = StatusVoid;
    f.state.Players[slot].MembershipNo = TextOrNumber::Text("");
}

std::vector<int> Ids(const std::vector<std::string>& lines) {
    std::vector<int> ids;
    for (const auto& l : lines) ids.push_back(std::stoi(l.substr(0, 4)));
    return ids;
}

}  // namespace

TEST(PlayerSearch, PlayerLineColumns) {
    Fixture f;
    FourPlayers(f);
    const std::string line = PlayerLine(f.state.Players[1]);
    EXPECT_EQ(line, "   1 Anna Berg               1612   12345");
    EXPECT_EQ(line.size(), 41u);
    EXPECT_EQ(PlayerLine(f.state.Players[4]), "   4                            0        ");
}

TEST(PlayerSearch, IgnoresCaseKeepsBlanksAndFindsEveryStatus) {
    Fixture f;
    FourPlayers(f);
    const struct {
        const char* text;
        std::vector<int> ids;
    } cases[] = {
        {"an", {1, 2}},      {"AN", {1, 2}}, {"an ", {2}},  // a blank must follow the letters
        {"678", {3}},                                       // membership number of a deleted player
        {"1", {1}},           // digits are looked for in the membership number, not the Sys Id
        {" ", {1, 2, 3, 4}},  // only a blank finds the void slot
    };
    for (const auto& c : cases) EXPECT_EQ(Ids(SearchPlayers(f.state.Players, c.text)), c.ids) << '"' << c.text << '"';
    EXPECT_EQ(SearchPlayers(f.state.Players, "zz"), std::vector<std::string>{"No hits"});
}

TEST(PlayerSearch, DeletedPlayers) {
    Fixture f;
    FourPlayers(f);
    EXPECT_EQ(DeletedPlayers(f.state.Players), std::vector<std::string>{"   3 Bo Lund                 1490   67890"});
    f.state.Players[3].PlayerStatus = StatusActive;
    EXPECT_EQ(DeletedPlayers(f.state.Players), std::vector<std::string>{"No deleted players in database"});
}
