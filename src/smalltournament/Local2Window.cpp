/*
 * Runs the management window of a small tournament: results typed into three boxes go into the
 * tournament in t_ and its files, and the menu handlers turn that state into lists, playoff
 * pairings, exports and prints. Command1_Click sends an entry to the round robin or the playoff by
 * t_->Mode. A playoff is built in order: lt2mnu_po_Click lists the standings for marking,
 * lt2mnu_pair_Click checks the marks, Command3_Click draws and saves, and lt2mnu_rp_Click loads
 * the bracket so that EnterPlayoff accepts results. QualificationShown guards the marking, and the
 * handlers for other views clear it.
 */
#include "smalltournament/Local2Window.h"

#include <filesystem>

#include "print/PrintPages.h"
#include "results/ResultFileNames.h"
#include "results/TournamentResultFile.h"
#include "smalltournament/MatchProgram.h"
#include "smalltournament/Playoff.h"
#include "smalltournament/Printouts.h"
#include "smalltournament/Reports.h"
#include "smalltournament/Standings.h"
#include "store/EntryText.h"
#include "store/RecordFormat.h"
#include "store/Text.h"

namespace dorkat {

const char* const Local2Window::Caption = "Local Tournament: Management";
const char* const Local2Window::MatchListLabel1 =
    "Please enter the match results as duel results.\rSupported results are: "
    "2-0, 2-1, 1-0, 1-1, 0-0, 0-1, 1-2 and 0-2.";
const char* const Local2Window::MatchListLabel2 = "From left: Result - Match - Round - Opponents";

namespace {

const char* const kPlayoffLabel1 =
    "Enter the results of the single-elimination playoff matches. "
    "When all results have been entered for a round "
    "the pairing for the next round is ready. "
    "Please enter the result 9-9 for the match of 3rd and 4th place "
    "if this match is NOT played.";

// Takes whatever IsNumeric accepts, not just one digit, so the callers check the range themselves.
bool IsDigitBox(const std::string& s) { return IsNumeric(s); }

}  // namespace

// A null tournament is replaced by an empty one, so the handlers can use t_ without a test. With
// no path configured, the drive is a folder "A" inside the data directory.
Local2Window::Local2Window(AppState& s, std::shared_ptr<SmallTournament> t) : s_(s), t_(std::move(t)) {
    if (!t_) t_ = std::make_shared<SmallTournament>();
    DriveA = s.DriveAPath.empty() ? (std::filesystem::path(s.dir.Path()) / "A").string() : s.DriveAPath;
}

// Callers use the result to decide whether a change in memory may stay.
bool Local2Window::Saved(const IoResult& r) { return ReportWrite(s_, r); }

void Local2Window::ClearEntry() {
    form_.Text1.clear();
    form_.Text2.clear();
    form_.Text3.clear();
    form_.focus = Local2Form::Focus::Text1;
}

// Check2 has to be set from the header before RunComputeStandings, which copies it back into the
// header; otherwise the stored award choice would be lost.
void Local2Window::Form_Load() {
    form_.List1.clear();
    form_.Check2Visible = false;
    form_.Check2 = t_->Header.TwoOneAward == 1;
    t_->Mode = EntryMode::RoundRobin;
    BuildMatchList();
    form_.Label1 = MatchListLabel1;
    form_.Label2 = MatchListLabel2;
    form_.label2Font = Local2Form::Label2Font::Small;
    RunComputeStandings();
}

// A null argument keeps the current tournament. The form starts from its defaults, and with
// bracketLoaded_ cleared playoff entry is refused until lt2mnu_rp_Click has loaded the bracket
// again.
void Local2Window::Reopen(std::shared_ptr<SmallTournament> t) {
    if (t) t_ = std::move(t);
    form_ = Local2Form{};
    bracketLoaded_ = false;
    Form_Load();
    Form_Activate();
}

void Local2Window::Form_Activate() {
    if (form_.EntryVisible) form_.focus = Local2Form::Focus::Text1;
}

// The first character typed moves the focus on, so a result can be entered without the Tab key.
// Clearing the box leaves the focus alone.
void Local2Window::Text2_Change() {
    if (!form_.Text2.empty()) form_.focus = Local2Form::Focus::Text3;
}

void Local2Window::BuildMatchList() {
    form_.List1 = MatchList(*t_, s_.Players);
    form_.List1Selected = -1;
}

// Check2 is the source of the award setting here: it goes into the header first, then the
// standings are computed and saved. The return value tells of the save; whether results are
// missing is read from ResultsComplete.
bool Local2Window::RunComputeStandings() {
    t_->Header.TwoOneAward = form_.Check2 ? 1 : 0;
    ComputeStandings(*t_);
    return Saved(SaveStandings(s_.dir, *t_));
}

void Local2Window::Command1_Click() {
    if (!form_.EntryVisible) return;
    if (t_->Mode == EntryMode::RoundRobin)
        EnterRoundRobin();
    else
        EnterPlayoff();
}

// Checks the three boxes in turn and puts the focus on the second or third when that one is at
// fault. The first box is the 1-based position in List1, the other two are the duels won by each
// side.
void Local2Window::EnterRoundRobin() {
    if (!IsDigitBox(form_.Text1)) return;
    if (!IsDigitBox(form_.Text2)) {
        form_.focus = Local2Form::Focus::Text2;
        return;
    }
    if (!IsDigitBox(form_.Text3)) {
        form_.focus = Local2Form::Focus::Text3;
        return;
    }
    const double number = ToNumber(form_.Text1);
    if (number < 1 || number > static_cast<double>(form_.List1.size())) return;
    const double d1 = ToNumber(form_.Text2);
    const double d2 = ToNumber(form_.Text3);
    if (d1 < 0 || d1 > 2) {
        form_.focus = Local2Form::Focus::Text2;
        return;
    }
    // The sum limit refuses 2-2 while it lets 2-1 and 1-1 through.
    if (d2 < 0 || d2 > 2 || d1 + d2 > 3) {
        form_.focus = Local2Form::Focus::Text3;
        return;
    }
    const int index = static_cast<int>(number) - 1;
    ListLine& line = form_.List1[static_cast<size_t>(index)];
    // The line's datum is round x 100 + table, so 302 means round 3, table 2.
    const int round = line.data / 100;
    const int table = line.data % 100;
    if (round < 1 || round > t_->Header.RoundCount || table < 1 || table > t_->Header.TableCount) return;
    MatchCell& c = t_->Cell(round, table);
    const MatchCell before = c;
    const int a = static_cast<int>(d1);
    const int b = static_cast<int>(d2);
    std::string result;
    if (a == 0 && b == 0) {
        // An entered 0-0 is stored under its own value, so that it differs from a pair of plain
        // zeros.
        c.Duels1 = c.Duels2 = EnteredNilNil;
        result = "0-0 ";
    } else {
        c.Duels1 = a;
        c.Duels2 = b;
        result = std::to_string(a) + "-" + std::to_string(b) + " ";
    }
    if (!Saved(SaveMatchTable(s_.dir, *t_))) {
        // Nothing is shown as entered that is not in the file.
        c = before;
        return;
    }
    // The result fills the first 4 columns, as in "2-1 ", and the rest of the line is kept, so the
    // list need not be rebuilt.
    line.text = result + (line.text.size() > 4 ? line.text.substr(4) : std::string());
    form_.List1Selected = index;
    ClearEntry();
}

void Local2Window::Command2_Click() { form_.CloseRequested = true; }

// Unlike Command2_Click, this also ends the tournament's active state before asking for the window
// to close.
void Local2Window::lt2mnu_ex_Click() {
    t_->TournamentActive = false;
    form_.CloseRequested = true;
}

void Local2Window::lt2mnu_rr_Click() {
    t_->QualificationShown = false;
    // Command1_Click chooses the entry routine by this mode, so it must change together with the
    // list shown.
    t_->Mode = EntryMode::RoundRobin;
    form_.Command3Visible = form_.Check1Visible = form_.Check2Visible = false;
    ShowEntryControls();
    BuildMatchList();
    form_.Label1 = MatchListLabel1;
    form_.Label2 = MatchListLabel2;
    form_.label2Font = Local2Form::Label2Font::Small;
    form_.focus = Local2Form::Focus::Text1;
}

void Local2Window::lt2mnu_grp_Click() {
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = false;
    HideEntryControls();
    form_.Label1.clear();
    form_.Label2.clear();
    form_.Check2Visible = false;
    form_.List1 = GroupsDisplay(*t_, s_.Players);
    form_.List1Selected = -1;
}

void Local2Window::lt2mnu_stand_Click() {
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = false;
    HideEntryControls();
    form_.Check2Visible = false;
    // Has to come before the labels and the list, which use the award setting and the standings it
    // brings up to date.
    RunComputeStandings();
    form_.Label2 = StandingsLabel2(t_->Header.TwoOneAward);
    form_.label2Font = Local2Form::Label2Font::CourierNew;
    form_.Label1 = StandingsLabel1(t_->Header.TwoOneAward);
    form_.List1 = StandingsDisplay(*t_, s_.Players);
    form_.List1Selected = -1;
}

// Shared by the menu entry and the Check2 box; the box passes the current font so that a click on
// it does not change the look of the label.
void Local2Window::ShowQualification(Local2Form::Label2Font font) {
    form_.Command3Visible = form_.Check1Visible = false;
    HideEntryControls();
    form_.Check2Visible = true;
    // Marking is for the qualification list only; while the list still
    // shows something else, double-clicks mark nothing.
    t_->QualificationShown = false;
    RunComputeStandings();
    if (!t_->ResultsComplete) {
        Repaint();
        s_.dialogs.Beep();
        s_.dialogs.Message("Some match results are missing");
        return;
    }
    // Set after the completeness test, so double-clicks can mark lines once the list below really
    // is the qualification list.
    t_->QualificationShown = true;
    form_.List1 = QualificationDisplay(*t_, s_.Players);
    form_.List1Selected = -1;
    form_.Label2 = QualificationLabel2;
    form_.label2Font = font;
    form_.Label1 = QualificationLabel1(t_->Header.TwoOneAward);
}

void Local2Window::lt2mnu_po_Click() { ShowQualification(Local2Form::Label2Font::SansSerif); }

void Local2Window::Check2_Click() { ShowQualification(form_.label2Font); }

void Local2Window::List1_DblClick(int index) {
    if (!t_->QualificationShown) return;
    if (index < 0 || index >= static_cast<int>(form_.List1.size())) return;
    // The mark is kept in the line's text and nowhere else, so rebuilding List1 drops the marks.
    ToggleMark(form_.List1[static_cast<size_t>(index)].text);
    form_.List1Selected = index;
}

std::vector<ListLine> Local2Window::MarkedLines() const {
    std::vector<ListLine> out;
    for (const ListLine& l : form_.List1)
        if (IsMarked(l.text)) out.push_back(l);
    return out;
}

// Works on the marks already in List1, so it must not rebuild the list. It checks the results, the
// playoff size and the number of marks, then shows the 'Pair' button; the draw itself is made by
// Command3_Click.
void Local2Window::lt2mnu_pair_Click() {
    t_->QualificationShown = false;
    RunComputeStandings();
    if (!t_->ResultsComplete) {
        s_.dialogs.Beep();
        s_.dialogs.Message("Some match results are still missing");
        return;
    }
    HideEntryControls();
    Repaint();
    int size = 0;
    // Asks again until the trimmed answer is 4 or 8. Cancel or an empty answer leaves the handler,
    // with PlayoffSize unchanged.
    while (size == 0) {
        const auto answer = s_.dialogs.Input("How many players?\rPlease answer 4 or 8");
        if (!answer || answer->empty()) return;
        const std::string a = Trim(*answer);
        if (a == "4" || a == "8") size = a == "4" ? 4 : 8;
    }
    t_->PlayoffSize = size;
    const int marked = static_cast<int>(MarkedLines().size());
    if (marked == 0) {
        s_.dialogs.Beep();
        s_.dialogs.Message("No players selected\rPlease run Display/Playoff Qualification");
        return;
    }
    if (marked != size) {
        s_.dialogs.Beep();
        s_.dialogs.Message(std::to_string(marked) + " players selected, must be " + std::to_string(size));
        // Marking is allowed again, so the user can correct the selection in the same list and
        // choose the menu entry once more.
        t_->QualificationShown = true;
        return;
    }
    // This step just asks for consent; nothing stored is replaced before Command3_Click saves the
    // new draw.
    if (s_.dir.Exists(PlayoffFileName(t_->TournamentName))) {
        s_.dialogs.Beep();
        if (s_.dialogs.Message("Playoff pairing has been made already\rPlease confirm new pairing\rMatch results "
                               "will be erased if any\rif you answer 'OK' now and press 'Pair' later.",
                               Buttons::OkCancel, Icon::Question, "New pairing for the playoff") != Answer::Ok)
            return;
    }
    form_.Check2Visible = false;
    form_.Check1Visible = true;
    form_.Command3Visible = true;
    form_.Label1 += " When you click 'Pair' the stars will disappear";
}

// Second half of the pairing. It counts the marks again against the PlayoffSize set by
// lt2mnu_pair_Click, then draws, saves and shows the pairing.
void Local2Window::Command3_Click() {
    const std::vector<ListLine> marked = MarkedLines();
    if (marked.empty()) {
        s_.dialogs.Beep();
        return;
    }
    if (static_cast<int>(marked.size()) != t_->PlayoffSize) {
        s_.dialogs.Beep();
        s_.dialogs.Message(std::to_string(marked.size()) + " players selected, must be " +
                           std::to_string(t_->PlayoffSize));
        return;
    }
    form_.Label1.clear();
    form_.Label2.clear();
    // The generator is seeded from the clock just when Check1 asks for it; the same flag is handed
    // on to the pairing.
    if (form_.Check1) s_.random.Seed(static_cast<unsigned>(s_.clock.SecondsSinceMidnight()));
    // The draw is made on a copy that replaces *t_ after a successful save, so a failed write
    // leaves the tournament in memory as it was.
    SmallTournament paired = *t_;
    const PlayoffPairing pairing = MakePlayoffPairing(paired, marked, form_.Check1, s_.random, s_.Players);
    if (!Saved(SavePlayoffDraw(s_.dir, paired, pairing.Seeding))) return;
    *t_ = std::move(paired);
    t_->QualificationShown = false;
    form_.List1 = pairing.List1;
    form_.List1Selected = -1;
    form_.Command3Visible = form_.Check1Visible = false;
}

void Local2Window::lt2mnu_rp_Click() {
    t_->Mode = EntryMode::Playoff;
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = form_.Check2Visible = false;
    ShowEntryControls();
    form_.Label2.clear();
    form_.List1.clear();
    form_.List1Selected = -1;
    // The outcome is remembered because the entry boxes are already showing: without a bracket,
    // EnterPlayoff ignores what is typed.
    bracketLoaded_ = LoadBracket(s_.dir, *t_);
    if (!bracketLoaded_) {
        Repaint();
        s_.dialogs.Beep();
        s_.dialogs.Message("File of single-elimination\rpairing not found.\r\rDid you make it?", Buttons::Ok,
                           Icon::Exclamation);
        return;
    }
    form_.List1 = BracketDisplay(*t_, s_.Players, 36);
    form_.focus = Local2Form::Focus::Text1;
    form_.Label1 = kPlayoffLabel1;
}

// Takes a match number and the duels of both sides, each 0 to 9. The result goes into a copy of
// the tournament, which is saved before it replaces *t_ and the list is drawn again.
void Local2Window::EnterPlayoff() {
    if (!bracketLoaded_) return;
    if (!IsDigitBox(form_.Text1)) return;
    if (!IsDigitBox(form_.Text2)) {
        form_.focus = Local2Form::Focus::Text2;
        return;
    }
    if (!IsDigitBox(form_.Text3)) {
        form_.focus = Local2Form::Focus::Text3;
        return;
    }
    const double number = ToNumber(form_.Text1);
    if (number < 1 || number > 16) return;
    const int d1 = static_cast<int>(ToNumber(form_.Text2));
    const int d2 = static_cast<int>(ToNumber(form_.Text3));
    if (d1 < 0 || d1 > 9 || d2 < 0 || d2 > 9) return;
    // A playoff match needs a winner; only 9-9 (not played) may be equal.
    if (d1 == d2 && d1 != 9) {
        form_.focus = Local2Form::Focus::Text2;
        return;
    }
    const int n = static_cast<int>(number);
    SmallTournament changed = *t_;
    int round = 0, row = 0;
    if (FindPlayoffMatch(changed, n, round, row)) {
        // The two opponents stand in neighbouring rows, with their duels in the column of the
        // round. A nonzero value in either row means a result exists already, so 0-3 is noticed as
        // well as 3-0.
        if (changed.BracketCell(row, DuelsColumn(round)) != 0 ||
            changed.BracketCell(row + 1, DuelsColumn(round)) != 0) {
            s_.dialogs.Beep();
            if (s_.dialogs.Message("Please confirm change of result\rNo further validation is done.", Buttons::OkCancel,
                                   Icon::Exclamation, "Change of result") != Answer::Ok) {
                ClearEntry();
                return;
            }
        }
        changed.BracketCell(row, DuelsColumn(round)) = d1;
        changed.BracketCell(row + 1, DuelsColumn(round)) = d2;
    }
    // Runs after the duels are stored, since it works from the results in the copy. When no match
    // was found, the copy comes here without a new result.
    MovePlayersOn(changed);
    if (!Saved(SaveBracket(s_.dir, changed))) return;
    *t_ = std::move(changed);
    form_.List1 = BracketDisplay(*t_, s_.Players, 39);
    form_.List1Selected = -1;
    // The list was rebuilt, so the entered match is looked up again by the number in its first
    // three columns; lines without a number there are passed over.
    for (size_t i = 0; i < form_.List1.size(); ++i) {
        const std::string& text = form_.List1[i].text;
        const std::string head = text.substr(0, std::min<size_t>(3, text.size()));
        if (IsNumeric(head) && static_cast<int>(ToNumber(head)) == n) {
            form_.List1Selected = static_cast<int>(i);
            break;
        }
    }
    ClearEntry();
}

// Returns true at once for a sanctioned tournament. Otherwise the user must agree, all entered
// players need a valid membership number and an Event Id must be given and saved; any other course
// returns false, and the caller stops.
bool Local2Window::DeclareSanctioned(const std::string& question) {
    if (t_->Header.Sanctioned != 0) return true;
    Repaint();
    s_.dialogs.Beep();
    if (s_.dialogs.Message(question, Buttons::YesNo, Icon::Question, "Sanctioned ?") != Answer::Yes) return false;
    form_.List1.clear();
    form_.Label1.clear();
    form_.Label2.clear();
    form_.List1.push_back({"These players have incorrect Membership Id's:", 0});
    for (int g = 1; g <= t_->Header.GroupCount; ++g)
        for (int p = 1; p <= MaxGroupSize; ++p) {
            const int id = t_->Entry(g, p).SysId;
            // Places without a usable Sys Id are skipped before the player table is indexed.
            if (id < 1 || id > MaxPlayers || ValidMembershipNo(s_.Players[id])) continue;
            form_.List1.push_back({RightAlign(id, 4) + " " + s_.Players[id].Name, id});
        }
    // The first line is the heading, so a second line means at least one player was found with a
    // wrong id.
    if (form_.List1.size() > 1) {
        form_.List1Selected = 0;
        Repaint();
        s_.dialogs.Beep();
        s_.dialogs.Message("Please correct");
        return false;
    }
    form_.List1.clear();
    Repaint();
    const auto id = InputStorable(s_, "Please enter Event Id", "Sanctioned ?", "Event Id");
    if (!id || id->empty()) return false;
    // Kept so that a failed save takes back both the flag and the Event Id.
    TournamentHeader before = t_->Header;
    t_->Header.Sanctioned = 1;
    t_->Header.EventId = id->substr(0, 20);
    if (!Saved(SaveHeader(s_.dir, *t_))) {
        t_->Header = before;
        return false;
    }
    return true;
}

bool Local2Window::DriveAReady() {
    std::error_code ec;
    // An existing directory is no error here; a path that cannot be created or is not a directory
    // is reported as not ready.
    std::filesystem::create_directories(DriveA, ec);
    if (ec || !std::filesystem::is_directory(DriveA, ec)) {
        s_.dialogs.Beep();
        s_.dialogs.Message(" Drive A:\\ or diskette not ready");
        return false;
    }
    return true;
}

void Local2Window::lt2mnu_sf_Click() {
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = form_.Check2Visible = false;
    HideEntryControls();
    if (!DeclareSanctioned("This tournament is not registered as sanctioned\r\rShould it be?")) return;
    Repaint();
    s_.dialogs.Message("Please put a write enabled diskette in drive A");
    if (!DriveAReady()) return;
    FsDataDir drive(DriveA);
    // The bracket is loaded into a copy, so making the files does not disturb the tournament in
    // the window. Without a bracket, playoff is false.
    SmallTournament withBracket = *t_;
    const bool playoff = LoadBracket(s_.dir, withBracket);
    const auto matches = ReportedMatches(withBracket, playoff);
    if (!drive.Write(TrpFileName(t_->TournamentName), FormatTrpFile(*t_, matches, s_.Players)) ||
        !drive.Write(MalFileName(t_->TournamentName), FormatMalFile(*t_, s_.Players))) {
        s_.dialogs.Beep();
        s_.dialogs.Message(" Drive A:\\ or diskette not ready");
        return;
    }
    s_.dialogs.Message(" The files are ready (TRP_ and MAL_).");
}

void Local2Window::lt2mnu_ro_Click() {
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = form_.Check2Visible = false;
    HideEntryControls();
    // Called directly and not through RunComputeStandings, so completeness is brought up to date
    // without writing the standings file or taking over Check2.
    ComputeStandings(*t_);
    Repaint();
    if (!t_->ResultsComplete &&
        s_.dialogs.Message("The tournament is not completed yet\rWould you like to make the file now?",
                           Buttons::OkCancel, Icon::Question, "File for the Ranking System") != Answer::Ok)
        return;
    // The file is made from the match file as stored; when it cannot be
    // read, no file is made from a half-read table.
    SmallTournament stored = *t_;
    if (!LoadMatchTable(s_.dir, stored)) {
        s_.dialogs.Beep();
        s_.dialogs.Message("File of rating adjusting match results not saved. System error.");
        return;
    }
    // The window's tournament takes over the table just read, so memory and the exported file
    // agree.
    t_->MatchTable = stored.MatchTable;
    const bool playoff = LoadBracket(s_.dir, stored);
    const auto records = RkvlRecords(ReportedMatches(stored, playoff));
    const Date today = s_.clock.Today();
    char date[16];
    // Zero padding keeps the date at eight digits, with 5 March ending in 0305.
    std::snprintf(date, sizeof date, "%04d%02d%02d", today.year, today.month, today.day);
    const std::string name = RkvlFileName(ToUpper(t_->TournamentName));
    const IoResult r = WriteTournamentFile(s_.dir, name, FieldValue{FieldValue::Kind::Quoted, date}, records);
    if (!r) {
        s_.dialogs.Beep();
        s_.dialogs.Message("File of rating adjusting match results not saved. System error.\r" + r.error);
        return;
    }
    s_.dialogs.Message("Match file for the Ranking System successfully\rsaved as RKVL" + ToUpper(t_->TournamentName) +
                       "\rin your application directory.");
}

void Local2Window::lt2mnu_pg_Click() {
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = false;
    // A false return ends the handler before any page is built.
    if (!BeginPrint(s_.printer)) return;
    SendPages(s_.printer, GroupsPrint(*t_, s_.Players, s_.clock.ShortDate(s_.clock.Today()), s_.LinesPerPage));
}

void Local2Window::lt2mnu_pmp_Click() {
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = false;
    if (!BeginPrint(s_.printer)) return;
    SendPages(s_.printer, MatchProgramPrint(*t_, s_.Players, s_.clock.ShortDate(s_.clock.Today()), s_.LinesPerPage));
}

void Local2Window::lt2mnu_ppq_Click() {
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = false;
    // The printout needs complete results, so the standings are recomputed first and a gap stops
    // the handler before the printer is started.
    RunComputeStandings();
    if (!t_->ResultsComplete) {
        Repaint();
        s_.dialogs.Beep();
        s_.dialogs.Message("Some match results are missing");
        return;
    }
    HideEntryControls();
    form_.Label2.clear();
    Repaint();
    if (!BeginPrint(s_.printer)) return;
    // The list changes to its print form while QualificationShown stays false, so these lines
    // cannot be marked for a playoff.
    form_.List1 = QualificationDisplay(*t_, s_.Players, QualificationForm::Print);
    form_.List1Selected = -1;
    form_.Label2 = "     G     P   P-ratio     D-ratio    Name";
    form_.label2Font = Local2Form::Label2Font::SansSerif;
    form_.Label1 = "These are the standings by group for the playoff pairing and seeding. G is group, P is points. ";
    if (t_->Header.TwoOneAward == 1)
        form_.Label1 += "\rPlayers in small groups if any have been awarded a 2-1 victory on your request.";
    SendPages(s_.printer, StandingsPrint(*t_, s_.Players, s_.clock.ShortDate(s_.clock.Today()), s_.LinesPerPage));
}

void Local2Window::lt2mnu_pop_Click() {
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = false;
    SeedingFile seeding;
    // The chart is drawn from the stored seeding file, so the pairing must have been saved before;
    // the printer is started after the file has been read.
    if (!ReadSeedingFile(s_.dir, t_->TournamentName, seeding)) {
        s_.dialogs.Beep();
        s_.dialogs.Message("Pairing not found. Did you make it?");
        return;
    }
    if (!BeginPrint(s_.printer)) return;
    SendPages(s_.printer, PlayoffChartPrint(*t_, seeding, s_.clock.ShortDate(s_.clock.Today())));
}

void Local2Window::lt2mnu_sr_Click() {
    t_->QualificationShown = false;
    form_.Command3Visible = form_.Check1Visible = false;
    HideEntryControls();
    if (!DeclareSanctioned("This tournament is not sanctioned\r\rShould it be?")) return;
    Repaint();
    if (!BeginPrint(s_.printer)) return;
    SmallTournament withBracket = *t_;
    std::vector<ReportedMatch> playoff;
    // Playoff rounds are numbered on from the round robin: with 5 rounds, a match of round 6 is
    // kept and one of round 5 is not. Without a bracket the list stays empty and the reports are
    // still printed.
    if (LoadBracket(s_.dir, withBracket))
        for (const ReportedMatch& m : ReportedMatches(withBracket, true))
            if (m.round > t_->Header.RoundCount) playoff.push_back(m);
    SendPages(s_.printer,
              SanctionedReportsPrint(*t_, playoff, s_.Players, s_.clock.ShortDate(s_.clock.Today()), s_.LinesPerPage));
}

}  // namespace dorkat
