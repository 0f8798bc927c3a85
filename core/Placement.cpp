#include "Placement.h"

#include <algorithm>

namespace core {

ScreenPoint CentredOn(const ScreenRect& monitor, int width, int height) noexcept {
    return {monitor.left + (monitor.Width() - width) / 2, monitor.top + (monitor.Height() - height) / 2};
}

namespace {

// The start of a span of the given length moved by the least distance into
// [low, high); a span longer than the range starts at low.
int MovedSpan(int start, int length, int low, int high) noexcept {
    if (start + length > high)
        start = high - length;
    return std::max(start, low);
}

} // namespace

ScreenRect MovedInside(const ScreenRect& window, const ScreenRect& area) noexcept {
    const int width = window.Width(), height = window.Height();
    const int left = MovedSpan(window.left, width, area.left, area.right);
    const int top = MovedSpan(window.top, height, area.top, area.bottom);
    return {left, top, left + width, top + height};
}

bool StripReachable(const ScreenRect& strip, std::span<const ScreenRect> areas, int gripWidth,
                    int gripHeight) noexcept {
    const int needWidth = std::max(1, std::min(gripWidth, strip.Width()));
    const int needHeight = std::max(1, std::min(gripHeight, strip.Height()));
    for (const ScreenRect& a : areas) {
        const int width = std::min(strip.right, a.right) - std::max(strip.left, a.left);
        const int height = std::min(strip.bottom, a.bottom) - std::max(strip.top, a.top);
        if (width >= needWidth && height >= needHeight)
            return true;
    }
    return false;
}

} // namespace core
