// The launcher and the About dialog under a contrast theme: drawn in the theme's
// colours, every button's word readable, and the theme turned on and off while both
// run. No test can switch this system to a contrast theme (Wine refuses the setting
// and always answers that none is on), so the answer is set in the process and a real
// theme's colours with SetSysColors, restored afterwards.
#include "AboutSupport.h"
#include "TestSupport.h"

#include "ui/Common.h"
#include "ui/LauncherLayout.h"
#include "ui/Main.h"

#include "framework/Contrast.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace about_test;
using testing_support::CaptureScreen;
using testing_support::MoveMouse;
using testing_support::PumpFor;
using testing_support::PumpUntil;

// The black contrast theme's colours.
constexpr COLORREF kWindow = RGB(0, 0, 0), kWindowText = RGB(255, 255, 255);
constexpr COLORREF kButtonFace = RGB(0, 0, 0), kButtonText = RGB(255, 255, 255);
constexpr COLORREF kHighlight = RGB(0x1A, 0xEB, 0xFF), kHighlightText = RGB(0, 0, 0);
constexpr COLORREF kGrayText = RGB(0x3F, 0xF2, 0x3F), kHotLight = RGB(255, 255, 0);
constexpr int kThemeIndices[] = {COLOR_WINDOW,    COLOR_WINDOWTEXT,    COLOR_BTNFACE,  COLOR_BTNTEXT,
                                 COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT, COLOR_HOTLIGHT};
constexpr COLORREF kThemeColors[] = {kWindow,    kWindowText,    kButtonFace, kButtonText,
                                     kHighlight, kHighlightText, kGrayText,   kHotLight};

// Pixels of a rectangle of a shot, by colour.
struct Census {
    int face = 0, text = 0, other = 0;
};
Census Count(const fw::Bitmap& shot, const RECT& r, COLORREF face, COLORREF text) {
    Census c;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF p = shot.Pixel(x, y);
            (p == face ? c.face : p == text ? c.text : c.other)++;
        }
    return c;
}
RECT Inside(RECT r) {
    ::InflateRect(&r, -1, -1);
    return r;
}

fw::Bitmap Shot(HWND wnd) {
    RECT r;
    ::GetWindowRect(wnd, &r);
    return CaptureScreen(r);
}

void PaintNow(HWND wnd) {
    ::RedrawWindow(wnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(50);
}

// What the system sends every top-level window when a theme is turned on or off.
void NotifyThemeChange(HWND wnd, bool contrast) {
    fw::SetHighContrastOverride(contrast);
    ::SendMessageW(wnd, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    ::SendMessageW(wnd, WM_SYSCOLORCHANGE, 0, 0);
    PaintNow(wnd);
}

class ContrastTheme : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i : kThemeIndices)
            saved_.push_back(::GetSysColor(i));
        ASSERT_TRUE(::SetSysColors(static_cast<int>(std::size(kThemeIndices)), kThemeIndices, kThemeColors));
        fw::SetHighContrastOverride(true);
        MoveMouse(0, 0); // nothing hovered
        // Made under the theme, as when the launcher starts with one on.
        launcher_ = std::make_unique<ui::TFormMain>();
        launcher_->Show();
        PumpUntil([&] { return launcher_->Active(); });
        PaintNow(Wnd());
    }
    void TearDown() override {
        launcher_.reset();
        fw::SetHighContrastOverride(std::nullopt);
        ::SetSysColors(static_cast<int>(std::size(kThemeIndices)), kThemeIndices, saved_.data());
        PumpFor(20);
    }
    HWND Wnd() { return launcher_->Handle(); }
    controls::TSkinImageButton& Button(const char* name) { return *launcher_->Button(ui::Wide(name)); }

    std::unique_ptr<ui::TFormMain> launcher_;

private:
    std::vector<COLORREF> saved_;
};

