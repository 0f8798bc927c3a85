/*
 * Draws the label's caption with DrawTextW and, while AutoSize is set, measures the same text with
 * the same TextFormat flags to size the label. Setters change a flag only when it differs, then
 * re-measure, repaint or both. Font, text and parent changes re-measure too. Measuring and
 * painting share one cached GDI font, which is made again only when the font changes in something
 * other than its colour.
 */
#include "Label.h"

#include "Contrast.h"

namespace fw {

Label::Label(Control* owner) : Control(owner) {
    SetParentColor(true);
}

void Label::SetTransparent(bool t) {
    if (t == transparent_)
        return;
    transparent_ = t;
    Invalidate();
}

void Label::SetAutoSize(bool a) {
    if (a == autoSize_)
        return;
    autoSize_ = a;
    AdjustBounds();
}

void Label::SetWordWrap(bool w) {
    if (w == wordWrap_)
        return;
    wordWrap_ = w;
    AdjustBounds();
    Invalidate();
}

void Label::SetShowAccelChar(bool s) {
    if (s == showAccelChar_)
        return;
    showAccelChar_ = s;
    AdjustBounds();
    Invalidate();
}

UINT Label::TextFormat() const noexcept {
    UINT f = DT_LEFT | DT_EXPANDTABS;
    if (wordWrap_)
        f |= DT_WORDBREAK;
    if (!showAccelChar_)
        f |= DT_NOPREFIX;
    return f;
}

std::wstring Label::DrawnText() const {
    const std::wstring& t = Text();
    // While ampersands mark accelerators, a lone "&" counts as empty. Either one gets a trailing
    // space, so DT_CALCRECT still returns one line's height.
    if (t.empty() || (showAccelChar_ && t == L"&"))
        return t + L" ";
    return t;
}

void Label::SetParent(Control* parent) {
    Control::SetParent(parent);
    AdjustBounds();
}

void Label::FontChanged() {
    AdjustBounds();
    Invalidate();
}

void Label::TextChanged() {
    AdjustBounds();
}

void Label::AdjustBounds() {
    if (!autoSize_)
        return;
    // A memory DC measures as the screen does, and unlike the screen's DC it
    // needs no trip to the window manager.
    UniqueDC measuring(::CreateCompatibleDC(nullptr));
    Canvas canvas(measuring.get());
    SelectFont(canvas, GetFont().color);
    // Without word wrap, a right edge of 0 lets DT_CALCRECT widen r to fit the text. With word
    // wrap, the current width limits each line and only the height is found. For instance, a
    // one-line caption measured as 40 by 13 pixels sets the size to 40 x 13.
    RECT r{0, 0, wordWrap_ ? Width() : 0, 0};
    canvas.DrawText(DrawnText(), r, TextFormat() | DT_CALCRECT);
    SetBounds(Left(), Top(), wordWrap_ ? Width() : r.right - r.left, r.bottom - r.top);
}

void Label::SelectFont(Canvas& canvas, Color color) {
    Font font = GetFont();
    // So a change of colour alone keeps madeFont_, and only the text colour handed to the canvas
    // differs.
    font.color = madeFrom_.color; // a GDI font has no colour
    if (!madeFont_ || !(font == madeFrom_)) {
        madeFont_ = font.Create();
        madeFrom_ = font;
    }
    // The copy handed to the canvas carries the colour asked for, which may be a system colour
    // rather than the font's own.
    font.color = color;
    canvas.SelectFont(font, madeFont_.get());
}

void Label::Paint(Canvas& canvas) {
    RECT r = ClientRect();
    SelectFont(canvas, GetFont().color);
    if (!transparent_)
        canvas.FillRect(r, GetColor());
    canvas.SetBrushClear(true);
    if (Enabled()) {
        canvas.DrawText(DrawnText(), r, TextFormat());
        // In a contrast theme the focus rectangle is drawn in the font colour instead of as the
        // inverting dotted one.
        if (FocusCue() && HighContrast()) {
            DrawFocusRectInContrast(canvas, r, GetFont().color);
            return;
        }
        if (FocusCue()) {
            // The dots take the DC's colours: black on white, inverted over the text.
            ::SetTextColor(canvas.Handle(), RGB(0, 0, 0));
            ::SetBkColor(canvas.Handle(), RGB(255, 255, 255));
            ::DrawFocusRect(canvas.Handle(), &r);
        }
        return;
    }
    // Disabled text: embossed, a highlight copy one pixel down-right under a shadow copy.
    SelectFont(canvas, SystemColor(COLOR_BTNHIGHLIGHT));
    RECT shadow = r;
    ::OffsetRect(&shadow, 1, 1);
    canvas.DrawText(DrawnText(), shadow, TextFormat());
    SelectFont(canvas, SystemColor(COLOR_BTNSHADOW));
    canvas.DrawText(DrawnText(), r, TextFormat());
}

} // namespace fw
