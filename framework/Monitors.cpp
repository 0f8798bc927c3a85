/*
 * Gets monitor and work-area rectangles from the system and hands them, as core::ScreenRect, to
 * the placement rules in core (CentredOn, MovedInside, StripReachable), then turns the answers
 * back into RECT and POINT. MonitorRects is the one monitor query. When it fails, the public
 * functions fall back to the primary screen's size or leave the window and rectangle as they are.
 */
#include "Monitors.h"

#include "core/Placement.h"

#include <vector>

namespace fw {

namespace {

core::ScreenRect ToScreenRect(const RECT& r) noexcept {
    return {r.left, r.top, r.right, r.bottom};
}

RECT ToRect(const core::ScreenRect& r) noexcept {
    return {r.left, r.top, r.right, r.bottom};
}

// Returns false for a null monitor or a failed query, and then leaves whole and work untouched.
bool MonitorRects(HMONITOR monitor, RECT& whole, RECT& work) noexcept {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !::GetMonitorInfoW(monitor, &info))
        return false;
    whole = info.rcMonitor;
    work = info.rcWork;
    return true;
}

} // namespace

POINT CentredOnPointerMonitor(int width, int height) noexcept {
    POINT pointer{0, 0};
    // Point 0,0 lies on the primary monitor, so a failed pointer query also lands there.
    const HMONITOR monitor = ::GetCursorPos(&pointer)
                                 ? ::MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY)
                                 : ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    RECT whole, work;
    if (!MonitorRects(monitor, whole, work))
        whole = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    // The window is centred on the whole monitor, not on its work area.
    const core::ScreenPoint p = core::CentredOn(ToScreenRect(whole), width, height);
    return {p.x, p.y};
}

void CentreOnPointerMonitor(HWND window) noexcept {
    RECT r;
    // A second pass only follows a move that changed the window's size. For instance, a 400 x 300
    // window that arrives as 600 x 450 on a monitor of larger scale is centred again at 600 x 450.
    // After that the loop ends, even if the size changes again.
    for (int pass = 0; pass < 2 && ::GetWindowRect(window, &r); ++pass) {
        const int width = r.right - r.left, height = r.bottom - r.top;
        const POINT at = CentredOnPointerMonitor(width, height);
        // Already in place: there is no move, so there is no size change to follow.
        if (at.x == r.left && at.y == r.top)
            return;
        ::SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT now;
        // A failed query, or the same size after the move, ends the loop.
        if (!::GetWindowRect(window, &now) ||
            (now.right - now.left == width && now.bottom - now.top == height))
            return;
    }
}

RECT InsideWorkArea(const RECT& r, HWND neighbour) noexcept {
    RECT whole, work;
    if (!MonitorRects(::MonitorFromWindow(neighbour, MONITOR_DEFAULTTONEAREST), whole, work))
        return r;
    return ToRect(core::MovedInside(ToScreenRect(r), ToScreenRect(work)));
}

bool KeepReachable(HWND window, int stripHeight, SIZE grip) noexcept {
    RECT r;
    if (!window || !::GetWindowRect(window, &r))
        return false;
    // The callback fills this through LPARAM, since a callback passed as a plain function pointer
    // cannot capture.
    struct Areas {
        std::vector<core::ScreenRect> list;
        bool complete = true;
    } areas;
    ::EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, RECT*, LPARAM lp) -> BOOL {
            auto* a = reinterpret_cast<Areas*>(lp);
            RECT whole, work;
            if (!MonitorRects(monitor, whole, work))
                return TRUE;
            try {
                a->list.push_back(ToScreenRect(work));
            } catch (...) {
                a->complete = false; // no memory: no exception may pass the system's frames
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&areas));
    // No monitor known (yet), or not all of them: nothing sure to measure against.
    if (areas.list.empty() || !areas.complete)
        return false;
    // The strip is the top stripHeight pixels of the window, across its full width.
    const core::ScreenRect strip{r.left, r.top, r.right, r.top + stripHeight};
    if (core::StripReachable(strip, areas.list, grip.cx, grip.cy))
        return false;
    RECT whole, work;
    if (!MonitorRects(::MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), whole, work))
        return false;
    const core::ScreenRect to = core::MovedInside(ToScreenRect(r), ToScreenRect(work));
    // Already wholly inside the work area: nothing to move.
    if (to.left == r.left && to.top == r.top)
        return false;
    // Returns true only when SetWindowPos succeeds. The size, z-order and activation are kept.
    return ::SetWindowPos(window, nullptr, to.left, to.top, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER) != FALSE;
}

} // namespace fw
