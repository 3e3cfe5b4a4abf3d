#pragma once

class QMdiSubWindow;

namespace dorkat {

struct AppState;

// Copy to ClipBoard: the selected lines of the focused list, or the
// selected block of the focused grid, of the active child window.
void CopyToClipboard(AppState& s, QMdiSubWindow* active);

}  // namespace dorkat
