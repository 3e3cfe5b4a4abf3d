/*
 * Keeps one rating statement with its text lines for display and printing. Show replaces both
 * together, and the caption and the print use what it left, treating a zero SysId as no statement.
 */
#include "utilities/StatementWindow.h"

#include "ratings/CalculateRatings.h"

namespace dorkat {

void StatementWindow::Show(int sysId) {
    // An id out of range leaves the previous statement standing.
    if (sysId < 1 || sysId > s_.Players.PlayerCount) return;
    s_.dialogs.Busy(true);
    statement_ = BuildRatingStatement(s_, sysId, StatementToMonth(s_));
    lines_ = StatementLines(s_, statement_);
    s_.dialogs.Busy(false);
    // A statement from files that could not all be read would be wrong.
    if (!statement_.ReadError.empty()) {
        // Copied first, because the reset below discards the reason.
        const std::string why = statement_.ReadError;
        statement_ = {};
        lines_.clear();
        s_.dialogs.Beep();
        s_.dialogs.Message(CalculationStoppedText(why), Buttons::Ok, Icon::Critical, "File error");
    }
}

std::string StatementWindow::Caption() const {
    return statement_.SysId ? "Rating statement: " + statement_.Name : std::string("Rating statement");
}

void StatementWindow::Command1_Click() {
    if (statement_.SysId) PrintStatement(s_, statement_);
}

}  // namespace dorkat
