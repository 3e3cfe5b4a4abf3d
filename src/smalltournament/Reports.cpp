/*
 * Reduces the match table and the playoff bracket to one list of winner and loser pairs, and turns
 * that list and the player list into records and file texts. ReportedMatches supplies the matches
 * that RkvlRecords and FormatTrpFile take; FormatMalFile gets its players from TournamentPlayers.
 * The texts are only returned, so storing them is left to the caller.
 */
#include "smalltournament/Reports.h"

#include "smalltournament/Playoff.h"
#include "store/Constants.h"
#include "store/RecordFormat.h"

namespace dorkat {

std::vector<ReportedMatch> ReportedMatches(const SmallTournament& t, bool withPlayoff) {
    std::vector<ReportedMatch> out;
    for (int r = 1; r <= t.Header.RoundCount; ++r)
        for (int k = 1; k <= t.Header.TableCount; ++k) {
            const MatchCell& c = t.Cell(r, k);
            if (!c.HasMatch() || !c.HasResult()) continue;
            if (c.Duels1 < c.Duels2)
                out.push_back({r, c.Player2, c.Player1, false});
            else
                out.push_back({r, c.Player1, c.Player2, c.Duels1 == c.Duels2});
        }
    if (!withPlayoff) return out;
    // Rows are taken in pairs, 1 and 2, 3 and 4, and each round has its own columns: round 2 keeps
    // ids in column 5 and duels in column 6. Rounds not reached hold zero ids and are passed over.
    for (int r = 1; r <= 4; ++r)
        for (int i = 1; i < BracketRows; i += 2) {
            const int a = t.BracketCell(i, SysIdColumn(r));
            const int b = t.BracketCell(i + 1, SysIdColumn(r));
            const int da = t.BracketCell(i, DuelsColumn(r));
            const int db = t.BracketCell(i + 1, DuelsColumn(r));
            if (a == 0 || b == 0 || (da == 0 && db == 0) || da == 9 || db == 9) continue;
            if (da > db)
                out.push_back({t.Header.RoundCount + 1, a, b, false});
            else
                out.push_back({t.Header.RoundCount + 1, b, a, false});
        }
    return out;
}

// The round number is not carried into these records.
std::vector<TournamentRecord> RkvlRecords(const std::vector<ReportedMatch>& matches) {
    std::vector<TournamentRecord> out;
    for (const ReportedMatch& m : matches) out.push_back(TournamentRecord::Make(m.winner, m.loser, 0, 0, m.draw));
    return out;
}

bool ValidMembershipNo(const PlayerRecord& p) {
    const std::string text = p.MembershipText();
    return text != std::to_string(NonMatchingId) && text.size() >= 5;
}

std::string TrpFileName(const std::string& tournament) { return "TRP_" + tournament + ".txt"; }
std::string MalFileName(const std::string& tournament) { return "MAL_" + tournament + ".TXT"; }

namespace {

const TextOrNumber& Membership(const PlayerTable& players, int id) {
    static const TextOrNumber none = TextOrNumber::Number(NonMatchingId);
    if (id < 1 || id > MaxPlayers) return none;
    return players[id].MembershipNo;
}

}  // namespace

// The Event Id forms the first record; each match follows with its round, both membership numbers,
// and X for a draw or a blank.
std::string FormatTrpFile(const SmallTournament& t, const std::vector<ReportedMatch>& matches,
                          const PlayerTable& players) {
    RecordWriter w;
    w.Text(t.Header.EventId).End();
    for (const ReportedMatch& m : matches) {
        w.Int(m.round).Value(Membership(players, m.winner)).Value(Membership(players, m.loser));
        w.Text(m.draw ? "X" : " ").End();
    }
    return w.Take();
}

// Looks at every position up to MaxGroupSize and skips zero ids, so it does not depend on the
// stored group sizes.
std::vector<int> TournamentPlayers(const SmallTournament& t) {
    std::vector<int> out;
    for (int g = 1; g <= t.Header.GroupCount; ++g)
        for (int p = 1; p <= MaxGroupSize; ++p)
            if (t.Entry(g, p).SysId != 0) out.push_back(t.Entry(g, p).SysId);
    return out;
}

std::string FormatMalFile(const SmallTournament& t, const PlayerTable& players) {
    RecordWriter w;
    w.Text(t.Header.EventId).End();
    for (int id : TournamentPlayers(t)) {
        // An id outside the player table still gets its record, with an empty name and the number
        // Membership falls back to.
        static const std::string none;
        w.Int(1).Text(id >= 1 && id <= MaxPlayers ? players[id].Name : none).Value(Membership(players, id)).End();
    }
    return w.Take();
}

}  // namespace dorkat
