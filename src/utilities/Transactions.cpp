/*
 * Lists one player's duels of a year as fixed-width lines, and later reads those lines back to
 * delete or print a duel. FindAdjustmentPlayer turns the typed text into the player's keys, and
 * TransactionList passes the records through TransactionLine into a sorted list. DeleteTransaction
 * goes the other way: ParseTransactionLine recovers a key from the line and FindTransaction looks
 * for it in the month file. The columns are therefore a contract between TransactionLine,
 * ParseTransactionLine and TransactionPages: date at 0, opponent at 8, result at 16, name at 22
 * and own id at 41.
 */
#include "utilities/Transactions.h"

#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "results/TournamentResultFile.h"
#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

namespace {

// Characters from position `from` (0-based), as many as there are up to n.
std::string Mid(const std::string& s, size_t from, size_t n) { return from < s.size() ? s.substr(from, n) : ""; }

// An id in its 8-character column. A longer id keeps its last 8
// characters so that the columns after it stay where readers look for them.
std::string IdColumn(const std::string& id) { return RightPart(RightAlign(TrimLeft(id), 8), 8); }

// Each result text must stay six characters long and differ from the others, because the lines are
// read back by comparing the six characters at position 16.
const char* const Won = " WON  ";
const char* const Lost = " LOST ";
const char* const Drawn = " DRAW ";

}  // namespace

// The Sys Id is compared as text, so "0012" is not the key "12", and trailing blanks count. The
// test for an empty membership key keeps a blank id from matching a player who has no number.
bool AdjustmentPlayer::Owns(const std::string& id) const {
    const std::string t = TrimLeft(id);
    if (t == SysIdKey) return true;
    return !MembershipKey.empty() && FoldCase(t) == MembershipKey;
}

int SysIdOf(const PlayerTable& table, const std::string& id) {
    if (!IsNumeric(id)) return 0;
    const double v = ToNumber(id);
    // The range is tested before rounding, so a value too large for a long never reaches
    // RoundHalfEven, and 0.7 is refused rather than rounded up to 1.
    if (v < 1 || v > table.PlayerCount) return 0;
    const long n = RoundHalfEven(v);
    return n >= 1 && n <= table.PlayerCount ? static_cast<int>(n) : 0;
}

// Fills `out` only when the result is Found; otherwise the caller's player stays as it was.
PlayerLookup FindAdjustmentPlayer(const PlayerTable& table, const std::string& typed, AdjustmentPlayer& out) {
    if (typed.empty()) return PlayerLookup::Ignored;
    // Only leading blanks go: "12345 " is not the membership number 12345.
    // Blanks alone are a membership number that no player has.
    const std::string text = TrimLeft(typed);
    if (text.empty()) return PlayerLookup::NotFound;
    int sysId = 0;
    if (IsNumeric(text)) {
        // Numbers such as 0 or -3 end here and are not tried as membership numbers.
        if (ToNumber(text) < 1) return PlayerLookup::Ignored;
        sysId = SysIdOf(table, text);
    }
    // Reached with 0 for text that is no number and for numbers above PlayerCount. With 800
    // players, 12345 is searched as a membership number while 700 has already been taken as a Sys
    // Id. The lowest id wins if several players share the number.
    if (sysId == 0) {
        const std::string wanted = FoldCase(text);
        for (int id = 1; id <= table.PlayerCount && sysId == 0; ++id) {
            const PlayerRecord& p = table[id];
            if (!p.HasNoMembershipNo() && FoldCase(TrimLeft(p.MembershipText())) == wanted) sysId = id;
        }
        if (sysId == 0) return PlayerLookup::NotFound;
    }
    const PlayerRecord& p = table[sysId];
    out.SysId = sysId;
    out.SysIdKey = std::to_string(sysId);
    // Trimmed and folded just as Owns treats a record's id, since the two are compared for
    // equality.
    out.MembershipKey = p.HasNoMembershipNo() ? std::string() : FoldCase(TrimLeft(p.MembershipText()));
    return PlayerLookup::Found;
}

std::string TransactionLine(const PlayerTable& table, const AdjustmentPlayer& player, const std::string& date,
                            const std::string& winner, const std::string& loser, bool draw) {
    // The winner's side is tested first, so a record with his keys on both sides is listed once,
    // as won unless it is a draw.
    const bool winnerIsHim = player.Owns(winner);
    if (!winnerIsHim && !player.Owns(loser)) return {};
    const std::string& opponent = winnerIsHim ? loser : winner;
    const std::string& own = winnerIsHim ? winner : loser;
    const char* result = draw ? Drawn : (winnerIsHim ? Won : Lost);
    const int opponentId = SysIdOf(table, opponent);
    // Both forms are 19 characters wide, which keeps the player's own id at position 41 (8 + 8 + 6
    // + 19).
    const std::string name = opponentId ? LeftAlign(table[opponentId].Name, 18) + " " : std::string(19, ' ');
    return LeftAlign(TrimLeft(date), 8) + IdColumn(opponent) + result + name + IdColumn(own);
}

