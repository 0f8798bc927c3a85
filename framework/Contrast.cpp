/*
 * Answers whether a contrast theme is on from two module-level optionals: a test override that
 * wins whenever it is set, and the system's answer, read at the first question and again on each
 * refresh. IsContrastChangeMessage tells windows when to refresh. DrawFocusRectInContrast plots a
 * dotted frame pixel by pixel.
 */
#include "Contrast.h"

namespace fw {

namespace {

std::optional<bool> systemAnswer;
std::optional<bool> testAnswer;

} // namespace

void RefreshHighContrast() noexcept {
    HIGHCONTRASTW hc{};
    hc.cbSize = sizeof hc;
    // A failed SystemParametersInfoW call counts as no contrast theme.
    systemAnswer = ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) &&
                   (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

bool HighContrast() noexcept {
    if (testAnswer)
        return *testAnswer;
    if (!systemAnswer)
        RefreshHighContrast();
    return *systemAnswer;
}

void SetHighContrastOverride(std::optional<bool> on) noexcept {
    testAnswer = on;
    // Clearing the override reads the system again, so the next answer is current.
    if (!on)
        RefreshHighContrast();
}

bool IsContrastChangeMessage(UINT msg, WPARAM wp) noexcept {
    return (msg == WM_SETTINGCHANGE && wp == SPI_SETHIGHCONTRAST) || msg == WM_SYSCOLORCHANGE ||
           msg == WM_THEMECHANGED;
}

void DrawFocusRectInContrast(Canvas& canvas, const RECT& r, Color color) {
    // Every other pixel along the edges, as the system's cue spaces its dots.
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    const COLORREF c = ColorToRGB(color);
    HDC dc = canvas.Handle();
    // For a width of 5, dots fall at x = 0, 2 and 4; the corner pixels are set by both loops.
    for (int x = 0; x < w; x += 2) {
        ::SetPixelV(dc, r.left + x, r.top, c);
        ::SetPixelV(dc, r.left + x, r.bottom - 1, c);
    }
    for (int y = 0; y < h; y += 2) {
        ::SetPixelV(dc, r.left, r.top + y, c);
        ::SetPixelV(dc, r.right - 1, r.top + y, c);
    }
}

} // namespace fw
