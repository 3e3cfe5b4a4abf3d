#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "smalltournament/Grouping.h"
#include "smalltournament/SmallTournament.h"
#include "store/AppState.h"

namespace dorkat {

// What the management window shows; the window copies it into its widgets
// and writes the three entry boxes and the two check boxes back before a rule runs.
struct Local2Form {
    enum class Focus { None, Text1, Text2, Text3 };
    enum class Label2Font { Small, CourierNew, SansSerif };

    std::vector<ListLine> List1;
    int List1Selected = -1;
    std::string Label1;
    std::string Label2;
    Label2Font label2Font = Label2Font::Small;
    bool EntryVisible = true;  // Label3, Label4, Text1, Text2, Text3
    std::string Text1, Text2, Text3;
    bool Command3Visible = false;  // "&Pair "
    bool Check1Visible = false;    // "&Randomly"
    bool Check1 = false;
    bool Check2Visible = false;  // "2-1 &victory in smaller groups"
    bool Check2 = false;
    Focus focus = Focus::None;
    bool CloseRequested = false;
};

// The management window `dbLocal2` without its widgets: results, standings,
// playoff, files for the ranking system and sanctioned reporting, printouts.
class Local2Window {
public:
    Local2Window(AppState& s, std::shared_ptr<SmallTournament> t);

    Local2Form& Form() { return form_; }
    const Local2Form& Form() const { return form_; }
    SmallTournament& Tournament() { return *t_; }

    // The folder that stands for drive A: (made when first needed).
    std::string DriveA;

    static const char* const Caption;

    void Form_Load();
    // Starts over with another (or a reloaded) tournament, as a fresh window would.
    void Reopen(std::shared_ptr<SmallTournament> t);
    void Form_Activate();
    void Text2_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check2_Click();
    void List1_DblClick(int index);
    void lt2mnu_ex_Click();
    void lt2mnu_rr_Click();
    void lt2mnu_rp_Click();
    void lt2mnu_pair_Click();
    void lt2mnu_sf_Click();
    void lt2mnu_ro_Click();
    void lt2mnu_grp_Click();
    void lt2mnu_stand_Click();
    void lt2mnu_po_Click();
    void lt2mnu_pg_Click();
    void lt2mnu_pmp_Click();
    void lt2mnu_ppq_Click();
    void lt2mnu_pop_Click();
    void lt2mnu_sr_Click();

    // Round-robin labels.
    static const char* const MatchListLabel1;
    static const char* const MatchListLabel2;

    // Shows the window as the rules left it so far, so that a question or
    // message stands over what it is about (set by the Qt window).
    std::function<void()> Changed;

private:
    void Repaint() {
        if (Changed) Changed();
    }
    void ShowEntryControls() { form_.EntryVisible = true; }
    void HideEntryControls() { form_.EntryVisible = false; }
    void ClearEntry();
    void BuildMatchList();
    // Check2 into the header, totals recomputed, header and group files rewritten.
    bool RunComputeStandings();
    void EnterRoundRobin();
    void EnterPlayoff();
    void ShowQualification(Local2Form::Label2Font font);
    std::vector<ListLine> MarkedLines() const;
    // The late declaration as sanctioned; true when the tournament is sanctioned after it.
    bool DeclareSanctioned(const std::string& question);
    bool Saved(const IoResult& r);
    // The folder for drive A:, made when needed; nullopt (and the message)
    // when it cannot be made.
    bool DriveAReady();

    AppState& s_;
    std::shared_ptr<SmallTournament> t_;
    Local2Form form_;
    bool bracketLoaded_ = false;
};

}  // namespace dorkat