TEST_F(ContrastTheme, TheLauncherIsDrawnInTheThemesColoursWithEveryButtonsWordReadable) {
    const fw::Bitmap shot = Shot(Wnd());
    SaveShot(Wnd(), L"launcher-contrast");

    // The window colour within a one-pixel frame along the outline (its steps, not its box).
    EXPECT_EQ(shot.Pixel(0, 100), kWindowText);
    EXPECT_EQ(shot.Pixel(442, 100), kWindowText) << "the outline's last column is cut";
    EXPECT_EQ(shot.Pixel(2, 2), kWindowText) << "the corner's step";
    EXPECT_EQ(shot.Pixel(300, 170), kWindow) << "no skin left";
    EXPECT_GT(Count(shot, RECT{150, 2, 300, 34}, kWindow, kWindowText).text, 60) << "the product name";

    // The info line: window text on the window colour, without the shadow.
    const Census line = Count(shot, launcher_->LabelInfo1().BoundsRect(), kWindow, kWindowText);
    EXPECT_GT(line.text, 40);
    EXPECT_EQ(line.other, 0) << "no colour of the skin";
    EXPECT_FALSE(launcher_->LabelInfo2().Visible()) << "no shadow";

    for (const ui::layout::ButtonLayout& d : ui::layout::kButtons) {
        SCOPED_TRACE(d.name);
        RECT r = Button(d.name).BoundsRect();
        if (std::string(d.name) == "ButtonMin")
            r.right -= 2; // under the close button
        EXPECT_EQ(shot.Pixel(r.left, (r.top + r.bottom) / 2), kButtonText) << "the frame";
        // Every pixel is the face's or the word's: nothing of the picture, nothing blurred.
        const Census c = Count(shot, Inside(r), kButtonFace, kButtonText);
        EXPECT_EQ(c.other, 0);
        EXPECT_GT(c.text, d.kind == ui::layout::ButtonKind::Title ? 10 : 40) << "the word or the mark";
    }
}

TEST_F(ContrastTheme, HoverFocusAndUnavailableButtonsShowOnEveryFace) {
    controls::TSkinImageButton& audio = Button("ButtonAudioCD");
    controls::TSkinImageButton& help = Button("ButtonHelp");
    const RECT ar = audio.BoundsRect(), hr = help.BoundsRect();
    const int ay = (ar.top + ar.bottom) / 2, hy = (hr.top + hr.bottom) / 2;
    RECT wr;
    ::GetWindowRect(Wnd(), &wr);

    MoveMouse(wr.left + (ar.left + ar.right) / 2, wr.top + ar.top + 5);
    ASSERT_TRUE(PumpUntil([&] { return audio.MouseOver(); }));
    PaintNow(Wnd());
    fw::Bitmap shot = Shot(Wnd());
    const Census hot = Count(shot, Inside(ar), kHighlight, kHighlightText);
    EXPECT_EQ(hot.other, 0);
    EXPECT_GT(hot.text, 40) << "the word in the highlight's text colour on the highlight";

    // The keyboard's cue: two pixels inside the frame, in the highlight colour on a face at
    // rest and in the highlight's text colour on the highlighted one.
    launcher_->ShowFocusCues();
    help.SetFocus();
    PaintNow(Wnd());
    shot = Shot(Wnd());
    const COLORREF helpRow[] = {kButtonText, kButtonFace, kHighlight, kHighlight, kButtonFace};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shot.Pixel(hr.left + i, hy), helpRow[i]) << i;
    audio.SetFocus();
    PaintNow(Wnd());
    shot = Shot(Wnd());
    SaveShot(Wnd(), L"launcher-contrast-hover-focus");
    const COLORREF audioRow[] = {kHighlightText, kHighlight, kHighlightText, kHighlightText, kHighlight};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shot.Pixel(ar.left + i, ay), audioRow[i]) << i;
    EXPECT_EQ(shot.Pixel(hr.left + 2, hy), kButtonFace) << "the cue left with the focus";

    help.SetEnabled(false);
    PaintNow(Wnd());
    const Census grey = Count(Shot(Wnd()), Inside(hr), kButtonFace, kGrayText);
    EXPECT_EQ(grey.other, 0);
    EXPECT_GT(grey.text, 20) << "the word in the grey text colour";
}