// Gathers lines from two sources and leaves the order to the sorted list: each line begins with
// its date, and equal dates are ordered by the columns that follow. A file that cannot be read is
// skipped, so the list may be partial; pass `unreadable` to learn of it.
std::vector<std::string> TransactionList(const DataDir& dir, const PlayerTable& table, int year,
                                         const AdjustmentPlayer& player, std::vector<std::string>* unreadable) {
    auto failed = [&](const std::string& name) {
        // ReadRegister and the other readers return empty for a missing file too, so existence
        // decides whether the name is reported.
        if (unreadable && dir.Exists(name)) unreadable->push_back(name);
    };
    SortedTextList list;
    auto add = [&](const std::string& date, const std::string& winner, const std::string& loser, bool draw) {
        std::string line = TransactionLine(table, player, date, winner, loser, draw);
        if (!line.empty()) list.Add(std::move(line));
    };
    const auto reg = ReadRegister(dir, year);
    if (!reg) failed(RegisterFileName(year));
    if (reg && !reg->IsEmpty()) {
        for (const std::string& name : reg->Files()) {
            const auto file = ReadTournamentFile(dir, name);
            if (!file) {
                failed(name);
                continue;
            }
            // Every duel of a tournament gets the date of its file, whereas month file records
            // below carry their own.
            for (const TournamentRecord& r : file->Records) add(file->Date(), r.Winner(), r.Loser(), r.IsDraw());
        }
    }
    for (int month = 1; month <= 12; ++month) {
        const auto contents = ReadMonthFile(dir, year, month);
        if (!contents) {
            failed(MonthFileName(year, month));
            continue;
        }
        for (const ResultRecord& r : contents->Records) add(r.Date(), r.Winner(), r.Loser(), r.IsDraw());
    }
    if (list.Empty()) return {NoResultsFound};
    return list.Lines();
}

// Undoes TransactionLine by position. A line starting "20240315" gives month 3 from the characters
// at 4 and 5. A line too short for a column yields an empty text there, and month 0 if the month
// is missing.
TransactionKey ParseTransactionLine(const std::string& line) {
    TransactionKey key;
    key.Date = TrimLeft(Mid(line, 0, 8));
    const std::string month = Mid(line, 4, 2);
    if (month.size() == 2 && IsNumeric(month)) {
        const double m = ToNumber(month);
        if (m >= 1 && m <= 12 && m == static_cast<int>(m)) key.Month = static_cast<int>(m);
    }
    const std::string result = Mid(line, 16, 6);
    const std::string opponent = TrimLeft(Mid(line, 8, 8));
    const std::string own = TrimLeft(Mid(line, 41, 8));
    // A draw does not show which player was recorded as winner. The key then simply puts the
    // opponent first, and FindTransaction accepts both orders.
    key.Draw = result == Drawn;
    if (result == Won) {
        key.Winner = own;
        key.Loser = opponent;
    } else {
        key.Winner = opponent;
        key.Loser = own;
    }
    return key;
}

