#pragma once
#include <string>
#include <vector>

#include "lists/ListViewContent.h"
#include "print/PrintPages.h"
#include "store/AppState.h"

namespace dorkat {

// The three orders of the master list; the values are the PrintListMode
// of their print.
enum class MasterOrder { BySysId = 2, ByMembership = 3, ByName = 4 };

// The list window's content for one order, from the table as it is now.
ListViewContent MasterListView(const PlayerTable& players, MasterOrder order);

// The printed player lines (active players) in the print's order.
std::vector<std::string> MasterListPrintLines(const PlayerTable& players, MasterOrder order);
// The whole printout, page heads included, dated today.
PrintPages MasterListPages(const AppState& s, MasterOrder order);

// Font and printer dialog, then the printout; nothing when either dialog
// is cancelled.
void PrintMasterList(AppState& s, MasterOrder order);

}  // namespace dorkat
