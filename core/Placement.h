// Where a window goes on the desktop: centred on a monitor when it first shows,
// moved by the least distance into a work area, and whether enough of its title
// strip lies on a screen for the user to drag it back. Screen rectangles only;
// the monitors themselves are asked for by the framework.
#pragma once

#include <span>

namespace core {

struct ScreenRect {
    int left, top, right, bottom; // right and bottom exclusive

    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
    int x, y;
    bool operator==(const ScreenPoint&) const = default;
};

// The top-left corner of a width x height window centred on the monitor:
// (monitor width - width) div 2 from its left edge and likewise from its top,
// the division truncating toward zero.
ScreenPoint CentredOn(const ScreenRect& monitor, int width, int height) noexcept;

// The window moved by the least distance that puts it wholly inside the area;
// unchanged when it is inside already. A window wider or taller than the area
// keeps its left or top edge on the area's, so that its title stays reachable.
ScreenRect MovedInside(const ScreenRect& window, const ScreenRect& area) noexcept;

// Whether some area holds a piece of the strip at least gripWidth wide and
// gripHeight high (or the whole strip, where it is smaller): enough to take
// hold of it with the mouse.
bool StripReachable(const ScreenRect& strip, std::span<const ScreenRect> areas, int gripWidth,
                    int gripHeight) noexcept;

} // namespace core
