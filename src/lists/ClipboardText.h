#pragma once
#include <functional>
#include <string>
#include <vector>

namespace dorkat {

inline constexpr const char* ClipLinesCopied = "Selected lines copied to the ClipBoard";
inline constexpr const char* ClipTextCopied = "Selected text copied to the ClipBoard";
inline constexpr const char* ClipNotSupported = "Copy to ClipBoard not supported with this data";
inline constexpr const char* ClipError = "Error copying text to the ClipBoard";

// The selected lines of a list, in list order, each after a CR LF (so the
// text begins with one and ends without).
std::string ListSelectionText(const std::vector<std::string>& lines, const std::vector<bool>& selected);

// A selected block of a grid whose column 0 holds the Sys Id. cell(0, c)
// is the header of column c, cell(r, c) for r >= 1 a data cell. The header
// line (column 0's header, then each selected column's header after a
// blank), an empty line, then per selected row column 0 right-aligned in 4
// and each selected cell after a blank, column 1 (the name) left-aligned in
// 23; every line ends with CR LF. Column 0 is always copied first, so a
// block that takes it in starts at column 1.
std::string GridSelectionText(int firstRow, int lastRow, int firstCol, int lastCol,
                              const std::function<std::string(int row, int col)>& cell);

}  // namespace dorkat
