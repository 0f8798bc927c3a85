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
#include <iterator>
#include <optional>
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

// A row of the rectangle all in that colour, as an underline draws it.
bool Underlined(const fw::Bitmap& shot, const RECT& r, COLORREF color) {
    for (int y = r.top; y < r.bottom; ++y)
        if (Count(shot, RECT{r.left, y, r.right, y + 1}, color, color).other <= 1)
            return true;
    return false;
}

fw::Bitmap Shot(HWND wnd) {
    RECT r;
    ::GetWindowRect(wnd, &r);
    return CaptureScreen(r);
}

// Repaints the window and its children now, as after the system's notice.
void PaintNow(HWND wnd) {
    ::RedrawWindow(wnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(50);
}

// What the system sends every top-level window when a theme is turned on or off.
void NotifyThemeChange(HWND wnd, bool contrast) {
    fw::SetHighContrastOverride(contrast);
    ::SendMessageW(wnd, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    ::SendMessageW(wnd, WM_SYSCOLORCHANGE, 0, 0);
}

class ContrastTheme : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i : kThemeIndices)
            saved_.push_back(::GetSysColor(i));
        ASSERT_TRUE(::SetSysColors(static_cast<int>(std::size(kThemeIndices)), kThemeIndices, kThemeColors));
        fw::SetHighContrastOverride(true);
        MoveMouse(0, 0); // nothing hovered
    }
    void TearDown() override {
        fw::SetHighContrastOverride(std::nullopt);
        ::SetSysColors(static_cast<int>(std::size(kThemeIndices)), kThemeIndices, saved_.data());
        PumpFor(20);
    }

    struct Launcher {
        ui::TFormMain form;
        Launcher() {
            form.Show();
            PumpUntil([&] { return form.Active(); });
            PaintNow(form.Handle());
        }
        RECT ButtonRect(const char* name) {
            const controls::TSkinImageButton* b = form.Button(ui::Wide(name));
            return b->BoundsRect();
        }
    };

private:
    std::vector<COLORREF> saved_;
};

TEST_F(ContrastTheme, TheLauncherIsDrawnInTheThemesColoursWithEveryButtonsWordReadable) {
    Launcher launcher;
    const fw::Bitmap shot = Shot(launcher.form.Handle());
    SaveShot(launcher.form.Handle(), L"launcher-contrast");

    // The face: the window colour within a one-pixel frame along the outline, the title above.
    EXPECT_EQ(shot.Pixel(0, 100), kWindowText) << "the outline's left edge";
    EXPECT_EQ(shot.Pixel(442, 100), kWindowText) << "the outline's right edge (its last column is cut)";
    EXPECT_EQ(shot.Pixel(4, 0), kWindowText) << "the top row starts after the corner's steps";
    EXPECT_EQ(shot.Pixel(2, 2), kWindowText) << "the corner's step";
    EXPECT_EQ(shot.Pixel(5, 100), kWindow);
    EXPECT_EQ(shot.Pixel(300, 170), kWindow) << "the skin's display panel gives way to the window colour";
    const Census title = Count(shot, RECT{150, 2, 300, 34}, kWindow, kWindowText);
    EXPECT_GT(title.text, 60) << "the product name in the window's text colour";

    // The info line: window text on the window colour, without the shadow.
    const fw::Label& info = launcher.form.LabelInfo1();
    EXPECT_FALSE(launcher.form.LabelInfo2().Visible());
    const Census line = Count(shot, info.BoundsRect(), kWindow, kWindowText);
    EXPECT_GT(line.text, 40);
    EXPECT_EQ(line.other, 0) << "no shadow and no colour of the skin";

    for (const ui::layout::ButtonLayout& d : ui::layout::kButtons) {
        RECT r = launcher.ButtonRect(d.name);
        if (std::string(d.name) == "ButtonMin")
            r.right -= 2; // covered by the close button
        SCOPED_TRACE(d.name);
        EXPECT_EQ(shot.Pixel(r.left, (r.top + r.bottom) / 2), kButtonText) << "the frame";
        EXPECT_EQ(shot.Pixel(r.left + 1, r.top + 1), kButtonFace) << "the face";
        RECT inside = r;
        ::InflateRect(&inside, -1, -1);
        const Census c = Count(shot, inside, kButtonFace, kButtonText);
        // Every pixel is the face's or the word's: nothing of the picture, nothing blurred.
        EXPECT_EQ(c.other, 0);
        EXPECT_GT(c.text, d.kind == ui::layout::ButtonKind::Title ? 10 : 40) << "the word or the mark";
    }
}

