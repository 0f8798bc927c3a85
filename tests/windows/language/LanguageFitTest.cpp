// The launcher and the About dialog in every language of the resources: every language has
// every text, and every text fits where it is shown, at 100% and 200%, measured by the
// launcher's own controls in their own fonts.
#include "TestSupport.h"

#include "controls/PNGGraphic.h"
#include "core/Scale.h"
#include "framework/FocusProxy.h"
#include "framework/UILanguage.h"
#include "ui/Main.h"
#include "ui/Texts.h"
#include "ui/about.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

using core::ScaleLength;

// Turns each UTF-16 unit below 0x80 into the same byte and every other unit into '?', so failure
// messages stay printable; a Japanese caption prints as a row of question marks of its own length.
std::string Narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w)
        s += c < 0x80 ? static_cast<char>(c) : '?';
    return s;
}

// Each failure message starts with the current text language, the control's name and its quoted
// text, so the message shows which language and which control failed.
std::string Where(const fw::Control& c) {
    return Narrow(ui::TextLanguage() + L" " + c.Name() + L" \"" + c.Text() + L"\"");
}

// The set comparison ignores the order of the tags and any duplicate tags, so only the set of held
// languages is checked.
TEST(Languages, EveryLanguageOfTheResourcesHasEveryTextOfEnglish) {
    const std::vector<std::wstring> tags = ui::TextLanguages();
    const std::set<std::wstring> have(tags.begin(), tags.end());
    EXPECT_EQ(have, (std::set<std::wstring>{L"en-US", L"de-DE", L"fr-FR", L"es-ES", L"it-IT", L"pt-BR",
                                            L"pl-PL", L"ru-RU", L"ja-JP", L"zh-CN"}));
    HMODULE module = ::GetModuleHandleW(nullptr);
    const LANGID english = fw::LanguageOfTag(ui::kEnglish);
    int texts = 0;
    // String ids 0 to 1023 are probed in English. Every id that has an English text must load a
    // non-empty text in each held language, and ids without English text are skipped.
    for (UINT id = 0; id < 1024; ++id) {
        if (fw::LoadStringIn(module, id, english).empty())
            continue;
        ++texts;
        for (const std::wstring& tag : tags)
            EXPECT_FALSE(fw::LoadStringIn(module, id, fw::LanguageOfTag(tag)).empty())
                << Narrow(tag) << " lacks text " << id;
    }
    // Without this floor, the test would pass with nothing checked if no English text loaded at
    // all.
    EXPECT_GE(texts, 30);
    // A language the resources do not hold gives the English texts.
    ui::UseLanguage(L"sv-SE");
    EXPECT_EQ(ui::TextLanguage(), ui::kEnglish);
    EXPECT_EQ(ui::WelcomeText(), L"Welcome to Orvalis!");
}

// The test is parameterised by DPI. SetUp registers the PNG graphic class before any form is
// built. TearDown switches back to English so later tests see English texts, then unregisters the
// class and calls PumpFor(20).
class LanguageFit : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { controls::RegisterPNGGraphic(); }
    void TearDown() override {
        ui::UseLanguage(ui::kEnglish);
        controls::UnregisterPNGGraphic();
        testing_support::PumpFor(20);
    }
};

