#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "lists/BatchPrint.h"
#include "platform/Clock.h"

namespace dorkat {

// `dorkat statement ID`: the rating statement of the player with this Sys
// Id or membership number, up to the month the calculation window offers,
// as printed pages. Reads the data directory and writes nothing to it;
// nullopt, with the reason on err, when it cannot be made.
std::optional<BatchPages> BuildStatementBatchPages(const std::string& dir, const std::string& id, Clock& clock,
                                                   std::ostream& err);

}  // namespace dorkat
