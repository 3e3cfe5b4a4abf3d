#include "ratings/QueryWindow.h"

namespace dorkat {

void QueryWindow::Text1_Change(const std::string& text) { IdChange(1, text); }
void QueryWindow::Text2_Change(const std::string& text) { IdChange(2, text); }

// A change of an id box: its name box shows the player; an id beyond the
// table empties both; anything else leaves the focus in the id box.
void QueryWindow::IdChange(int box, const std::string& text) {
    std::string& id = box == 1 ? form_.Text1 : form_.Text2;
    std::string& name = box == 1 ? form_.Text3 : form_.Text4;
    id = text;
    const QueryPick pick = PickQueryPlayer(s_.Players, text);
    if (pick.kind == QueryPick::Kind::Player) {
        name = s_.Players[pick.sysId].Name;
        return;
    }
    if (pick.kind == QueryPick::Kind::OutOfRange) {
        name.clear();
        id.clear();
    }
    form_.focus = box == 1 ? QueryForm::Focus::Text1 : QueryForm::Focus::Text2;
}

void QueryWindow::Command1_Click() {
    const QueryOutcome out = RunRatingQuery(s_, form_.Text1, form_.Text2);
    if (out.refused != 0) {
        (out.refused == 1 ? form_.Text3 : form_.Text4).clear();
        if (out.clearId) (out.refused == 1 ? form_.Text1 : form_.Text2).clear();
        form_.focus = out.refused == 1 ? QueryForm::Focus::Text1 : QueryForm::Focus::Text2;
        return;
    }
    form_.Pic1 = out.lines;
    form_.focus = QueryForm::Focus::Text1;
}

QueryForm::Focus QueryWindow::TakeFocus() {
    const QueryForm::Focus f = form_.focus;
    form_.focus = QueryForm::Focus::None;
    return f;
}

}  // namespace dorkat
