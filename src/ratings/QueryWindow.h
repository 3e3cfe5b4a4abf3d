#pragma once
#include <string>
#include <vector>

#include "ratings/Query.h"

namespace dorkat {

// What the query window shows.
struct QueryForm {
    enum class Focus { None, Text1, Text2 };
    std::string Text1, Text2;       // the two Sys Ids
    std::string Text3, Text4;       // their names
    std::vector<std::string> Pic1;  // the figures, one line each
    Focus focus = Focus::Text1;
};

// The query window `Query` without its widgets: an id box names its player
// as it is typed, and Calculate shows what a duel would do to both ratings.
class QueryWindow {
public:
    explicit QueryWindow(const AppState& s) : s_(s) {}

    const QueryForm& Form() const { return form_; }
    void Text1_Change(const std::string& text);
    void Text2_Change(const std::string& text);
    void Text3_Change(const std::string& text) { form_.Text3 = text; }
    void Text4_Change(const std::string& text) { form_.Text4 = text; }
    void Command1_Click();  // Calculate
    // The box that should get the focus now; None once taken.
    QueryForm::Focus TakeFocus();

private:
    void IdChange(int box, const std::string& text);

    const AppState& s_;
    QueryForm form_;
};

}  // namespace dorkat