TEST_F(ContrastTheme, SwitchedOnAndOffTheLauncherRepaintsKeepsItsOutlineAndLeaksNothing) {
    NotifyThemeChange(Wnd(), false);
    fw::UniqueRgn outline(::CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(::GetWindowRgn(Wnd(), outline.get()), ERROR);
    const fw::Bitmap& skin = launcher_->SkinFormMain().Glyph();
    const RECT info = launcher_->LabelInfo1().BoundsRect();
    auto cycle = [&] {
        NotifyThemeChange(Wnd(), true);
        fw::Bitmap shot = Shot(Wnd());
        EXPECT_EQ(shot.Pixel(5, 100), kWindow);
        EXPECT_EQ(Count(shot, info, kWindow, kWindowText).other, 0);
        NotifyThemeChange(Wnd(), false);
        shot = Shot(Wnd());
        EXPECT_EQ(shot.Pixel(300, 170), skin.Pixel(300, 170)) << "the skin is back";
        EXPECT_TRUE(launcher_->LabelInfo2().Visible()) << "with the info line's shadow";
    };
    cycle(); // the first paints make what later ones reuse
    const int gdi0 = GdiObjectCount();
    for (int i = 0; i < 10; ++i)
        cycle();
    const int gdi1 = GdiObjectCount();
    std::printf("10 switches on and off: GDI objects %d -> %d\n", gdi0, gdi1);
    EXPECT_LE(gdi1, gdi0 + 2) << "GDI objects leak";
    fw::UniqueRgn after(::CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(::GetWindowRgn(Wnd(), after.get()), ERROR);
    EXPECT_TRUE(::EqualRgn(outline.get(), after.get())) << "the outline stays";

    // Another theme's colours show at the next paint: none is kept from the last.
    NotifyThemeChange(Wnd(), true);
    const int window = COLOR_WINDOW;
    const COLORREF navy = RGB(0, 0, 0x80);
    ASSERT_TRUE(::SetSysColors(1, &window, &navy));
    ::SendMessageW(Wnd(), WM_SYSCOLORCHANGE, 0, 0);
    PaintNow(Wnd());
    EXPECT_EQ(Shot(Wnd()).Pixel(5, 100), navy);
}

TEST_F(ContrastTheme,
       TheAboutDialogFollowsTheThemeWithItsPictureOnTheWindowColourAndItsLinksInTheLinkColour) {
    NotifyThemeChange(Wnd(), false);
    launcher_->SetBounds(0, 0, launcher_->Width(), launcher_->Height());
    auto drive = [&](ui::TFormAbout& d) {
        // Beside the launcher, which it would otherwise hide.
        ::SetWindowPos(d.Handle(), nullptr, launcher_->Width() + 10, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        HWND panel = d.Get<fw::Panel>(L"PanelmageLeft").Handle();
        HWND sheet = d.Get<fw::WinControl>(L"TabSheetAbout").Handle();
        PaintNow(d.Handle());
        EXPECT_EQ(Shot(panel).Pixel(20, 236), RGB(255, 255, 255)) << "below the picture: white";

        NotifyThemeChange(Wnd(), true); // both windows hear of it
        NotifyThemeChange(d.Handle(), true);
        SaveShot(d.Handle(), L"about-contrast");
        EXPECT_EQ(Shot(Wnd()).Pixel(5, 100), kWindow);
        const fw::Bitmap picture = Shot(panel);
        EXPECT_EQ(picture.Pixel(20, 236), kWindow);
        EXPECT_EQ(picture.Pixel(150, 6), kWindow);

        // The page is the theme's button face, whatever the visual style draws; its labels
        // show it, and the links are in the link colour, underlined.
        const fw::Bitmap page = Shot(sheet);
        EXPECT_EQ(page.Pixel(2, 2), kButtonFace);
        EXPECT_GT(Count(page, d.LabalTitle().BoundsRect(), kButtonFace, kButtonText).text, 60);
        const RECT copyright = d.Get<fw::Label>(L"LabelCopyright").BoundsRect();
        EXPECT_EQ(page.Pixel(copyright.right - 2, copyright.bottom - 2), kButtonFace);
        for (const fw::Label* link : {&d.LabelWeb(), &d.LabelSupportEmail()}) {
            const RECT r = link->BoundsRect();
            const Census c = Count(page, r, kButtonFace, kHotLight);
            EXPECT_GT(c.text, 40);
            EXPECT_EQ(c.other, 0) << "nothing blue";
            bool underlined = false;
            for (int y = r.top; y < r.bottom; ++y)
                underlined |= Count(page, RECT{r.left, y, r.right, y + 1}, kHotLight, kHotLight).other <= 1;
            EXPECT_TRUE(underlined);
        }

        // The link's focus cue is in the link's colour.
        d.ShowFocusCues();
        d.Get<fw::WinControl>(L"LabelWebFocus").SetFocus();
        PaintNow(d.Handle());
        const RECT web = d.LabelWeb().BoundsRect();
        EXPECT_EQ(Shot(sheet).Pixel(web.left, web.top), kHotLight);
        d.SetModalResult(fw::mrOk);
    };
    WithDialogOpenedBy([&] { launcher_->ButtonAboutClick(Button("ButtonAbout")); }, drive);
}

} // namespace
