#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace dorkat {

// `dorkat calculate`: the calculation run without any window.
struct CalculateCommand {
    std::string dir;               // data directory
    std::optional<int> fromMonth;  // default 1
    std::optional<int> toMonth;    // default as the calculation window's "to" month
    bool takeOverLock = false;     // take over a lock held from another computer
};

// Exit code when another copy holds the data directory.
inline constexpr int DirectoryInUseExit = 3;

// Takes the data directory's lock, finishes a change cut off by a crash,
// and runs the calculation on the files in cmd.dir; the report goes to out,
// problems to err. Returns the process exit code.
int RunCalculateCommand(const CalculateCommand& cmd, const Clock& clock, std::ostream& out, std::ostream& err);

}  // namespace dorkat
