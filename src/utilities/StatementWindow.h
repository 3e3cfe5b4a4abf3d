#pragma once
#include <string>
#include <vector>

#include "ratings/RatingStatement.h"
#include "store/AppState.h"

namespace dorkat {

// The rating statement window without its widgets: the statement of the
// player whose rating adjustments are listed, and its print.
class StatementWindow {
public:
    explicit StatementWindow(AppState& s) : s_(s) {}

    // Builds the statement of the player from January to the month the
    // calculation window offers.
    void Show(int sysId);
    const std::vector<std::string>& Lines() const { return lines_; }
    std::string Caption() const;
    int SysId() const { return statement_.SysId; }

    void Command1_Click();  // Print

private:
    AppState& s_;
    RatingStatement statement_;
    std::vector<std::string> lines_;
};

}  // namespace dorkat
