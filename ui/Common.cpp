/*
 * Small helpers shared by the launcher's windows: a default font scaled to a dpi, the window icon,
 * and ASCII widening.
 */
#include "Common.h"

#include "core/Scale.h"

namespace ui {

fw::Font TahomaFont(int dpi) {
    fw::Font font;
    font.height = core::ScaleLength(font.height, dpi);
    return font;
}

void SetApplicationIcon(fw::Form& form) {
    form.SetIcon(L"MAINICON");
}

std::wstring Wide(std::string_view ascii) {
    // Each char becomes one wide character by plain widening, so only ASCII text keeps its
    // meaning.
    return std::wstring(ascii.begin(), ascii.end());
}

} // namespace ui
