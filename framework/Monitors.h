// The monitors of the desktop, for placing top-level windows: where a window
// first shows, how a window is kept wholly inside a work area, and how a window
// that no screen shows any more comes back within reach.
#pragma once

#include <windows.h>

namespace fw {

// The top-left corner of a width x height window centred on the monitor that
// holds the mouse pointer (where the user has just started the program from),
// or on the primary monitor when the pointer's place cannot be told.
POINT CentredOnPointerMonitor(int width, int height) noexcept;

// Moves a top-level window there. A window that takes another size on arriving
// (a monitor of another scale) is centred again at that size.
void CentreOnPointerMonitor(HWND window) noexcept;

// The window rectangle r (screen) moved by the least distance into the work
// area of the monitor nearest to the window neighbour; r itself when no monitor is
// known.
RECT InsideWorkArea(const RECT& r, HWND neighbour) noexcept;

// Leaves a top-level window where it is while at least a grip of its title
// strip (its top stripHeight pixels) shows in some monitor's work area;
// otherwise moves it wholly into the work area of its nearest monitor.
// True when it moved.
bool KeepReachable(HWND window, int stripHeight, SIZE grip) noexcept;

} // namespace fw
