#pragma once
#include "store/AppState.h"

namespace dorkat {

// The Print menu's lists by PrintListMode: 1 the ranking list, 2 to 4 the
// master lists by Sys Id, membership number and name.
void PrintList(AppState& s, int PrintListMode);

}  // namespace dorkat
