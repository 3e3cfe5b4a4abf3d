#pragma once
#include <string>
#include <vector>

namespace dorkat {

// The seven option buttons of the Control Centre, numbered as Option1..Option7.
enum class CcOption {
    FileOverview = 1,
    ResultOverview,
    AddTournament,
    RemoveTournament,
    AddResultsKeyboard,
    AddResultsFromFile,
    CountDuels,
};

// Controls that can be given the focus.
enum class CcFocus { None, Text1, Text2, Text3, Text4, Text5, Text6, List1, List3 };

struct CcBox {
    std::string text;
    bool visible = false;
};

struct CcLabel {
    std::string caption;
    bool visible = false;
};

struct CcButton {
    std::string caption;
    bool visible = true;
    bool enabled = true;
};

// A list box: its lines with one integer datum each (a Sys Id for player
// lines), the selected line (-1 for none), and its size in twips.
struct CcList {
    std::vector<std::string> lines;
    std::vector<int> itemData;
    int selected = -1;
    bool visible = false;
    int width = 0;
    int height = 0;
    std::string font = "Courier";
    double fontSize = 10;

    // Counts the fillings anew: the window opens a list filled anew at its
    // top and keeps its place when lines only change.
    unsigned fills = 0;

    void Clear() {
        lines.clear();
        itemData.clear();
        selected = -1;
        ++fills;
    }
    void Add(std::string line, int datum = 0) {
        lines.push_back(std::move(line));
        itemData.push_back(datum);
    }
    int Count() const { return static_cast<int>(lines.size()); }
    const std::string* Selected() const { return selected >= 0 && selected < Count() ? &lines[selected] : nullptr; }
};

// The list window of the Result Overview. Its lines stay sorted.
struct CcListShow {
    bool open = false;
    bool visible = false;
    std::string caption;
    std::string header;
    std::vector<std::string> lines;
    int selected = -1;
    // Each listing puts the window back beside the Control Centre, even
    // when the user has moved it; the window clears this once applied.
    bool placeDue = false;
};

// Everything the Control Centre window shows, as the rules leave it. The
// window copies it into its widgets after every action.
struct ControlCentreForm {
    CcOption option = CcOption::FileOverview;
    bool option7Red = false;  // while the duels are being counted

    CcBox Text1, Text2, Text3, Text4, Text5, Text6;
    CcLabel Label1{"Year"}, Label2{"Month"}, Label3{"Day"}, Label4{"Winner"}, Label5{"Loser"}, Label6{"Draw"};
    CcLabel Label7, Label8;
    CcLabel Label9{"Save"};
    CcLabel Label10, Label11;  // the names of the players in Text4 and Text5
    int label7Height = 300;    // twips
    std::string label7Font = "Courier New";

    CcButton Command1{"&Enter"};
    CcButton Command2{"E&xit"};
    CcButton Command3{"&Correct", false};
    CcButton Command4{"&Save File", false};
    CcButton Command5{"     Players by               S&ys ID"};
    CcButton Command6{"   Players by &Membership No."};
    CcButton Command7{"     Players by               &Name"};
    CcButton Command8{"&Ranking List"};
    CcButton Command9{"&Delete Transaction", false};
    int defaultButton = 1;  // the button Enter presses: 1, or 3 while correcting an import

    CcList List1, List2, List3;
    bool Pic1 = false;

    CcListShow ListShow;

    // Where the focus goes after the action; the window clears it once applied.
    CcFocus focus = CcFocus::None;
};

}  // namespace dorkat
