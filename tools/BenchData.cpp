/*
 * Fills a folder with a made-up club for benchmarks, drawing players, results and tournaments from
 * one seeded generator. The files go out in sequence: setup, players, statistics, twelve month
 * files, tournament files and last the register that names them. Because the draws share one
 * generator, adding, removing or moving a draw changes the data generated after it. A failed write
 * ends the run with an exception and leaves the files written so far.
 */
#include "BenchData.h"

#include <random>
#include <stdexcept>
#include <vector>

#include "platform/DataDir.h"
#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "results/TournamentResultFile.h"
#include "store/Constants.h"
#include "store/PlayerTable.h"
#include "store/RatingStats.h"
#include "store/SetupRecord.h"

namespace dorkat::tools {

namespace {

// With the default 1998 players the numbers run from 10001 to 11998, clear of the Sys Ids and of
// the unmatched "99999" used below.
std::string Membership(int id) { return std::to_string(10000 + id); }

void Check(const IoResult& r) {
    if (!r) throw std::runtime_error(r.error);
}

}  // namespace

void GenerateBenchData(const std::string& path, const BenchDataShape& shape) {
    FsDataDir dir(path);
    std::mt19937 gen(shape.seed);
    // Gives 0 to n - 1; n must be above 0. The plain remainder is used because the standard fixes
    // the generator's output, while uniform_int_distribution may differ between libraries.
    auto draw = [&gen](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };

    Check(dir.Write(SetupFileName, FormatSetupFile(SetupRecord::Defaults(1600, shape.year))));

    PlayerTable players;
    RatingStats stats;
    players.PlayerCount = shape.players;
    for (int id = 1; id <= shape.players; ++id) {
        PlayerRecord& p = players[id];
        p.SysId = id;
        p.Name = "Player " + std::to_string(id);
        // Odd ids store the number as text and even ids as a number, so both forms occur in the
        // player file: "10007" for 7, 10008 for 8.
        p.MembershipNo = id % 2 ? TextOrNumber::Text(Membership(id)) : TextOrNumber::Number(10000 + id);
        p.PrimoRating = p.Rating = 1200 + draw(1200);
        // Of 1998 players 39 are deleted, the last being 1950.
        p.PlayerStatus = id % 50 == 0 ? StatusDeleted : StatusActive;
        stats.At(1, id) = p.PrimoRating;
    }
    // The loop sets each status directly, so the count of active players is brought up to date
    // before the file is written.
    players.RecountActive();
    Check(dir.Write(PlayerFileName, FormatPlayerFile(players)));
    Check(dir.Write(StatsFileName, FormatStatsFile(stats, shape.players)));

    // An id as a Sys Id, or in one case of ten as the membership number;
    // now and then a player who matches nobody.
    auto id = [&](int sysId) {
        // Of 1000 values, 5 give the id that matches nobody, 2 give 99999, the 100 from 7 to 106 a
        // membership number and the rest the Sys Id.
        const int r = draw(1000);
        if (r < 5) return std::to_string(NonMatchingId);
        if (r < 7) return std::string("99999");
        return r < 107 ? Membership(sysId) : std::to_string(sysId);
    };
    auto pair = [&](int& a, int& b) {
        a = 1 + draw(shape.players);
        // Draws again until the two differ, so the shape needs at least two players; with one the
        // loop would never end.
        do b = 1 + draw(shape.players);
        while (b == a);
    };

    for (int m = 1; m <= 12; ++m) {
        std::string bytes;
        // A rough size per record that spares repeated growth of the string; a longer record still
        // fits.
        bytes.reserve(static_cast<size_t>(shape.resultsPerMonth) * 32);
        for (int i = 0; i < shape.resultsPerMonth; ++i) {
            int a = 0, b = 0;
            pair(a, b);
            char date[40];
            // Days stop at 28 so that the date exists in every month.
            std::snprintf(date, sizeof date, "%04d%02d%02d", shape.year, m, 1 + draw(28));
            // One value decides two things: below 10, one record in ten, is a draw, and 0 also
            // gets the lower-case mark if the record takes the import form.
            const int kind = draw(100);
            const bool isDraw = kind < 10;
            if (draw(2) == 0) {
                bytes += FormatResultRecord(ResultRecord::Keyboard(date, id(a), id(b), isDraw));
            } else {
                // Built from the Sys Ids first; the texts are then replaced so that imported
                // records hold membership numbers and unmatched ids as well.
                ResultRecord r = ResultRecord::Imported(date, a, b, isDraw);
                r.WinnerId.text = id(a);
                r.LoserId.text = id(b);
                if (kind == 0) r.DrawMark.text = "x";  // a draw as other programs may write it
                bytes += FormatResultRecord(r);
            }
        }
        Check(dir.Write(MonthFileName(shape.year, m), bytes));
    }

    std::vector<std::string> names;
    for (int t = 0; t < shape.tournaments; ++t) {
        // Steps by three months: the four default tournaments fall in January, April, July and
        // October, and a fifth would be in January again.
        const int month = 1 + (t * 3) % 12;
        char date[16];
        // The day is 10 + t, so the dates are valid in any month for up to 19 tournaments.
        std::snprintf(date, sizeof date, "%04d%02d%02d", shape.year, month, 10 + t);
        std::vector<TournamentRecord> records;
        for (int i = 0; i < shape.resultsPerTournament; ++i) {
            int a = 0, b = 0;
            pair(a, b);
            records.push_back(TournamentRecord::Make(a, b, 1 + draw(64), 1 + draw(64), draw(8) == 0));
        }
        const std::string name = RzepFileName(std::to_string(1000 + t));
        Check(WriteTournamentFile(dir, name, FieldValue{FieldValue::Kind::Quoted, date}, records));
        names.push_back(name);
    }
    // Comes last, so the register names only files that have been written.
    Check(WriteRegister(dir, shape.year, names));
}

}  // namespace dorkat::tools
