/*
 * Runs the selection stage of a tournament as rules over form_, which the window displays.
 * List9_Click and List11_Click move players between the available list and the selection,
 * ltmnu_groups_Click splits that selection into groups, and ltmnu_match_Click turns the groups on
 * display into a saved match program. Changing the selection discards groups already made, so
 * these steps run in that order. Stored tournaments take another path: the load and delete menus
 * fill List10, and Check2 decides what List10_Click does with a name. Results reach the management
 * stage through the shared t_, and form_.next tells the window what to do afterwards.
 */
#include "smalltournament/LocalWindow.h"

#include "smalltournament/MatchProgram.h"
#include "store/EntryText.h"
#include "store/Text.h"

namespace dorkat {

const char* const LocalWindow::Caption = "Local Tournament: Selection, grouping and match making ";

namespace {

const char* const kSelectText =
    "This module supports a tournament for 8 - 48 players with single-elimination play-off "
    " for 4 or 8 players. Maximum 8 rounds to find the winner.\r"
    "Click players to select, click selected players to remove.\r"
    "When ready click Perform/Make Groups.";

}  // namespace

std::string LocalWindow::ReadMeText() {
    return "Round-Robin Tournament files are named by date. The file format is LTyymmdd\r"
           "You can run one tournament per day. When you start selecting players\r"
           "for a new tournament the files named with to-day's date are overwritten if any.\r"
           "The Load menu item is only necessary if you exited the tournament module\r"
           "before the tournament was completed or you want to look at an old tournament.\r"
           "All tournament files are auto saved, so you don't need a Save menu item.\r"
           "The Delete menu item is used to clean up the directory.\r"
           "\r"
           "Option with different group sizes: Award a 2-1 victory to all players in smaller groups.\r"
           "You will be prompted.";
}

LocalWindow::LocalWindow(AppState& s, std::shared_ptr<SmallTournament> t) : s_(s), t_(std::move(t)) {
    // The handlers dereference t_ without testing it, so a null argument is replaced by a fresh
    // tournament here.
    if (!t_) t_ = std::make_shared<SmallTournament>();
}

bool LocalWindow::Saved(const IoResult& r) { return ReportWrite(s_, r); }

// Slot 0 of Groups is unused. A made group holds at least its title line, so one non-empty list is
// enough to say that groups exist.
bool LocalWindow::GroupsShown() const {
    for (int g = 1; g <= MaxGroups; ++g)
        if (!form_.Groups[static_cast<size_t>(g)].empty()) return true;
    return false;
}

void LocalWindow::ClearGroups() {
    for (auto& g : form_.Groups) g.clear();
}

// Only visibility changes: the names in List10 and the Check2 mode stay, so callers that need
// another mode set Check2 themselves.
void LocalWindow::HideTournamentFrame() {
    form_.Frame3Visible = false;
    form_.List10Visible = false;
}

// Resets the lists and then rebuilds the available players. Text1 and Check1 are left alone, which
// is why ltmnu_new_Click sets the count to 0 before calling this.
void LocalWindow::Form_Load() {
    ClearGroups();
    for (int g = 6; g <= MaxGroups; ++g) form_.GroupVisible[static_cast<size_t>(g)] = false;
    form_.List9.clear();
    form_.List9Height = LocalForm::List9FullHeight;
    form_.List10.clear();
    form_.List11.clear();
    form_.Check2 = false;
    HideTournamentFrame();
    BuildPlayerList();
}

void LocalWindow::ltmnu_new_Click() {
    form_.Text1 = std::string(1, '0');
    Form_Load();
}

void LocalWindow::BuildPlayerList() {
    // With no players the window is asked to close, and List9 stays empty because Form_Load
    // cleared it beforehand.
    if (s_.Players.PlayerCount == 0) {
        s_.dialogs.Beep();
        s_.dialogs.Message("No players in the database");
        form_.next = LocalForm::Next::Close;
        return;
    }
    // A selection started afresh must not be blocked by the previous tournament, since
    // ltmnu_match_Click refuses to run while this flag is set.
    t_->TournamentActive = false;
    s_.dialogs.Busy(true);
    form_.List9 = SelectionPlayerList(s_.Players);
    form_.Label2 = kSelectText;
    s_.dialogs.Busy(false);
}

void LocalWindow::Form_Unload() { t_->TournamentActive = false; }

void LocalWindow::ltmnu_exit_Click() {
    t_->TournamentActive = false;
    form_.next = LocalForm::Next::Close;
}

// Moves one player into the selection. The row in List9 is blanked instead of erased, so the row
// numbers stored in the lines of List11 stay valid.
void LocalWindow::List9_Click(int index) {
    if (index < 0 || index >= static_cast<int>(form_.List9.size())) return;
    // The limit is tested before anything changes, so a refused click leaves both the selection
    // and the groups as they were.
    if (form_.List11.size() >= MaxTournamentPlayers) {
        s_.dialogs.Beep();
        return;
    }
    // Groups on display were made from the old selection and no longer fit it. List9 also gets
    // back the height that it gave up for the groups from 6 upwards.
    if (GroupsShown()) {
        ClearGroups();
        for (int g = 6; g <= MaxGroups; ++g) form_.GroupVisible[static_cast<size_t>(g)] = false;
        form_.List9Height = LocalForm::List9FullHeight;
    }
    // This is a reference into List9, so the selected line has to be built from its text before
    // that text is overwritten with the blank below.
    ListLine& clicked = form_.List9[static_cast<size_t>(index)];
    if (clicked.text.empty() || clicked.text[0] == ' ') return;
    // A line given back by a removal keeps its index columns and gains them again.
    ListLine selected{SelectedLine(clicked.text, index), clicked.data};
    // Inserting at the sorted position keeps List11 in order without sorting it again.
    form_.List11.insert(form_.List11.begin() + static_cast<long>(SortedPosition(form_.List11, selected.text)),
                        selected);
    clicked.text = std::string(1, ' ');
    form_.Text1 = std::to_string(form_.List11.size());
}

void LocalWindow::List11_Click(int index) {
    if (index < 0 || index >= static_cast<int>(form_.List11.size())) return;
    if (GroupsShown()) ClearGroups();
    // A copy is needed because the row is erased below, after its text has gone back to List9.
    const ListLine line = form_.List11[static_cast<size_t>(index)];
    // SelectedLine was given the List9 row number when the player was taken, and it is read back
    // here to find the blanked row. Only the text is restored, because the row's data was never
    // changed. An index outside List9 restores nothing.
    const int back = SelectedIndex(line.text);
    if (back >= 0 && back < static_cast<int>(form_.List9.size()))
        form_.List9[static_cast<size_t>(back)].text = line.text;
    form_.List11.erase(form_.List11.begin() + index);
    form_.Text1 = std::to_string(form_.List11.size());
}

// Checks the size of the selection, settles the number of groups, and fills one list per group.
// The old groups are cleared before the checks, so an early return after that point leaves no
// groups on display.
void LocalWindow::ltmnu_groups_Click() {
    form_.Check2 = false;
    HideTournamentFrame();
    for (int g = 6; g <= MaxGroups; ++g) form_.GroupVisible[static_cast<size_t>(g)] = false;
    if (form_.List9.empty()) {
        s_.dialogs.Beep();
        return;
    }
    ClearGroups();
    for (int g = 1; g <= 5; ++g) form_.GroupVisible[static_cast<size_t>(g)] = true;
    Repaint();
    // GroupRandomly draws from this same generator further down, so it has to be seeded first.
    s_.random.Seed(static_cast<unsigned>(s_.clock.SecondsSinceMidnight()));
    const int n = static_cast<int>(form_.List11.size());
    if (n == 0) {
        s_.dialogs.Beep();
        return;
    }
    if (n < MinTournamentPlayers) {
        s_.dialogs.Beep();
        s_.dialogs.Message("Too few players (minimum 8)");
        return;
    }
    if (n > MaxTournamentPlayers) {
        s_.dialogs.Beep();
        s_.dialogs.Message("Too many players (max 48)");
        return;
    }
    form_.Label2 =
        "One group must be 4, 5 or 6 players. Maximum 8 groups. "
        "Examples: 10 players = 2 groups, 20 players = 4 or 5 groups, 40 players = 7 or 8 groups. "
        "Choose as few groups as possible.";
    Repaint();
    const GroupBounds bounds = GroupBoundsFor(n);
    // When both bounds agree there is nothing to ask and that number is used. When they differ, 0
    // means that no acceptable answer has been given yet.
    int groups = bounds.fewest;
    if (bounds.fewest != bounds.most) {
        groups = 0;
        const std::string prompt = std::to_string(n) + " players selected\r\rHow many groups (" +
                                   std::to_string(bounds.fewest) + " - " + std::to_string(bounds.most) + ")";
        while (groups == 0) {
            const auto answer = s_.dialogs.Input(prompt, "Number of groups");
            // Cancelling or answering with nothing abandons the grouping. groupCount_ is not
            // touched, but the group lists are already empty, so no match program can be made
            // until groups are made again.
            if (!answer || answer->empty()) return;
            const GroupAnswerCheck check = CheckGroupAnswer(*answer, n, bounds);
            if (check.groups > 0) {
                groups = check.groups;
                break;
            }
            // A rejected answer leaves groups at 0, so the same question comes up again after the
            // beep and any explanation.
            s_.dialogs.Beep();
            if (!check.message.empty()) s_.dialogs.Message(check.message);
        }
    }
    // Kept for ltmnu_match_Click, which writes it into the tournament header.
    groupCount_ = groups;
    s_.dialogs.Busy(true);
    const Groups made =
        form_.Check1 ? GroupRandomly(form_.List11, groups, s_.random) : GroupByRating(form_.List11, groups);
    for (int g = 1; g <= groups; ++g) {
        auto& list = form_.Groups[static_cast<size_t>(g)];
        list.push_back({"Group " + std::to_string(g), 0});
        const auto& members = made[static_cast<size_t>(g)];
        for (size_t p = 0; p < members.size() && p < MaxGroupSize; ++p) {
            // The datum carries the player's index in the player table, so the match program never
            // has to look a player up by name.
            list.push_back({s_.Players[members[p]].Name, members[p]});
        }
    }
    for (int g = 6; g <= MaxGroups; ++g) form_.GroupVisible[static_cast<size_t>(g)] = g <= groups;
    if (groups >= 6) form_.List9Height = LocalForm::List9GroupsHeight;
    // The first five lists were shown earlier whatever the count, so the surplus ones are hidden
    // here. With 4 groups, list 5 and those after it disappear.
    for (int g = groups + 1; g <= MaxGroups; ++g) form_.GroupVisible[static_cast<size_t>(g)] = false;
    form_.Label2 = "When you are satisfied with the groups please click Perform/Match Program";
    s_.dialogs.Busy(false);
}

// Builds the new tournament in a local object from the groups on display, asks the remaining
// questions, saves it, and only then replaces the shared one. Cancelling the first question or
// failing to save leaves t_ unchanged.
void LocalWindow::ltmnu_match_Click() {
    form_.Check2 = false;
    HideTournamentFrame();
    Repaint();
    if (t_->TournamentActive) {
        s_.dialogs.Beep();
        s_.dialogs.Message("The match program for tournament " + t_->TournamentName + " is active already\r");
        return;
    }
    if (form_.List11.empty()) {
        s_.dialogs.Beep();
        s_.dialogs.Message("Please select players and make groups");
        return;
    }
    // Groups are filled from number 1 upwards, so an empty first list means that none have been
    // made.
    if (form_.Groups[1].empty()) {
        s_.dialogs.Beep();
        s_.dialogs.Message("Please make the groups");
        return;
    }
    std::array<int, MaxGroups + 1> sizes{};
    Groups groups;
    bool sameSize = true;
    int firstSize = 0;
    for (int g = 1; g <= MaxGroups; ++g) {
        const auto& list = form_.Groups[static_cast<size_t>(g)];
        // The title line is not a player: a list of 6 lines is a group of 5.
        const int size = list.empty() ? 0 : static_cast<int>(list.size()) - 1;
        sizes[static_cast<size_t>(g)] = size;
        for (size_t i = 1; i < list.size(); ++i) groups[static_cast<size_t>(g)].push_back(list[i].data);
        // Unused groups have size 0 and must not count as a difference. Sizes 5, 5, 0 are the same
        // size, while 5, 4, 0 are not.
        if (size > 0) {
            if (firstSize == 0) firstSize = size;
            if (size != firstSize) sameSize = false;
        }
    }
    // Two groups of 5, for example, give 5 rounds, 4 tables and 20 matches.
    const MatchProgramSize size = MatchProgramSizeFor(sizes);
    const std::string question = std::to_string(form_.List11.size()) + " players in the tournament.\r" +
                                 "The group play will be " + std::to_string(size.Matches) + " matches in " +
                                 std::to_string(size.RoundCount) + " rounds.\r" + "You will need " +
                                 std::to_string(size.TableCount) + " tables.";
    if (s_.dialogs.Message(question, Buttons::OkCancel, Icon::Question, "Ready to make the match program") !=
        Answer::Ok)
        return;

    SmallTournament made;
    made.GroupSizes = sizes;
    // The groups on screen, not the tournament loaded or running beside
    // this window, whose tables a management window may still be writing.
    for (int g = 1; g <= MaxGroups; ++g) {
        const auto& members = groups[static_cast<size_t>(g)];
        for (size_t p = 0; p < members.size() && p < MaxGroupSize; ++p)
            made.Entry(g, static_cast<int>(p) + 1).SysId = members[p];
    }
    // The round and table counts must be in the header before MakeMatchTable runs, because it
    // fills the table within those limits.
    made.Header.GroupCount = groupCount_;
    made.Header.RoundCount = size.RoundCount;
    made.Header.TableCount = size.TableCount;
    MakeMatchTable(made, groups);
    const Date today = s_.clock.Today();
    made.TournamentName = TournamentNameFor(today.year, today.month, today.day);

    if (s_.dialogs.Message("Is this a sanctioned tournament?", Buttons::YesNo, Icon::Question, "Sanctioned?") ==
        Answer::Yes) {
        // The mark is provisional: cancelling the prompt or leaving the Event Id empty sets it
        // back to 0. An id that is given is cut to 20 characters.
        made.Header.Sanctioned = 1;
        const auto id = InputStorable(s_, "Please enter Event Id", "Sanctioned?", "Event Id");
        if (!id || id->empty())
            made.Header.Sanctioned = 0;
        else
            made.Header.EventId = id->substr(0, 20);
    }
    // Asked only when group sizes differ, because without a smaller group there is nobody to award
    // the victory to.
    if (!sameSize &&
        s_.dialogs.Message("Number of players per group is not the same.\r\rDo you want to award a 2-1 victory to "
                           "all\rplayers in smaller groups?\rIf you do the match point ratio will be disabled.",
                           Buttons::YesNo, Icon::Question, "Disable match point ratio as a tiebreaker?") == Answer::Yes)
        made.Header.TwoOneAward = 1;

    // An earlier tournament of this day leaves its playoff and seeding
    // files behind; they belong to it, not to the new one.
    if (!Saved(SaveNewTournament(s_.dir, made))) return;
    // Set only once the files are written. The assignment that follows replaces the contents of
    // the shared object, not the pointer, so each holder of t_ sees the new tournament.
    made.TournamentActive = true;
    *t_ = std::move(made);
    form_.next = LocalForm::Next::OpenManagementAndClose;
}

// Rereads the folder after a deletion. The selection is dropped because the old index could now
// point to another name.
void LocalWindow::FillTournamentList() {
    bool any = false;
    form_.List10 = ListTournaments(s_.dir, &any);
    form_.List10Selected = -1;
    form_.List10Visible = !form_.List10.empty();
}

void LocalWindow::ltmnu_load_Click() {
    // Puts List10_Click in load mode, undoing a delete mode left over from an earlier menu choice.
    form_.Check2 = false;
    form_.Frame3Red = false;
    form_.List9Height = LocalForm::List9TournamentsHeight;
    form_.Frame3Visible = true;
    bool any = false;
    form_.List10 = ListTournaments(s_.dir, &any);
    form_.List10Selected = -1;
    form_.List10Visible = !form_.List10.empty();
    form_.Frame3Caption = !any ? "No files to load" : "Tournaments";
    form_.Label2 = form_.List10.empty() ? "" : " Click the tournament to load";
}

void LocalWindow::ltmnu_delete_Click() {
    // From here on a click in List10 deletes instead of loading. The red frame goes with this
    // mode.
    form_.Check2 = true;
    form_.Frame3Red = true;
    bool any = false;
    form_.List10 = ListTournaments(s_.dir, &any);
    form_.List10Selected = -1;
    form_.List10Visible = !form_.List10.empty();
    if (!any) {
        s_.dialogs.Beep();
        s_.dialogs.Message("No tournaments to delete");
        return;
    }
    form_.Frame3Caption = "Tournaments";
    form_.Frame3Visible = true;
    form_.List9Height = LocalForm::List9TournamentsHeight;
    form_.Label2 = form_.List10.empty() ? "" : " Click the tournament to delete";
}

void LocalWindow::List10_Click(int index) {
    if (index < 0 || index >= static_cast<int>(form_.List10.size())) return;
    // The name is copied because FillTournamentList replaces List10 before the closing message
    // uses it.
    const std::string name = form_.List10[static_cast<size_t>(index)];
    form_.List10Selected = index;
    if (form_.Check2) {
        if (s_.dialogs.Message("Please confirm deletion of tournament " + name +
                                   "\rOutput file for the ranking system will NOT be erased",
                               Buttons::OkCancel, Icon::Question, "Deletion of tournament") != Answer::Ok)
            return;
        // The result is held back while the list is refreshed, so the display shows what is really
        // left in the folder even when the deletion failed.
        const IoResult r = DeleteTournamentFiles(s_.dir, name);
        FillTournamentList();
        if (form_.List10.empty()) HideTournamentFrame();
        Repaint();
        if (!Saved(r)) return;
        s_.dialogs.Message("Tournament " + name + " successfully deleted");
        // Delete mode ends after one success, so the next click loads. After a refusal or a
        // failure it stays on and the user can try again.
        form_.Check2 = false;
        return;
    }
    // Files are read into a separate object, so a partly read tournament never overwrites the data
    // in t_.
    SmallTournament loaded;
    if (!LoadHeader(s_.dir, loaded, name)) {
        s_.dialogs.Beep();
        s_.dialogs.Message("Wrong file format");
        return;
    }
    // The group table is read only if the match table could be read, and a failure of either ends
    // in the same message.
    const bool ok = LoadMatchTable(s_.dir, loaded) && LoadGroupTable(s_.dir, loaded);
    if (!ok || !loaded.TournamentActive) {
        t_->TournamentActive = false;
        s_.dialogs.Beep();
        s_.dialogs.Message("Files for tournament " + name + " not found");
        return;
    }
    *t_ = std::move(loaded);
    // Unlike after making a new program, this window is hidden and not closed.
    form_.next = LocalForm::Next::OpenManagementAndHide;
}

void LocalWindow::ltmnu_readme_Click() { s_.dialogs.Message(ReadMeText()); }

}  // namespace dorkat
