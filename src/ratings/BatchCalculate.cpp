#include "ratings/BatchCalculate.h"

#include <ostream>

namespace dorkat {

int RunCalculateCommand(const CalculateCommand&, const Clock&, std::ostream&, std::ostream& err) {
    err << "calculate: not available yet\n";
    return 2;
}

}  // namespace dorkat
