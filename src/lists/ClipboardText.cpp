/*
 * Turns selected list lines or a grid block into clipboard text with CR LF breaks.
 */
#include "lists/ClipboardText.h"

#include <algorithm>

#include "store/Text.h"

namespace dorkat {

std::string ListSelectionText(const std::vector<std::string>& lines, const std::vector<bool>& selected) {
    std::string text;
    // The shorter vector ends the loop, so lines without a flag count as unselected.
    for (size_t i = 0; i < lines.size() && i < selected.size(); ++i)
        if (selected[i]) text += "\r\n" + lines[i];
    return text;
}

std::string GridSelectionText(int firstRow, int lastRow, int firstCol, int lastCol,
                              const std::function<std::string(int row, int col)>& cell) {
    // Column 0 and header row 0 are written separately, so a block starting at 0, 0 is moved to 1,
    // 1 to avoid copying them twice.
    firstCol = std::max(firstCol, 1);
    firstRow = std::max(firstRow, 1);
    std::string text = cell(0, 0);
    for (int c = firstCol; c <= lastCol; ++c) {
        text += ' ';
        text += cell(0, c);
    }
    text += "\r\n\r\n";
    for (int r = firstRow; r <= lastRow; ++r) {
        text += RightAlign(cell(r, 0), 4);
        for (int c = firstCol; c <= lastCol; ++c) {
            text += ' ';
            text += c == 1 ? NameFormat(cell(r, c)) : cell(r, c);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace dorkat
