// Does what every start of the program does first on a data directory:
// finishes or undoes a change of several files cut off by a crash.
//   dorkat_finish_writes DIR
#include <iostream>

#include "platform/DataDir.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " DIR\n";
        return 2;
    }
    dorkat::FsDataDir dir(argv[1]);
    const dorkat::IoResult r = dir.FinishInterruptedWrites();
    if (!r) {
        std::cerr << r.error << "\n";
        return 1;
    }
    return 0;
}