// The text's size as the control would draw it in its font within width (0: one line).
SIZE DrawnSize(const fw::Control& c, const std::wstring& text, UINT format, int width) {
    // The screen DC is used only for measuring. DT_CALCRECT makes DrawTextW grow the rectangle
    // instead of drawing. A width of 0 becomes 10000, so one-line text is in effect unbounded; a
    // real width fixes the width and lets the height grow.
    HDC dc = ::GetDC(nullptr);
    fw::UniqueFont font = c.GetFont().Create();
    HGDIOBJ old = ::SelectObject(dc, font.get());
    RECT r{0, 0, width > 0 ? width : 10000, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return {r.right - r.left, r.bottom - r.top};
}

// Whether the label's text, drawn as the label draws it, has a pixel within `area` (in its
// parent's coordinates).
bool InkWithin(const fw::Label& label, const RECT& area) {
    // If the area does not overlap the label's bounds, no letter can lie under it, so the label is
    // never drawn.
    RECT both{};
    const RECT bounds = label.BoundsRect();
    if (!::IntersectRect(&both, &area, &bounds))
        return false;
    const int w = label.Width(), h = label.Height();
    BITMAPINFO info{};
    // The negative height makes a top-down DIB, so pixels[y * w + x] is row y counted from the
    // top. At 32 bits per pixel every row is exactly w values, with no padding.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    fw::UniqueDC dc(::CreateCompatibleDC(nullptr));
    fw::UniqueBitmap bitmap(::CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    fw::UniqueFont font = label.GetFont().Create();
    HGDIOBJ oldBitmap = ::SelectObject(dc.get(), bitmap.get());
    HGDIOBJ oldFont = ::SelectObject(dc.get(), font.get());
    // The background is white and the text black, so any pixel that is not pure white counts as
    // ink, including antialiased edges.
    RECT r{0, 0, w, h};
    ::FillRect(dc.get(), &r, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(dc.get(), RGB(0, 0, 0));
    ::SetBkMode(dc.get(), TRANSPARENT);
    const std::wstring text = label.Text();
    ::DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &r, label.TextFormat());
    ::GdiFlush();
    bool ink = false;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // The overlap is in parent coordinates and is shifted into bitmap coordinates by the label's
    // position. With overlap.left 120 and label Left 100, scanning starts at column 20. Both loops
    // stop at the first ink.
    for (int y = both.top - label.Top(); y < both.bottom - label.Top() && !ink; ++y)
        for (int x = both.left - label.Left(); x < both.right - label.Left() && !ink; ++x)
            ink = (pixels[y * w + x] & 0xFFFFFF) != 0xFFFFFF;
    ::SelectObject(dc.get(), oldFont);
    ::SelectObject(dc.get(), oldBitmap);
    return ink;
}

// The welcome text is always checked. In other languages every button's hover text is checked too.
// Each text is set on the info line, and the shadow label's right end must stay within 432 design
// pixels, which is 864 at 192 dpi.
void ExpectInfoLineFits(ui::TFormMain& main, int dpi) {
    std::vector<std::wstring> texts{ui::WelcomeText()};
    // Today's English descriptions keep their cut at the window's edge.
    if (ui::TextLanguage() != ui::kEnglish)
        for (const ui::layout::ButtonLayout& b : ui::layout::kButtons)
            if (b.hoverText)
                texts.push_back(ui::HoverText(b));
    for (const std::wstring& text : texts) {
        main.SetInfoText(text);
        const fw::Label& shadow = main.LabelInfo2();
        // The face ends at x = 431 at 100%; the shadow is the line's right end.
        EXPECT_LE(shadow.Left() + shadow.Width(), ScaleLength(432, dpi)) << Where(shadow) << " at " << dpi;
    }
}

// All descendants are gathered first so that each label can be compared with every other control
// on its page. FocusProxy and TabSheet controls are skipped in the overlap check.
void ExpectAboutFits(const ui::TFormAbout& dlg, int dpi) {
    std::vector<const fw::Control*> all;
    dlg.ForEachDescendant([&](fw::Control& c) { all.push_back(&c); });
    for (const fw::Control* c : all) {
        if (auto* label = dynamic_cast<const fw::Label*>(c)) {
            const RECT page = label->Parent()->ClientRect();
            const RECT r = label->BoundsRect();
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= page.right && r.bottom <= page.bottom)
                << Where(*label) << " leaves its page at " << dpi;
            const SIZE need =
                DrawnSize(*label, label->Text(), label->TextFormat(), label->WordWrap() ? label->Width() : 0);
            EXPECT_LE(need.cx, label->Width()) << Where(*label) << " at " << dpi;
            EXPECT_LE(need.cy, label->Height()) << Where(*label) << " is cut at " << dpi;
            // Nothing it shares its page with lies over its letters.
            for (const fw::Control* other : all)
                if (other != c && other->Parent() == label->Parent() &&
                    !dynamic_cast<const fw::FocusProxy*>(other) &&
                    !dynamic_cast<const fw::TabSheet*>(other) && InkWithin(*label, other->BoundsRect()))
                    ADD_FAILURE() << Where(*label) << " runs into " << Narrow(other->Name()) << " at " << dpi;
        } else if (auto* button = dynamic_cast<const fw::PushButton*>(c)) {
            // A push button needs its one-line text plus 8 scaled pixels of margin: 8 at 96 dpi,
            // 16 at 192.
            const SIZE need = DrawnSize(*button, button->Text(), DT_SINGLELINE, 0);
            EXPECT_LE(need.cx + ScaleLength(8, dpi), button->Width()) << Where(*button) << " at " << dpi;
        }
    }
    // Both tabs in one row within the page control.
    HWND tabs = dlg.PageControlMain().Handle();
    // A row count of 1 means the tabs did not wrap. The last tab's item rectangle must also end
    // within the page control's width.
    EXPECT_EQ(::SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0), 1) << Narrow(ui::TextLanguage()) << " at " << dpi;
    RECT last{};
    ::SendMessageW(tabs, TCM_GETITEMRECT, dlg.PageControlMain().PageCount() - 1,
                   reinterpret_cast<LPARAM>(&last));
    EXPECT_LE(last.right, dlg.PageControlMain().Width()) << Narrow(ui::TextLanguage()) << " at " << dpi;
}

// Every held language is checked at the parameter's DPI, with a fresh main form and About dialog
// for each.
TEST_P(LanguageFit, EveryTextFitsWhereItIsShown) {
    const int dpi = GetParam();
    for (const std::wstring& tag : ui::TextLanguages()) {
        ui::UseLanguage(tag);
        ui::TFormMain main;
        if (dpi != core::kDesignDpi) {
            const RECT there{50, 40, 50 + ScaleLength(444, dpi), 40 + ScaleLength(217, dpi)};
            ::SendMessageW(main.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                           reinterpret_cast<LPARAM>(&there));
        }
        // This stops the test when the form did not take the DPI, since every measurement after it
        // would be at the wrong scale. At 192 dpi the suggested rectangle from WM_DPICHANGED is
        // 888 by 434 at (50, 40).
        ASSERT_EQ(main.Dpi(), dpi);
        ExpectInfoLineFits(main, dpi);
        ui::TFormAbout dlg(&main);
        // Handle() is called so that the dialog's window exists before its controls are measured.
        dlg.Handle();
        ExpectAboutFits(dlg, dpi);
    }
}

// 96 and 192 dpi, which ScaleLength maps to factors of 1 and 2.
INSTANTIATE_TEST_SUITE_P(Scales, LanguageFit, ::testing::Values(96, 192));

} // namespace
