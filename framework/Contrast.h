// Contrast themes (high contrast): the one place that answers whether the user runs
// one, and the messages after which the answer and the theme's colours may differ.
// Under a contrast theme a window draws in the theme's system colours, read with
// GetSysColor when it paints; the answer itself is read at the first question and
// again whenever a window hears that the setting or the colours changed.
#pragma once

#include "Canvas.h"

#include <windows.h>

#include <optional>

namespace fw {

// Whether windows draw in the colours of a contrast theme now.
bool HighContrast() noexcept;
// Asks the system again (SPI_GETHIGHCONTRAST, HCF_HIGHCONTRASTON).
void RefreshHighContrast() noexcept;
// Tests set the answer, since not every system can turn a theme on; none asks the
// system again.
void SetHighContrastOverride(std::optional<bool> on) noexcept;

// A message after which the theme, its colours or the setting may have changed:
// WM_SETTINGCHANGE for SPI_SETHIGHCONTRAST, WM_SYSCOLORCHANGE, WM_THEMECHANGED.
bool IsContrastChangeMessage(UINT msg, WPARAM wp) noexcept;

// A dotted rectangle in one colour, where the focus cue's usual inverted dots
// could fall on a colour of the theme that they do not stand out from.
void DrawFocusRectInContrast(Canvas& canvas, const RECT& r, Color color);

} // namespace fw
