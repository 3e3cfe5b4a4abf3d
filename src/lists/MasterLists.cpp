/*
 * Builds the three master lists from the player table as fixed-width text, for the list window and
 * for the printer. Where a list is sorted, the sort field leads the line, so sorting the finished
 * text gives the order; moving a column therefore changes the order too. The Sys Id order needs no
 * sort, as the table is walked by id. A print runs from PrintMasterList through the pages to the
 * lines, and nothing is built until the print has been agreed.
 */
#include "lists/MasterLists.h"

#include "store/SortedTextList.h"
#include "store/Text.h"

namespace dorkat {

namespace {

std::string Membership(const PlayerRecord& p, int width) { return RightAlign(p.MembershipText(), width); }

// Text order stands in for number order because the numbers are right-aligned: in a width of 8, 95
// has one more leading blank than 120 and so comes first.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
    SortedTextList list;
    list.Assign(std::move(lines));
    return list.Lines();
}

}  // namespace

ListViewContent MasterListView(const PlayerTable& players, MasterOrder order) {
    ListViewContent v;
    std::vector<std::string> lines;
    // Sys Ids count from 1 and PlayerCount is the last of them, so the bound is included.
    for (int id = 1; id <= players.PlayerCount; ++id) {
        const PlayerRecord& p = players[id];
        switch (order) {
            case MasterOrder::BySysId:
                // Every slot, deleted players included, so that the Sys Ids run on.
                if (p.PlayerStatus == StatusVoid)
                    lines.push_back(RightAlign(id, 4) + " Void");
                else
                    lines.push_back(RightAlign(id, 4) + " " + NameFormat(p.Name) + RightAlign(p.Rating, 5) +
                                    Membership(p, 8));
                break;
            case MasterOrder::ByMembership:
                // Active players only. The Sys Id goes right after the membership number, so
                // players with the same number stand in Sys Id order.
                if (p.PlayerStatus == StatusActive)
                    lines.push_back(Membership(p, 8) + " " + RightAlign(id, 4) + " " + NameFormat(p.Name) +
                                    RightAlign(p.Rating, 5));
                break;
            case MasterOrder::ByName:
                // The name leads and the Sys Id follows it, so equal names come out by Sys Id.
                if (p.PlayerStatus == StatusActive)
                    lines.push_back(NameFormat(p.Name) + RightAlign(id, 5) + RightAlign(p.Rating, 5) +
                                    Membership(p, 8) + " " + LeftAlign(p.Info, 10));
                break;
        }
    }
    switch (order) {
        case MasterOrder::BySysId:
            v.caption = "Master List by Sys Id";
            v.heading = "  Id Name" + std::string(20, ' ') + "Rate  MbShip";
            v.windowWidth = 5785;
            v.listWidth = 5415;
            v.selectFirst = false;
            // The loop has already filled these in Sys Id order, so they go out unsorted.
            v.lines = std::move(lines);
            break;
        case MasterOrder::ByMembership:
            v.caption = "Master List by MbShip No";
            v.heading = "  MbShip   Id Name" + std::string(19, ' ') + " Rate";
            v.windowWidth = 5785;
            v.listWidth = 5415;
            v.selectFirst = true;
            v.lines = Sorted(std::move(lines));
            break;
        case MasterOrder::ByName:
            v.caption = "Master List by Name";
            v.heading = " Name" + std::string(21, ' ') + "Id Rate  MbShip  Info";
            v.windowWidth = 7100;
            v.listWidth = 6700;
            v.selectFirst = true;
            v.lines = Sorted(std::move(lines));
            break;
    }
    return v;
}

std::vector<std::string> MasterListPrintLines(const PlayerTable& players, MasterOrder order) {
    std::vector<std::string> lines;
    for (int id = 1; id <= players.PlayerCount; ++id) {
        const PlayerRecord& p = players[id];
        // The print drops inactive players in all three orders, so its Sys Ids can have gaps where
        // the window shows each slot.
        if (p.PlayerStatus != StatusActive) continue;
        switch (order) {
            case MasterOrder::BySysId:
                lines.push_back(std::string(5, ' ') + RightAlign(id, 4) + "  " + NameFormat(p.Name) +
                                RightAlign(p.Rating, 5) + Membership(p, 10) + RightAlign(p.Info, 14));
                break;
            case MasterOrder::ByMembership:
                // The name follows the number here, so players who share a membership number are
                // ordered by name, not by Sys Id as in the window.
                lines.push_back(std::string(4, ' ') + Membership(p, 8) + "  " + NameFormat(p.Name) + RightAlign(id, 7) +
                                RightAlign(p.Rating, 8));
                break;
            case MasterOrder::ByName:
                lines.push_back(std::string(4, ' ') + NameFormat(p.Name) + RightAlign(id, 6) + RightAlign(p.Rating, 7) +
                                Membership(p, 11) + RightAlign(p.Info, 10));
                break;
        }
    }
    // The lines share their first blanks, so their text order is that of the
    // membership number or of the name that follows.
    return order == MasterOrder::BySysId ? lines : Sorted(std::move(lines));
}

PrintPages MasterListPages(const AppState& s, MasterOrder order) {
    const char* title = "";
    const char* heading = "";
    switch (order) {
        case MasterOrder::BySysId:
            title = "   Master List by Sys-Id ";
            heading = "       Id  Name                   Rating  MbShip-No      Info";
            break;
        case MasterOrder::ByMembership:
            title = "  Master List by MbShip No.  ";
            heading = "    MbShip-No Name                        Id   Rating";
            break;
        case MasterOrder::ByName:
            title = "  Master List by Name       ";
            heading = "    Name                       Id  Rating  MbShip-No   Info";
            break;
    }
    const std::string date = s.clock.ShortDate(s.clock.Today());
    auto head = [&](int page) -> PrintPage {
        return {"", std::string(ProductTitle) + title + date + "     Page " + std::to_string(page), "", heading, ""};
    };
    // The line count starts at 5 on the first page and on later ones, to match the five lines that
    // head returns.
    return PagedLines(MasterListPrintLines(s.Players, order), s.LinesPerPage, 5, 5, head);
}

void PrintMasterList(AppState& s, MasterOrder order) {
    if (!BeginPrint(s.printer)) return;
    SendPages(s.printer, MasterListPages(s, order));
}

}  // namespace dorkat
