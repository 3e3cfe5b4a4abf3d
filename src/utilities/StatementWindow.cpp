#include "utilities/StatementWindow.h"

namespace dorkat {

void StatementWindow::Show(int sysId) {
    if (sysId < 1 || sysId > s_.Players.PlayerCount) return;
    s_.dialogs.Busy(true);
    statement_ = BuildRatingStatement(s_, sysId, StatementToMonth(s_));
    lines_ = StatementLines(s_, statement_);
    s_.dialogs.Busy(false);
}

std::string StatementWindow::Caption() const {
    return statement_.SysId ? "Rating statement: " + statement_.Name : std::string("Rating statement");
}

void StatementWindow::Command1_Click() {
    if (statement_.SysId) PrintStatement(s_, statement_);
}

}  // namespace dorkat