// Compares ids and dates without leading blanks, as the key holds them. Where several records are
// identical the first is returned, so one deletion removes one of them.
int FindTransaction(const std::vector<ResultRecord>& records, const TransactionKey& key) {
    for (size_t i = 0; i < records.size(); ++i) {
        const ResultRecord& r = records[i];
        if (TrimLeft(r.Date()) != key.Date) continue;
        const std::string w = TrimLeft(r.Winner());
        const std::string l = TrimLeft(r.Loser());
        if (key.Draw) {
            if (r.IsDraw() && ((w == key.Winner && l == key.Loser) || (w == key.Loser && l == key.Winner)))
                return static_cast<int>(i);
        } else if (!r.IsDraw() && w == key.Winner && l == key.Loser) {
            // A decided line never stands for a drawn record of the same two players.
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Works in a fixed order: find the record, ask, copy the month file to the work file, drop the
// record from the copy's contents, write the month file, remove the work file. Nothing is written
// before the user confirms.
DeleteOutcome DeleteTransaction(AppState& s, const std::string& line) {
    const TransactionKey key = ParseTransactionLine(line);
    const int year = s.Setup.RatingYear;
    s.dialogs.Busy(true);
    std::optional<MonthFileContents> contents;
    if (key.Month != 0) contents = ReadMonthFile(s.dir, year, key.Month);
    // Month 0 leaves the contents empty, so a line without a usable month, such as "No results
    // found", ends here as well.
    if (!contents || FindTransaction(contents->Records, key) < 0) {
        s.dialogs.Busy(false);
        s.dialogs.Beep();
        s.dialogs.Message("Transaction not found in a month file");
        return DeleteOutcome::NotFound;
    }
    // The busy state ends before the question, as the user has to answer it.
    s.dialogs.Busy(false);
    if (s.dialogs.Message("Please confirm deletion", Buttons::OkCancel, Icon::Question, "Deletion of transaction") !=
        Answer::Ok)
        return DeleteOutcome::Cancelled;

    s.dialogs.Busy(true);
    // The work file keeps the month file's previous contents until the new
    // one is safely in place.
    const std::string name = MonthFileName(year, key.Month);
    bool written = false;
    std::string why;
    if (const IoResult copied = s.dir.Copy(name, TransactionWorkFile); !copied) {
        why = name + " is unchanged: " + copied.error;
    } else {
        if (const auto work = s.dir.Read(TransactionWorkFile)) {
            MonthFileContents records = ParseMonthFile(*work);
            // Searched anew, because the position must fit the records parsed from the work file,
            // not those read before the question.
            const int index = FindTransaction(records.Records, key);
            // A record cut short at the end would not be written back: the
            // file stays as it is rather than lose it without a word.
            if (records.Truncated)
                why = name + " is unchanged: it ends inside a record";
            else if (index >= 0) {
                records.Records.erase(records.Records.begin() + index);
                const IoResult r = WriteMonthFile(s.dir, year, key.Month, records.Records);
                written = r.ok;
                if (!r) why = name + " is unchanged: " + r.error;
            }
        }
    }
    s.dialogs.Busy(false);
    if (!written) {
        // On this path the work file is not removed, so a copy made above stays available.
        s.dialogs.Beep();
        // The file and the reason, so that the user knows what to look at.
        s.dialogs.Message("Error writing file" + (why.empty() ? std::string() : "\r" + why));
        return DeleteOutcome::WriteFailed;
    }
    s.dir.Remove(TransactionWorkFile);
    s.dialogs.Message("Transaction deleted");
    return DeleteOutcome::Deleted;
}

PrintPages TransactionPages(const AppState& s, const std::vector<std::string>& lines, const std::string& playerName) {
    // The heading shows the player's id as the first line records it, which may be his Sys Id or
    // his membership number.
    const std::string id = lines.empty() ? std::string() : TrimLeft(Mid(lines.front(), 41, 8));
    // Taken once, so that all pages bear the same date even if midnight passes.
    const std::string date = s.clock.ShortDate(s.clock.Today());
    auto head = [&](int page) {
        return PrintPage{"", CentringBlanks(s.Setup.ListName, s.PrintWidth) + s.Setup.ListName,
                         "", LeftAlign(ShortTitle, 52) + date + "     Page " + std::to_string(page),
                         "", "          Rating adjusting match results for " + id + " " + playerName,
                         "", "              Date         Opponent               Result",
                         ""};
    };
    std::vector<std::string> body;
    body.reserve(lines.size());
    for (const std::string& line : lines) {
        const std::string result = Mid(line, 16, 6);
        const char* word = result == Won ? "Won" : result == Lost ? "Lost" : result == Drawn ? "Draw " : "";
        // The name is looked up again rather than taken from the line, which holds only 18 of its
        // characters; the print has room for 23. An opponent who is no Sys Id gets blanks of the
        // same width.
        const int opponent = SysIdOf(s.Players, TrimLeft(Mid(line, 8, 8)));
        const std::string name = opponent ? NameFormat(s.Players[opponent].Name) : std::string(23, ' ');
        body.push_back(std::string(10, ' ') + LeftAlign(Mid(line, 0, 8), 8) + LeftAlign(Mid(line, 8, 8), 8) + " " +
                       name + " " + word);
    }
    // The line counter starts at 6 on every page, so a page holds 50 duels.
    return PagedLines(body, s.LinesPerPage, 6, 6, head);
}

void PrintTransactions(AppState& s, const std::vector<std::string>& lines, const std::string& playerName) {
    // The "No results found" line is a message, not a duel, and would otherwise be cut into
    // columns and printed.
    if (lines.empty() || (lines.size() == 1 && lines.front() == NoResultsFound)) return;
    if (!BeginPrint(s.printer)) return;
    SendPages(s.printer, TransactionPages(s, lines, playerName));
}

}  // namespace dorkat
