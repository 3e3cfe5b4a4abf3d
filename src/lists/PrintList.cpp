/*
 * Starts the print that belongs to a list number, choosing the order for the three master lists; a
 * number outside 1 to 4 prints nothing.
 */
#include "lists/PrintList.h"

#include "lists/MasterLists.h"
#include "lists/RankingList.h"

namespace dorkat {

void PrintList(AppState& s, int PrintListMode) {
    switch (PrintListMode) {
        case 1:
            PrintRankingList(s);
            break;
        case 2:
            PrintMasterList(s, MasterOrder::BySysId);
            break;
        case 3:
            PrintMasterList(s, MasterOrder::ByMembership);
            break;
        case 4:
            PrintMasterList(s, MasterOrder::ByName);
            break;
        default:
            break;
    }
}

}  // namespace dorkat
