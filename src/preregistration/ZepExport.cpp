/*
 * Leads the list of selected players through a fixed row of questions and checks and, when none of
 * them ends the run, writes one record per player to the tournament's pre-registration file. The
 * typed code becomes the front part of both file names, so it is tested before the data directory
 * is read. Validation shortens the caller's own list, and the formatting relies on it, because
 * entry ids index the player table there without another check. An early exit writes nothing, but
 * entries already removed stay removed.
 */
#include "preregistration/ZepExport.h"

#include <set>

#include "preregistration/PreregEntries.h"
#include "results/ZepFiles.h"
#include "store/Text.h"

namespace dorkat {

// Padding comes last, since trimming afterwards would take the blanks off again: " ab1" becomes
// "AB1 ", and its round file is "AB1 rund.dat".
std::string TournamentCodeOf(std::string_view typed) { return LeftAlign(ToUpper(Trim(typed)), 4); }

bool IsUsableTournamentCode(std::string_view code) {
    if (code.find("..") != std::string_view::npos) return false;
    for (char c : code) {
        // Where char is signed, a byte such as 0xC5 would be -59 and count as a control character;
        // as unsigned it is 197 and passes.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return false;
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::string ZepRoundFileName(std::string_view code) { return std::string(code) + "rund.dat"; }

std::string ZepPreregistrationFileName(std::string_view code) { return std::string(code) + "delt.pre"; }

// Fields are found by position alone: the second and fourth are read only to get past them, so the
// order of these reads must match the file.
std::optional<ZepRound> ParseZepRound(std::string_view bytes) {
    RecordReader r(bytes);
    ZepRound round;
    long unused = 0;
    if (!r.ReadInt(round.CurrentRound) || !r.ReadInt(unused)) return std::nullopt;
    // Taken as a raw field first, so that a blank maximum is accepted while a date or other text
    // rejects the whole file.
    const auto max = r.Next();
    if (!max || max->kind == FieldValue::Kind::Date || (!max->IsEmpty() && !IsNumeric(max->text))) return std::nullopt;
    round.MaxPlayers = ToNumber(max->text);
    if (!r.Next() || !r.ReadInt(round.Tournament)) return std::nullopt;
    return round;
}

namespace {

constexpr const char* kCodeNotFound = "Tournament code not found\rDid you create the tournament?";

// Step 9: only player entries, each once, and in a sanctioned tournament
// only players with a membership number.
void ValidateEntries(const PlayerTable& players, SortedTextList& list1, bool sanctioned) {
    // Holds whole entry texts, so two entries are duplicates only when every character agrees, not
    // merely the Sys Id.
    std::set<std::string> seen;
    // Runs from the end so that a removal shifts only entries already checked. Of two equal
    // entries at 3 and 4, the one at 4 is met first and kept, and 3 goes.
    for (int i = list1.Count() - 1; i >= 0; --i) {
        const std::string& e = list1[i];
        const int id = EntrySysId(e);
        // An id beyond the table (a workfile edited by hand) names no player.
        bool keep = id > 0 && id <= MaxPlayers;
        // The range test has to come before this lookup: with keep false the table is not indexed.
        if (keep && sanctioned) keep = !players[id].HasNoMembershipNo();
        if (keep) keep = seen.insert(e).second;
        if (!keep) list1.RemoveAt(i);
    }
}

std::string FormatPreregistration(const PlayerTable& players, const SortedTextList& list1, bool sanctioned,
                                  bool ownRatings) {
    RecordWriter w;
    for (const auto& e : list1) {
        const int id = EntrySysId(e);
        // Needs a list that has been through ValidateEntries, which leaves only ids from 1 to
        // MaxPlayers.
        const PlayerRecord& p = players[id];
        w.Text(Trim(EntryName(e))).Int(ownRatings ? p.Rating : InitialDefaultRating).Int(id);
        // Both branches write one field, so the closing 0 is the fifth in either kind of
        // tournament.
        if (sanctioned)
            w.Text(p.MembershipText());
        else
            w.Empty();
        w.Int(0).End();
    }
    return w.Take();
}

}  // namespace

void ExportToTournament(AppState& s, SortedTextList& list1, const std::function<void(bool counters)>& show) {
    Dialogs& d = s.dialogs;
    if (list1.Empty()) {
        d.Beep();
        d.Message("No players selected");
        return;
    }
    const auto typed = d.Input("Tournament Code:");
    // Blanks are a code too: they name no tournament, which is said.
    if (!typed || typed->empty()) return;
    const std::string code = TournamentCodeOf(*typed);

    // Stays empty for an unusable code, a file that cannot be read and one that does not parse;
    // all three end in the same message.
    std::optional<ZepRound> round;
    if (IsUsableTournamentCode(code))
        if (const auto bytes = s.dir.Read(ZepRoundFileName(code))) round = ParseZepRound(*bytes);
    if (!round) {
        d.Beep();
        d.Message(kCodeNotFound);
        return;
    }
    if (round->CurrentRound >= 1) {
        d.Beep();
        if (d.Message("The tournament has started\rDo you wish to export?", Buttons::YesNo, Icon::Question,
                      "Export to active tournament") != Answer::Yes)
            return;
    }
    if (round->Tournament == 2) {
        d.Beep();
        d.Message("Sorry, this is tournament 2 of a double tournament.Pre-registration is not possible.");
        return;
    }
    // Without its own setup the limits would be another tournament's.
    ZepSetupRecord setup;
    if (!ReadZepSetup(s.dir, ZepSetupFileName(code), setup)) {
        ShowZepSetupNotFound(d);
        return;
    }
    const bool sanctioned = setup.Sanctioned();
    const Answer kind =
        sanctioned ? d.Message(
                         "This is a Sanctioned Tournament.\rPlayers without a valid Membership Id\rwill not be "
                         "exported.",
                         Buttons::OkCancel, Icon::Information)
                   : d.Message("This is not a sanctioned tournament\rMembership Id will not be exported",
                               Buttons::OkCancel, Icon::Information);
    if (kind != Answer::Ok) return;
    if (d.Message("The export will overwrite the file of pre-registered\rplayers for tournament " + code +
                      " if any.\rReserved slots are not exported.\rProceed?",
                  Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;

    d.Busy(true);
    ValidateEntries(s.Players, list1, sanctioned);
    d.Busy(false);
    if (show) show(false);
    if (list1.Empty()) {
        d.Beep();
        d.Message(
            std::string("The validation routine has removed all selected players\r") +
            (sanctioned ? "Please check the Membership Id of the players" : "This routine only checks for duplicates"));
        return;
    }
    // Counted after validation, so removed entries do not weigh on the limits. Exceeding
    // PlayerLimit ends the export, while exceeding the round's maximum only asks: with a maximum
    // of 40, 45 players bring the question and 40 do not.
    const int count = list1.Count();
    if (count > setup.PlayerLimit()) {
        d.Beep();
        d.Message("Sorry, this version of the ZEP program\rdoes not support that many players");
        return;
    }
    if (count > round->MaxPlayers &&
        d.Message("Please note that maximum for this tournament is " + FormatNumber(round->MaxPlayers) + " players.\r" +
                      std::to_string(count) + " players will be pre-registered.",
                  Buttons::OkCancel, Icon::None, "High number of pre-registrations") != Answer::Ok)
        return;

    bool ownRatings = false;
    // Any other reply repeats the question; cancelling or an empty reply leaves with the file
    // still untouched.
    for (;;) {
        const auto answer = d.Input(
            "Do you wish to export\r\r1. The ratings from the KVL ranking system\r2. Default rating (ZEP rating "
            "update planned)\r\rPlease reply 1 or 2");
        if (!answer || answer->empty()) return;
        if (IsNumeric(*answer) && (ToNumber(*answer) == 1 || ToNumber(*answer) == 2)) {
            ownRatings = ToNumber(*answer) == 1;
            break;
        }
    }

    d.Busy(true);
    const IoResult written =
        s.dir.Write(ZepPreregistrationFileName(code), FormatPreregistration(s.Players, list1, sanctioned, ownRatings));
    d.Busy(false);
    if (!written) {
        d.Beep();
        d.Message("An unidentified error occurred. Please try again");
        return;
    }
    if (show) show(true);
    d.Message(std::to_string(count) + " players for tournament " + code + "\rsuccessfully pre-registered.");
}

}  // namespace dorkat
