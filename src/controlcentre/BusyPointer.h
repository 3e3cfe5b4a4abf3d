#pragma once
#include "platform/Dialogs.h"

namespace dorkat {

// Shows the busy pointer for the life of the object, or until Done.
class BusyPointer {
public:
    explicit BusyPointer(Dialogs& d) : d_(d) { d_.Busy(true); }
    ~BusyPointer() { Done(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    void Done() {
        if (on_) d_.Busy(false);
        on_ = false;
    }

private:
    Dialogs& d_;
    bool on_ = true;
};

}  // namespace dorkat
