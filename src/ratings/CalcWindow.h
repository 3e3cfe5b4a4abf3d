#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ratings/CalculateRatings.h"
#include "store/AppState.h"

namespace dorkat {

// What the calculation window shows; the window copies it into its widgets.
struct CalcForm {
    enum class Focus { None, Text2, Text3 };

    std::string Text1, Text2, Text3;
    bool Label5Visible = false;
    bool Label6Visible = false;
    std::string Label6;
    bool Frame1Red = false;  // dark blue otherwise
    bool Running = false;    // a run is in progress: Calculate, Ranking List and Exit wait
    bool List1Visible = false;
    std::vector<std::string> List1;
    int List1Selected = -1;
    unsigned List1Fills = 0;  // the window selects List1Selected when the list is filled
    bool Label7Visible = false;
    std::string Label7;
    int WidthTwips = 3720;
    Focus focus = Focus::None;
};

// The calculation window `dbCalc` without its widgets: the field rules, the
// Calculate and Ranking List buttons and the progress of a run.
class CalcWindow : public CalculationProgress {
public:
    static constexpr int LoadWidth = 3720;
    static constexpr int RankingWidth = 9120;
    static constexpr int HistoryWidth = 3675;

    explicit CalcWindow(AppState& s);

    const CalcForm& Form() const { return form_; }
    // The focus a rule asked for, given once.
    CalcForm::Focus TakeFocus() { return std::exchange(form_.focus, CalcForm::Focus::None); }
    // Called whenever the form changed during a run, before window events
    // are let through, so that the window repaints what the run shows.
    std::function<void()> Changed;

    void Form_Load();
    void Form_Activate();
    void Text1_Change(const std::string& text);
    void Text2_Change(const std::string& text);
    // A click on one of the locked boxes moves the focus to Text2.
    void Text1_Click();
    void Text3_Click() { Text1_Click(); }
    void Check1_Click();
    void Command1_Click();  // Calculate
    void Command3_Click();  // Ranking List
    // Rating History: the window narrows; the caller then opens the history
    // window ordered by name.
    void Command4_Click();

    // CalculationProgress
    void RunStarted() override;
    void MonthStarted(const std::string& label6) override;
    void RunEnded() override;
    void WritingBack(bool on) override;

private:
    void Notify();
    // The year and the months of a run, as the window opens with them.
    void StartMonths();

    AppState& s_;
    CalcForm form_;
};

}  // namespace dorkat