TEST_F(ContrastTheme, HoverAndTheKeyboardsFocusCueShowOnEveryFace) {
    Launcher launcher;
    HWND wnd = launcher.form.Handle();
    RECT wr;
    ::GetWindowRect(wnd, &wr);
    controls::TSkinImageButton& audio = *launcher.form.Button(L"ButtonAudioCD");
    controls::TSkinImageButton& help = *launcher.form.Button(L"ButtonHelp");
    const RECT ar = audio.BoundsRect(), hr = help.BoundsRect();

    MoveMouse(wr.left + (ar.left + ar.right) / 2, wr.top + ar.top + 5);
    ASSERT_TRUE(PumpUntil([&] { return audio.MouseOver(); }));
    PaintNow(wnd);
    fw::Bitmap shot = Shot(wnd);
    const Census hot =
        Count(shot, RECT{ar.left + 1, ar.top + 1, ar.right - 1, ar.bottom - 1}, kHighlight, kHighlightText);
    EXPECT_EQ(hot.other, 0);
    EXPECT_GT(hot.text, 40) << "the word in the highlight's text colour on the highlight";

    // Focus from the keyboard: a two-pixel ring inside the frame, in the highlight colour on
    // a face at rest, in the highlight's text colour on the highlighted one.
    launcher.form.ShowFocusCues();
    help.SetFocus();
    PaintNow(wnd);
    shot = Shot(wnd);
    const int hy = (hr.top + hr.bottom) / 2;
    EXPECT_EQ(shot.Pixel(hr.left + 1, hy), kButtonFace);
    EXPECT_EQ(shot.Pixel(hr.left + 2, hy), kHighlight);
    EXPECT_EQ(shot.Pixel(hr.left + 3, hy), kHighlight);
    EXPECT_EQ(shot.Pixel(hr.left + 4, hy), kButtonFace);
    audio.SetFocus();
    PaintNow(wnd);
    shot = Shot(wnd);
    SaveShot(wnd, L"launcher-contrast-hover-focus");
    const int ay = (ar.top + ar.bottom) / 2;
    EXPECT_EQ(shot.Pixel(ar.left + 2, ay), kHighlightText);
    EXPECT_EQ(shot.Pixel(ar.left + 3, ay), kHighlightText);
    EXPECT_EQ(shot.Pixel(ar.left + 4, ay), kHighlight);
    EXPECT_EQ(shot.Pixel(hr.left + 2, hy), kButtonFace) << "the cue left with the focus";

    // Unavailable: frame and word in the grey text colour.
    help.SetEnabled(false);
    PaintNow(wnd);
    shot = Shot(wnd);
    EXPECT_EQ(shot.Pixel(hr.left, hy), kGrayText);
    const Census grey =
        Count(shot, RECT{hr.left + 1, hr.top + 1, hr.right - 1, hr.bottom - 1}, kButtonFace, kGrayText);
    EXPECT_EQ(grey.other, 0);
    EXPECT_GT(grey.text, 20);
}

TEST_F(ContrastTheme, TheAboutDialogShowsItsPictureOnTheWindowColourAndItsLinksInTheLinkColour) {
    Launcher launcher;
    WithDialogOpenedBy([&] { launcher.form.ButtonAboutClick(*launcher.form.Button(L"ButtonAbout")); },
                       [&](ui::TFormAbout& d) {
                           PaintNow(d.Handle());
                           SaveShot(d.Handle(), L"about-contrast");
                           // Below the picture the panel shows: the window colour, not white.
                           auto& panel = d.Get<fw::Panel>(L"PanelmageLeft");
                           const fw::Bitmap pictureShot = Shot(panel.Handle());
                           EXPECT_EQ(pictureShot.Pixel(20, 236), kWindow);
                           EXPECT_EQ(pictureShot.Pixel(150, 6), kWindow);

                           // The page is the theme's button face, whatever the visual style
                           // draws, and its texts are readable on it.
                           auto& sheet = d.Get<fw::WinControl>(L"TabSheetAbout");
                           const fw::Bitmap page = Shot(sheet.Handle());
                           EXPECT_EQ(page.Pixel(2, 2), kButtonFace);
                           const Census title =
                               Count(page, d.LabalTitle().BoundsRect(), kButtonFace, kButtonText);
                           EXPECT_GT(title.text, 60);
                           for (const fw::Label* link : {&d.LabelWeb(), &d.LabelSupportEmail()}) {
                               SCOPED_TRACE(std::string(link->Text().begin(), link->Text().end()));
                               const RECT r = link->BoundsRect();
                               const COLORREF ground = page.Pixel(r.right + 3, r.top + 1);
                               const Census c = Count(page, r, ground, kHotLight);
                               EXPECT_GT(c.text, 40) << "the link in the theme's link colour";
                               EXPECT_EQ(c.other, 0) << "on the page's own ground, with nothing blue";
                               EXPECT_TRUE(Underlined(page, r, kHotLight));
                           }
                           // The copyright's box is the page's, not a box of the button face.
                           const RECT copy = d.Get<fw::Label>(L"LabelCopyright").BoundsRect();
                           EXPECT_EQ(page.Pixel(copy.right - 2, copy.bottom - 2),
                                     page.Pixel(copy.right + 3, copy.bottom - 2));

                           // The link's focus cue is drawn in the link's colour.
                           d.ShowFocusCues();
                           d.Get<fw::WinControl>(L"LabelWebFocus").SetFocus();
                           PaintNow(d.Handle());
                           const RECT web = d.LabelWeb().BoundsRect();
                           EXPECT_EQ(Shot(sheet.Handle()).Pixel(web.left, web.top), kHotLight);
                           d.SetModalResult(fw::mrOk);
                       });
}

