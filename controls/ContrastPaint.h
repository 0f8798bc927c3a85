// The skinned controls under a contrast theme: instead of their pictures they draw as
// the theme's own windows and buttons do, in the theme's system colours, read when
// they paint. The shape, size and layout of every control stay as the skin made them.
#pragma once

#include "framework/Canvas.h"
#include "framework/Font.h"

#include <windows.h>

#include <string>

namespace controls {

// What a picture button says when its picture is not drawn: the word its picture
// carries, or a mark drawn in lines where the picture carries one (the title buttons).
enum class TSkinContrastMark { Word, Bar, Cross };
struct TSkinContrastFace {
    std::wstring word;
    TSkinContrastMark mark = TSkinContrastMark::Word;
};

// The state a button shows, chosen as its picture is: unavailable first, then held
// down, then under the mouse, then at rest.
enum class TSkinContrastState { Normal, Hot, Pressed, Disabled };

// The whole client rectangle as a button of the theme: face, one-pixel frame and
// word or mark. At rest: button face and button text; hovered or held down: the
// highlight and its text; unavailable: button face and grey text.
void DrawButtonInContrast(fw::Canvas& canvas, const RECT& client, const TSkinContrastFace& face,
                          TSkinContrastState state, const fw::Font& font);

// The keyboard's focus cue on such a button: a ring width pixels wide, inset by
// margin, in the highlight colour, or in the highlight's text colour on a face that
// is itself the highlight, so that it shows on every face.
void DrawFocusCueInContrast(fw::Canvas& canvas, const RECT& client, int margin, int width,
                            TSkinContrastState state);

// A skinned window's face: the window colour, a one-pixel frame in the window text
// colour along the window's outline (its region, or the face's rectangle when it has
// none), and the window's title in the window text colour centred at the top. The
// canvas's origin is the window's top-left corner; dpi scales the title.
void DrawSkinInContrast(fw::Canvas& canvas, HWND window, const RECT& face, const std::wstring& title,
                        int dpi);

} // namespace controls
