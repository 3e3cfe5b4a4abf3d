#pragma once
#include <string>
#include <vector>

#include "store/AppState.h"

namespace dorkat {

// Which player list the Control Centre's main list shows; it decides where
// a line's Sys Id stands.
enum ListModes { ListBySysId = 1, ListByMembership = 2, ListByName = 3, ListByRanking = 4 };

struct PlayerListLine {
    std::string text;
    int sysId = 0;
};

// The lines of one of the four player lists, in their order. Only active
// players are listed. The ranking list uses the ranking cache as it stands;
// an empty cache is built first.
std::vector<PlayerListLine> PlayerListLines(AppState& s, int listMode);

// The column header above each list.
std::string PlayerListHeader(int listMode);
// The header of the name list as keyboard entry shows it.
std::string KeyboardListHeader();

}  // namespace dorkat
