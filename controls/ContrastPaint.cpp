/*
 * Draws the skinned controls in the system colours of a contrast theme, read on each call.
 * DrawButtonInContrast takes a face and text colour pair from ButtonColors, fills and frames the
 * client rectangle, insets it by two pixels and moves it one pixel for a pressed button. It then
 * draws a line mark through DrawMark or a bold, centred word through DrawWord.
 * DrawFocusCueInContrast draws nested one-pixel frames. DrawSkinInContrast fills a window's face,
 * frames its region or rectangle and writes the title in a band whose height is scaled by dpi.
 */
#include "ContrastPaint.h"

#include "core/Scale.h"
#include "framework/Handles.h"

#include <algorithm>

namespace controls {

namespace {

// The title's band at the top of a skinned face and its letters, at 96 dpi: the size
// the skin's own lettering has.
constexpr int kTitleBandHeight = 34;
constexpr int kTitleHeight = 20;

struct Colors {
    fw::Color face, text;
};

// Hot and Pressed share the highlight pair; Normal, and any value outside the enum, falls through
// to the button face and text.
Colors ButtonColors(TSkinContrastState state) {
    switch (state) {
    case TSkinContrastState::Hot:
    case TSkinContrastState::Pressed:
        return {fw::SystemColor(COLOR_HIGHLIGHT), fw::SystemColor(COLOR_HIGHLIGHTTEXT)};
    case TSkinContrastState::Disabled:
        return {fw::SystemColor(COLOR_BTNFACE), fw::SystemColor(COLOR_GRAYTEXT)};
    case TSkinContrastState::Normal:
        break;
    }
    return {fw::SystemColor(COLOR_BTNFACE), fw::SystemColor(COLOR_BTNTEXT)};
}

// Lines as filled squares: crisp at every scale, and no pen to make.
void DrawMark(fw::Canvas& canvas, const RECT& r, TSkinContrastMark mark, fw::Color color) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Sizes follow the rectangle: for 40 x 30, the thickness is max(2, 30/9) = 3 and the mark is
    // max(4, 30*3/5) = 18 wide, centred.
    const int thickness = std::max(2, h / 9);
    const int size = std::max(4, std::min(w, h) * 3 / 5);
    const int x0 = r.left + (w - size) / 2, y0 = r.top + (h - size) / 2;
    if (mark == TSkinContrastMark::Bar) {
        const int y = r.top + (h - thickness) / 2;
        canvas.FillRect(RECT{x0, y, x0 + size, y + thickness}, color);
        return;
    }
    // Each step puts one square on each diagonal, one pixel further along, so the overlapping
    // squares form the two strokes; with size 18 and thickness 3 that is 16 squares per stroke.
    for (int i = 0; i + thickness <= size; ++i) {
        canvas.FillRect(RECT{x0 + i, y0 + i, x0 + i + thickness, y0 + i + thickness}, color);
        const int x = x0 + size - thickness - i;
        canvas.FillRect(RECT{x, y0 + i, x + thickness, y0 + i + thickness}, color);
    }
}

void DrawWord(fw::Canvas& canvas, RECT r, const std::wstring& word, const fw::Font& font, fw::Color color) {
    fw::Font f = font;
    f.bold = true; // thin strokes are the first to vanish for a reader of low vision
    f.color = color;
    canvas.SetFont(f);
    canvas.SetBrushClear(true);
    constexpr UINT kFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    RECT t = r;
    // DT_CALCRECT only measures the wrapped height into t; a word taller than r gets a negative
    // dy, clamped so it starts at the top.
    canvas.DrawText(word, t, kFormat | DT_CALCRECT);
    const int dy = ((r.bottom - r.top) - (t.bottom - t.top)) / 2;
    r.top += std::max(dy, 0);
    canvas.DrawText(word, r, kFormat);
}

} // namespace

void DrawButtonInContrast(fw::Canvas& canvas, const RECT& client, const TSkinContrastFace& face,
                          TSkinContrastState state, const fw::Font& font) {
    const Colors c = ButtonColors(state);
    canvas.FillRect(client, c.face);
    canvas.FrameRect(client, c.text);
    RECT inner = client;
    ::InflateRect(&inner, -2, -2);
    if (state == TSkinContrastState::Pressed)
        ::OffsetRect(&inner, 1, 1); // pressed in, as a theme's push button shows it
    if (face.mark != TSkinContrastMark::Word)
        DrawMark(canvas, inner, face.mark, c.text);
    else if (!face.word.empty())
        DrawWord(canvas, inner, face.word, font, c.text);
}

void DrawFocusCueInContrast(fw::Canvas& canvas, const RECT& client, int margin, int width,
                            TSkinContrastState state) {
    const bool onHighlight = state == TSkinContrastState::Hot || state == TSkinContrastState::Pressed;
    const fw::Color color = fw::SystemColor(onHighlight ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT);
    RECT r = client;
    ::InflateRect(&r, -margin, -margin);
    // Stops once the rectangle is 2 pixels or less across, so an inset never turns the frame
    // inside out; a width of 0 draws nothing.
    for (int i = 0; i < width && r.right - r.left > 2 && r.bottom - r.top > 2; ++i) {
        canvas.FrameRect(r, color);
        ::InflateRect(&r, -1, -1);
    }
}

void DrawSkinInContrast(fw::Canvas& canvas, HWND window, const RECT& face, const std::wstring& title,
                        int dpi) {
    canvas.FillRect(face, fw::SystemColor(COLOR_WINDOW));
    // GetWindowRgn copies into an existing region, and returns ERROR when the window has none; the
    // face's rectangle is used then.
    fw::UniqueRgn outline(::CreateRectRgn(0, 0, 0, 0));
    if (!window || ::GetWindowRgn(window, outline.get()) == ERROR)
        outline.reset(::CreateRectRgnIndirect(&face));
    fw::UniqueBrush frame(::CreateSolidBrush(fw::ColorToRGB(fw::SystemColor(COLOR_WINDOWTEXT))));
    ::FrameRgn(canvas.Handle(), outline.get(), frame.get(), 1, 1);
    if (title.empty())
        return;
    fw::Font font;
    font.height = core::ScaleLength(kTitleHeight, dpi);
    font.bold = true;
    font.color = fw::SystemColor(COLOR_WINDOWTEXT);
    canvas.SetFont(font);
    canvas.SetBrushClear(true);
    RECT band{face.left, face.top, face.right, face.top + core::ScaleLength(kTitleBandHeight, dpi)};
    // DT_VCENTER centres only because DT_SINGLELINE is set.
    canvas.DrawText(title, band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace controls
