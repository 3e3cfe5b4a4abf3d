#include "controlcentre/options/AddTournamentOption.h"

#include <algorithm>

#include "controlcentre/TournamentFilesToAdd.h"
#include "controlcentre/TournamentValidation.h"
#include "results/ResultFileNames.h"
#include "results/TournamentRegister.h"
#include "store/RestorePoints.h"
#include "store/Text.h"

namespace dorkat {

namespace {

// The work file that holds a tournament file's former contents while it is
// rewritten.
const char* const WorkFileName = "zepturnwork";

const char* const NonMatchingMessage =
    " non-matching transactions were found. \r"
    "The unknown players will now be listed to the right. To the left \r"
    "the current database is shown. To add players to the database \r"
    "select with left mousebutton. To de-select click left mousebutton \r"
    "and then right mousebutton. When you are finished click 'Add Players'.";

const char* const NonMatchingInstructions =
    " non-matching transactions were found. "
    "The unknown players are listed to the right. To the left "
    "the current database is shown. To add players to the database "
    "select with left mousebutton. To de-select click left mousebutton "
    "and then right mousebutton. When you are finished click 'Add Players'.";

// A participant's name as the player file can hold it: at most 23
// characters (the fixed-width lists rely on that), without the characters
// a record cannot carry, trimmed as every stored name is.
std::string StorableName(const std::string& name) {
    std::string kept;
    for (char c : name)
        if (IsStorableText(std::string_view(&c, 1))) kept += c;
    return Trim(Trim(kept).substr(0, 23));
}

// A line of the current database: membership number in 8, a blank, the name.
std::string DatabaseLine(const PlayerRecord& p) { return RightAlign(p.MembershipText(), 8) + " " + p.Name; }

}  // namespace

void AddTournamentOption::Option_Click() {
    Option_Leave();
    ControlCentreForm& form = Form();
    AppState& s = State();
    ResetControlCentre();
    form.Command1.visible = true;
    const TournamentFilesToAdd files = ListTournamentFilesToAdd(s.dir, s.Setup.RatingYear);
    if (files.noFiles) {
        s.dialogs.Message("No ZEP/KVL tournament files in the directory");
        return;
    }
    form.List3.visible = true;
    form.List3.Clear();
    for (const auto& e : files.entries) form.List3.Add(e);
    if (form.List3.Count() == 0) {
        form.List3.visible = false;
        s.dialogs.Message("No new tournaments to add");
        return;
    }
    form.Text1 = {std::to_string(s.Setup.RatingYear), true};
    form.Label1 = {"Year", true};
    form.label7Height = 300;
    form.Label7 = {" DblClick the tournament to add", true};
}

void AddTournamentOption::Option_Leave() {
    Window().SecondPassDue = false;
    participants_.Clear();
    names_ = false;
}

void AddTournamentOption::List3_DblClick(int row) {
    ControlCentreForm& form = Form();
    if (row < 0 || row >= form.List3.Count()) return;
    form.List3.selected = row;
    entry_ = form.List3.lines[static_cast<size_t>(row)];
    // A double-click starts a new addition; only AddPlayers carries one on.
    Window().SecondPassDue = false;
    AddTournamentFile();
}

void AddTournamentOption::End() {
    Window().SecondPassDue = false;
    participants_.Clear();
    names_ = false;
}

bool AddTournamentOption::ReadTournamentFiles(const std::string& file) {
    AppState& s = State();
    names_ = false;
    participants_.Clear();
    const std::string code = TournamentCode(file);
    if (!ReadZepSetup(s.dir, ZepSetupFileName(code), setup_)) ShowZepSetupNotFound(s.dialogs);
    if (setup_.Usable())
        names_ =
            ReadZepParticipants(s.dir, ZepParticipantFileName(code), setup_.SeventhParticipantValue(), participants_);
    if (names_) return true;
    s.dialogs.Beep();
    s.dialogs.Busy(false);
    const Answer a = s.dialogs.Message(
        "Tournament files not found or read error.\r"
        "Option of addition of players to\r"
        "the database can not be activated.\r\r"
        "Add the transaction file with results from recognized players only?",
        Buttons::OkCancel, Icon::Question, "Tournament files not found");
    if (a != Answer::Ok) return false;
    s.dialogs.Busy(true);
    return true;
}

void AddTournamentOption::AddTournamentFile() {
    ControlCentreForm& form = Form();
    AppState& s = State();
    BusyPointer busy(s.dialogs);
    form.List1.Clear();
    form.List1.visible = false;
    const std::string file = UndashedName(entry_);
    const bool rzep = !IsRkvlName(file);

    if (rzep && !ReadTournamentFiles(file)) return End();

    const auto modified = s.dir.LastModified(file);
    if (!modified || modified->year != s.Setup.RatingYear) {
        busy.Done();
        s.dialogs.Beep();
        s.dialogs.Message(modified ? "File Date is not current rating year" : "The file " + file + " cannot be found");
        return End();
    }
    // The tournament file gets its mark, the register its name, and new
    // players may go into the player file: a restore point keeps them.
    if (!BeforeBulkChange(s, "Adding tournament " + file, {file, RegisterFileName(s.Setup.RatingYear), PlayerFileName}))
        return End();

    // A register that cannot be read counts as holding nothing: the name is
    // then appended, which makes a missing register anew.
    const TournamentRegister reg = ReadRegister(s.dir, s.Setup.RatingYear).value_or(TournamentRegister{});
    bool replace = false;
    if (reg.Values.size() == 1 && IsRegisterPlaceholder(reg.Values.front())) {
        replace = true;
    } else if (std::any_of(reg.Values.begin(), reg.Values.end(),
                           [&](const std::string& v) { return CompareNoCase(v, file) == 0; })) {
        busy.Done();
        s.dialogs.Beep();
        s.dialogs.Message("This file is registered already");
        return End();
    }

    form.List2.Clear();
    form.List2.visible = false;
    form.Label7 = {" Validating the ZEP file....", true};
    Repaint();

    int bypassed = 0;
    if (rzep) {
        const auto bytes = s.dir.Read(file);
        if (!bytes) {
            busy.Done();
            s.dialogs.Beep();
            s.dialogs.Message("The file " + file + " cannot be read", Buttons::Ok, Icon::Exclamation, "File error");
            return End();
        }
        const MembershipIndex members(s.Players);
        if (!Window().SecondPassDue) {
            std::vector<NonMatchingEntry> found =
                FindNonMatchingParticipants(*bytes, s.Players.PlayerCount, members, names_ ? &participants_ : nullptr);
            if (found.empty()) {
                Window().SecondPassDue = true;
            } else {
                // List2 keeps its lines in sorted order.
                std::stable_sort(found.begin(), found.end(), [](const NonMatchingEntry& a, const NonMatchingEntry& b) {
                    return CompareNoCase(a.line, b.line) < 0;
                });
                for (auto& e : found) form.List2.Add(std::move(e.line), e.participantNo);
            }
        }
        if (Window().SecondPassDue) {
            form.List1.visible = false;
            form.List2.visible = false;
            const ValidatedTournament v = ValidateTournamentFile(*bytes, s.Players.PlayerCount, members);
            if (!RewriteFile(file, *bytes, v.bytes, replace)) {
                form.Label7.visible = false;
                return End();
            }
            bypassed = v.bypassed;
            busy.Done();
            return Register(file, replace, bypassed, true);
        }
    }
    busy.Done();
    if (form.List2.Count() > 0) {
        ShowNonMatching(form.List2.Count());
        Window().SecondPassDue = false;
        return;
    }
    s.dialogs.Message("No errors found");
    Register(file, replace, bypassed);
}

// The file is rewritten whole; its former contents wait in the work file
// until the new file stands complete, so that a failure never loses the
// tournament's results. The file and the register change as one, so that a
// crash never leaves a rewritten file unregistered.
bool AddTournamentOption::RewriteFile(const std::string& file, const std::string& before, const std::string& bytes,
                                      bool replace) {
    AppState& s = State();
    DataDir& dir = s.dir;
    const int year = s.Setup.RatingYear;
    if (dir.Exists(WorkFileName)) (void)dir.Remove(WorkFileName);
    IoResult io = dir.Write(WorkFileName, before);
    std::string registerBytes;
    if (io) io = RegisterWithEntry(dir, year, file, replace, registerBytes);
    if (io) io = dir.WriteTogether({{file, bytes}, {RegisterFileName(year), registerBytes}});
    if (io) {
        (void)dir.Remove(WorkFileName);
        return true;
    }
    // Decided: the next start puts the new file and the register in place,
    // so the former contents must not go back over it now.
    if (io.decided) {
        s.dialogs.Busy(false);
        ReportWrite(s, io);
        return false;
    }
    // The file must hold its former contents again before the work file goes.
    const auto now = dir.Read(file);
    bool intact = now && *now == before;
    if (!intact) intact = static_cast<bool>(dir.Write(file, before));
    if (intact) (void)dir.Remove(WorkFileName);
    s.dialogs.Busy(false);
    s.dialogs.Beep();
    s.dialogs.Message("The tournament file " + file + " could not be validated:\r" + io.error + "\r\r" +
                          (intact ? "It is unchanged and has not been added."
                                  : "Its former contents are kept in the file " + std::string(WorkFileName) + "."),
                      Buttons::Ok, Icon::Critical, "File error");
    return false;
}

void AddTournamentOption::Register(const std::string& file, bool replace, int bypassed, bool written) {
    ControlCentreForm& form = Form();
    AppState& s = State();
    const int year = s.Setup.RatingYear;
    const IoResult io = written   ? IoResult{}
                        : replace ? WriteRegister(s.dir, year, {file})
                                  : AppendRegisterEntry(s.dir, year, file);
    form.Label7.visible = false;
    Repaint();
    if (!ReportWrite(s, io)) return End();
    std::string text = "File validated and added";
    if (bypassed > 0) {
        text += replace ? "\r" : "\r\r";
        text += std::to_string(bypassed) + " match results were bypassed\r";
        text += replace ? "due to non matching membership number for both players."
                        : "due to non matching membership id for both players.";
    }
    s.dialogs.Message(text);
    End();
    Window().Option_Click(CcOption::FileOverview);
}

void AddTournamentOption::ShowNonMatching(int occurrences) {
    ControlCentreForm& form = Form();
    AppState& s = State();
    s.dialogs.Beep();
    s.dialogs.Message(std::to_string(occurrences) + NonMatchingMessage);
    form.label7Font = "Sans Serif";
    form.label7Height = 1455;
    form.Label7 = {std::to_string(occurrences) + NonMatchingInstructions, true};
    form.Command3 = {"Add Players", true, true};

    // The current database: active players by name, then a rule.
    std::vector<const PlayerRecord*> active;
    for (int p = 1; p <= s.Players.PlayerCount; ++p)
        if (s.Players[p].PlayerStatus == StatusActive) active.push_back(&s.Players[p]);
    std::stable_sort(active.begin(), active.end(),
                     [](const PlayerRecord* a, const PlayerRecord* b) { return CompareNoCase(a->Name, b->Name) < 0; });
    form.List1.Clear();
    form.List1.font = "Sans Serif";
    form.List1.fontSize = 8;
    for (const PlayerRecord* p : active) form.List1.Add(DatabaseLine(*p), p->SysId);
    form.List1.Add("--------------------");
    if (form.List1.Count() > 1) form.List1.selected = 0;
    form.List1.width = 2640;
    form.List1.height = 4545;
    form.List1.visible = true;

    // A participant who played several games stands once.
    CcList& list2 = form.List2;
    for (int i = list2.Count() - 1; i > 0; --i) {
        if (CompareNoCase(list2.lines[static_cast<size_t>(i)], list2.lines[static_cast<size_t>(i - 1)]) == 0) {
            list2.lines.erase(list2.lines.begin() + i);
            list2.itemData.erase(list2.itemData.begin() + i);
        }
    }
    list2.selected = -1;
    list2.width = 2895;
    list2.font = "Sans Serif";
    list2.fontSize = 8;
    list2.visible = true;
    // The file stays chosen in List3, out of the way of the two lists.
    form.List3.visible = false;

    form.Label8 = {"   Current Database        Non matching", true};
    for (CcButton* b : {&form.Command5, &form.Command6, &form.Command7, &form.Command8}) b->enabled = false;
}

void AddTournamentOption::List2_Click(int row) {
    CcList& list2 = Form().List2;
    if (row < 0 || row >= list2.Count()) return;
    list2.selected = row;
    std::string& line = list2.lines[static_cast<size_t>(row)];
    if (line.empty() || line[0] != '+') line.insert(0, "+ ");
}

void AddTournamentOption::List2_RightClick() {
    CcList& list2 = Form().List2;
    const int row = list2.selected;
    if (row < 0 || row >= list2.Count()) return;
    std::string& line = list2.lines[static_cast<size_t>(row)];
    if (!line.empty() && line[0] == '+') line.erase(0, std::min<size_t>(2, line.size()));
}

void AddTournamentOption::Command3_Click() {
    ControlCentreForm& form = Form();
    AppState& s = State();
    CcList& list2 = form.List2;
    if (list2.Count() == 0) return;
    PlayerTable& t = s.Players;
    MembershipIndex members(t);
    const int countBefore = t.PlayerCount;
    const int activeBefore = t.ActiveCount;
    const int list1Before = form.List1.Count();
    const std::string code = ToUpper(TournamentCode(UndashedName(entry_)));
    std::vector<bool> added(static_cast<size_t>(list2.Count()), false);
    bool full = false;

    for (int i = 0; i < list2.Count(); ++i) {
        std::string& line = list2.lines[static_cast<size_t>(i)];
        if (line.empty() || line[0] != '+') continue;
        const ZepParticipant* p = participants_.At(list2.itemData[static_cast<size_t>(i)]);
        if (!p) continue;
        const std::string number = p->MembershipText();
        if (const int holder = members.Find(number)) {
            s.dialogs.Beep();
            s.dialogs.Message("Membership No " + number + " is registered for " + t[holder].Name + "\rPlayer " +
                              p->Name + " will not be added");
            line.erase(0, std::min<size_t>(2, line.size()));
            continue;
        }
        if (t.PlayerCount >= MaxPlayers) {
            s.dialogs.Beep();
            s.dialogs.Message("The database of players is full: it holds " + std::to_string(MaxPlayers) +
                                  " players.\rNo more players can be added.",
                              Buttons::Ok, Icon::Exclamation);
            full = true;
            break;
        }
        const int id = t.PlayerCount + 1;
        PlayerRecord& player = t[id];
        player = PlayerRecord{};
        player.SysId = id;
        player.Name = StorableName(p->Name);
        player.Info = code;
        player.MembershipNo = p->MembershipNo;
        player.PrimoRating = s.Setup.DefaultRating;
        player.Rating = s.Setup.DefaultRating;
        player.PlayerStatus = StatusActive;
        t.PlayerCount = id;
        ++t.ActiveCount;
        members.Add(number, id);
        added[static_cast<size_t>(i)] = true;
        form.List1.Add(DatabaseLine(player), id);
        form.List1.selected = form.List1.Count() - 1;
    }

    // Saved even when nobody was added: the file then takes the table's form
    // of what was read (numbers corrected on loading, say).
    const IoResult saved = SavePlayerFile(s);
    if (!saved) {
        // What the file does not hold must not stay in the table: the
        // marks stay, so that the players can be added again.
        if (t.PlayerCount != countBefore) {
            for (int id = countBefore + 1; id <= t.PlayerCount; ++id) t[id] = PlayerRecord{};
            t.PlayerCount = countBefore;
            t.ActiveCount = activeBefore;
            form.List1.lines.resize(static_cast<size_t>(list1Before));
            form.List1.itemData.resize(static_cast<size_t>(list1Before));
            form.List1.selected = list1Before > 1 ? 0 : -1;
        }
        ReportWrite(s, saved);
        return;
    }
    if (t.PlayerCount != countBefore) {
        s.RankingCache.Clear();
        if (Window().PlayerTableChanged) Window().PlayerTableChanged();
    }

    // With the table full the addition stops here and every line keeps its
    // mark; otherwise the players added leave the list.
    if (full) return;
    for (int i = list2.Count() - 1; i >= 0; --i) {
        if (added[static_cast<size_t>(i)]) {
            list2.lines.erase(list2.lines.begin() + i);
            list2.itemData.erase(list2.itemData.begin() + i);
        }
    }
    list2.selected = -1;

    // The new players show in the list before the question.
    Repaint();
    const Answer a = s.dialogs.Message("Do you wish to add the tournament now?", Buttons::YesNo, Icon::Question,
                                       "Add the tournament now?");
    if (a != Answer::Yes) return;
    Window().SecondPassDue = true;
    form.Label7.caption.clear();
    form.label7Font = "Courier New";
    form.Label8.visible = false;
    AddTournamentFile();
}

}  // namespace dorkat
