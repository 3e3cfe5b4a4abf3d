// An imported result file: every record read becomes a list line; the
// error-free lines go into the month files, where each is read back as the
// duel it was, in the month of its date; a line corrected from its own
// columns is built again without harm.
#include <algorithm>

#include "FuzzSupport.h"
#include "controlcentre/ImportFile.h"
#include "results/MonthFile.h"
#include "results/ResultFileNames.h"
#include "store/PlayerTable.h"
#include "store/Text.h"

using namespace dorkat;

namespace {

constexpr int kYear = 2026;
constexpr int kPlayers = 30;

const PlayerTable& Players() {
    static PlayerTable* table = [] {
        auto* t = new PlayerTable;
        t->PlayerCount = kPlayers;
        for (int id = 1; id <= kPlayers; ++id) {
            (*t)[id].SysId = id;
            (*t)[id].MembershipNo = TextOrNumber::Number(NonMatchingId);
        }
        (*t)[3].MembershipNo = TextOrNumber::Number(12345);
        (*t)[4].MembershipNo = TextOrNumber::Text("AB123");
        (*t)[5].MembershipNo = TextOrNumber::Number(12345);  // the first holder wins
        (*t)[6].MembershipNo = TextOrNumber::Number(99999999);
        return t;
    }();
    return *table;
}

bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const ImportFileValues values = ParseImportFile(bytes);
    FUZZ_CHECK(values.records.size() <= static_cast<size_t>(ImportRecordLimit) + 1);
    FUZZ_CHECK(values.valueCount >= values.records.size() * 4);
    FUZZ_CHECK(values.inFours == (values.valueCount == values.records.size() * 4));

    static const MembershipIndex members(Players());
    ImportRules rules;
    rules.ratingYear = kYear;
    rules.today = "20261216";
    rules.playerCount = kPlayers;
    rules.members = &members;

    // The list made while reading is the list of the values read.
    const ImportListing listing = ListImportFile(bytes, rules);
    FUZZ_CHECK(listing.valueCount == values.valueCount && listing.inFours == values.inFours);
    FUZZ_CHECK(listing.lines.size() == values.records.size());

    std::vector<std::string> good;
    int faulty = 0;
    for (size_t i = 0; i < values.records.size(); ++i) {
        const auto& r = values.records[i];
        const std::string line = MakeImportLine(r[0], r[1], r[2], r[3], rules);
        FUZZ_CHECK(line == listing.lines[i]);
        const ImportLineParts parts = SplitImportLine(line);
        if (IsFaultyImportLine(line)) {
            ++faulty;
            // The correction builds the line again from the boxes it fills.
            (void)MakeImportLine(std::to_string(kYear) + parts.month + parts.day, parts.player1, parts.player2,
                                 parts.result, rules);
            continue;
        }
        FUZZ_CHECK(line.size() == 32);
        FUZZ_CHECK(line.compare(0, 8, r[0]) == 0);
        FUZZ_CHECK(parts.result == r[3]);
        for (const std::string& p : {parts.player1, parts.player2}) {
            const double id = ToNumber(p);
            FUZZ_CHECK(id >= 1 && id <= kPlayers && id == static_cast<int>(id));
        }
        FUZZ_CHECK(ToNumber(parts.player1) != ToNumber(parts.player2));
        // A plain Sys Id stays as it was given.
        if (AllDigits(r[1]) && ToNumber(r[1]) <= kPlayers) FUZZ_CHECK(parts.player1 == r[1]);
        good.push_back(line);
    }
    FUZZ_CHECK(faulty == listing.faulty);

    fuzz::MemDataDir dir;
    // A month file there before, its last line without its end.
    dir.Write(MonthFileName(kYear, 1), "\"20260101\",\"1\",\"2\",\" \"");
    FUZZ_CHECK(WriteImportedResults(dir, kYear, good));
    size_t next[13] = {};
    std::vector<MonthFileContents> months(13);
    for (int m = 1; m <= 12; ++m) {
        const auto read = ReadMonthFile(dir, kYear, m);
        FUZZ_CHECK(read.has_value() && !read->Truncated);
        months[static_cast<size_t>(m)] = *read;
    }
    next[1] = 1;  // past the record that was there
    for (const std::string& line : good) {
        const ImportLineParts parts = SplitImportLine(line);
        const int m = std::stoi(parts.month);
        auto& records = months[static_cast<size_t>(m)].Records;
        FUZZ_CHECK(next[m] < records.size());
        const ResultRecord& got = records[next[m]++];
        FUZZ_CHECK(got.Date() == line.substr(0, 8));
        FUZZ_CHECK(got.Month() == parts.month);
        const long p1 = static_cast<long>(ToNumber(parts.player1)), p2 = static_cast<long>(ToNumber(parts.player2));
        const bool second = parts.result == "2";
        FUZZ_CHECK(ToNumber(got.Winner()) == (second ? p2 : p1));
        FUZZ_CHECK(ToNumber(got.Loser()) == (second ? p1 : p2));
        FUZZ_CHECK(got.IsDraw() == (parts.result == "0"));
    }
    for (int m = 1; m <= 12; ++m) FUZZ_CHECK(next[m] == months[static_cast<size_t>(m)].Records.size());
    return 0;
}