TEST_F(ContrastTheme, TurningTheThemeOnAndOffRepaintsBothWindowsKeepsTheOutlineAndLeaksNothing) {
    fw::SetHighContrastOverride(false);
    Launcher launcher;
    HWND wnd = launcher.form.Handle();
    launcher.form.SetBounds(0, 0, launcher.form.Width(), launcher.form.Height());
    fw::UniqueRgn outline(::CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(::GetWindowRgn(wnd, outline.get()), ERROR);
    const fw::Bitmap& skin = launcher.form.SkinFormMain().Glyph();
    const RECT info = launcher.form.LabelInfo1().BoundsRect();

    auto cycle = [&] {
        NotifyThemeChange(wnd, true);
        PaintNow(wnd);
        fw::Bitmap shot = Shot(wnd);
        EXPECT_EQ(shot.Pixel(5, 100), kWindow);
        EXPECT_EQ(Count(shot, info, kWindow, kWindowText).other, 0);
        NotifyThemeChange(wnd, false);
        PaintNow(wnd);
        shot = Shot(wnd);
        EXPECT_EQ(shot.Pixel(5, 100), skin.Pixel(5, 100)) << "the skin is back";
        EXPECT_EQ(shot.Pixel(300, 170), skin.Pixel(300, 170));
        EXPECT_TRUE(launcher.form.LabelInfo2().Visible()) << "with its shadow";
    };
    cycle(); // the first paints make what later ones reuse
    const int gdi0 = GdiObjectCount();
    for (int i = 0; i < 10; ++i)
        cycle();
    const int gdi1 = GdiObjectCount();
    std::printf("10 switches on and off: GDI objects %d -> %d\n", gdi0, gdi1);
    EXPECT_LE(gdi1, gdi0 + 2) << "GDI objects leak: " << gdi0 << " -> " << gdi1;
    fw::UniqueRgn after(::CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(::GetWindowRgn(wnd, after.get()), ERROR);
    EXPECT_TRUE(::EqualRgn(outline.get(), after.get())) << "the outline stays";

    // Another theme's colours show at the next paint.
    NotifyThemeChange(wnd, true);
    const int window = COLOR_WINDOW;
    const COLORREF navy = RGB(0, 0, 0x80);
    ASSERT_TRUE(::SetSysColors(1, &window, &navy));
    ::SendMessageW(wnd, WM_SYSCOLORCHANGE, 0, 0);
    PaintNow(wnd);
    EXPECT_EQ(Shot(wnd).Pixel(5, 100), navy);
    ASSERT_TRUE(::SetSysColors(1, &window, &kWindow));
    NotifyThemeChange(wnd, false);

    // With the About dialog open both windows follow, and the dialog's panel takes the theme.
    WithDialogOpenedBy([&] { launcher.form.ButtonAboutClick(*launcher.form.Button(L"ButtonAbout")); },
                       [&](ui::TFormAbout& d) {
                           // Beside the launcher, which it would otherwise hide.
                           RECT lr;
                           ::GetWindowRect(wnd, &lr);
                           ::SetWindowPos(d.Handle(), nullptr, lr.right + 10, lr.top, 0, 0,
                                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                           auto& panel = d.Get<fw::Panel>(L"PanelmageLeft");
                           PaintNow(d.Handle());
                           EXPECT_EQ(Shot(panel.Handle()).Pixel(20, 236), RGB(255, 255, 255));
                           NotifyThemeChange(wnd, true);
                           ::SendMessageW(d.Handle(), WM_SYSCOLORCHANGE, 0, 0);
                           PaintNow(d.Handle());
                           PaintNow(wnd);
                           EXPECT_EQ(Shot(panel.Handle()).Pixel(20, 236), kWindow);
                           EXPECT_EQ(Shot(wnd).Pixel(5, 100), kWindow);
                           d.SetModalResult(fw::mrOk);
                       });
}

} // namespace
