// The launcher's picture words in the user's language: each word of each language fits its
// button's caption band at 100% and 200% with the font it is drawn with, and a word given to a
// button shows in place of the pictures' English one in every state, on the band of that state
// and scale, while the rest of the picture stays as it is.
#include "TestSupport.h"

#include "controls/SkinButtonWord.h"
#include "core/Scale.h"
#include "framework/PngResource.h"
#include "ui/CaptionBands.h"
#include "ui/Main.h"
#include "ui/Texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace layout = ui::layout;
using testing_support::MouseButton;
using testing_support::MoveMouse;
using testing_support::PictureBitmap;
using testing_support::PumpFor;
using testing_support::PumpUntil;
using testing_support::Stored;

// The picture words of every language but English (whose pictures carry their own), in the
// order of layout::kCaptionBands, as the launcher reads them from the string tables.
struct LanguageWords {
    // Culture tag as narrow text, used in failure messages and to pick the languages drawn on the
    // sheets.
    std::string tag;
    // Language part of the tag's locale, passed with each word to SetButtonWord.
    LANGID language;
    // One word per caption band: index i belongs to layout::kCaptionBands[i].
    std::array<std::wstring, std::size(layout::kCaptionBands)> words;
};

// Copies each wide character into one char, so only ASCII text such as culture tags comes through
// unchanged.
std::string Narrow(const std::wstring& ascii) {
    return std::string(ascii.begin(), ascii.end());
}

// Linear search of layout::kButtons by name; an unknown name throws std::invalid_argument carrying
// that name.
const layout::ButtonLayout& ButtonRow(const char* name) {
    for (const layout::ButtonLayout& r : layout::kButtons)
        if (std::string(r.name) == name)
            return r;
    throw std::invalid_argument(name);
}

// Switches the launcher's text language to each listed tag in turn, skipping English, and under
// each one reads the word of every caption band's button.
std::vector<LanguageWords> WordsOfEveryLanguage() {
    std::vector<LanguageWords> all;
    for (const std::wstring& tag : ui::TextLanguages()) {
        if (tag == ui::kEnglish)
            continue;
        // ButtonWord reads the current language, so the switch has to come before the words are
        // read.
        ui::UseLanguage(tag);
        // LocaleNameToLCID with no flags maps the tag to a locale id, and LANGIDFROMLCID keeps
        // only its language part.
        LanguageWords l{Narrow(tag), LANGIDFROMLCID(::LocaleNameToLCID(tag.c_str(), 0)), {}};
        for (size_t i = 0; i < std::size(layout::kCaptionBands); ++i)
            l.words[i] = ui::ButtonWord(ButtonRow(layout::kCaptionBands[i].button));
        all.push_back(std::move(l));
    }
    // Leaves the launcher in English, so later paints and tests see the pictures' own words.
    ui::UseLanguage(ui::kEnglish);
    return all;
}

// Widens each char as it is, so the button names passed here must be ASCII.
std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// Each UTF-16 code unit becomes at most three UTF-8 bytes, so size*3 always suffices; the buffer
// is then cut to the byte count the conversion reports, which is zero, and so an empty string,
// when it fails.
std::string Utf8(const std::wstring& s) {
    std::string out(s.size() * 3, '\0');
    out.resize(static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()),
                                                         out.data(), static_cast<int>(out.size()), nullptr,
                                                         nullptr)));
    return out;
}

void SendDpiChanged(HWND wnd, int dpi) {
    // Suggests a window at (20, 20) as big as the client area scaled to the new DPI; both halves
    // of wParam carry the same DPI, for the horizontal and the vertical axis.
    const RECT suggested{20, 20, 20 + core::ScaleLength(layout::kClientWidth, dpi),
                         20 + core::ScaleLength(layout::kClientHeight, dpi)};
    ::SendMessageW(wnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// The button's face as its paint draws it.
fw::Bitmap Print(const controls::TSkinCustomButton& b) {
    // 24 bits per pixel, matching the three-byte rows that the tests compare and copy.
    fw::Bitmap shot(b.Width(), b.Height(), 24);
    {
        // The canvas lives only in this block, so it is gone before the bitmap is returned;
        // GdiFlush first pushes any batched GDI drawing into the bitmap.
        fw::BitmapCanvas canvas(shot);
        ::SendMessageW(b.HandleIfAllocated(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Handle()),
                       PRF_CLIENT);
        ::GdiFlush();
    }
    return shot;
}

// A shown launcher form in the foreground with the mouse parked off every button, so each test
// starts with no button hovered or pressed.
class PictureWords : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<ui::TFormMain>();
        form_->Show();
        // The hover and press steps move the real mouse, so the form must be in front before the
        // mouse is parked on it.
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == Wnd(); }));
        ParkMouse();
    }
    void TearDown() override {
        // Destroys the form first, then pumps briefly so messages still queued for its windows are
        // handled before the next test.
        form_.reset();
        PumpFor(20);
    }
    HWND Wnd() const { return form_->HandleIfAllocated(); }
    // The name must be one the form knows, since its lookup result is dereferenced.
    controls::TSkinImageButton& Button(const char* name) const { return *form_->Button(Wide(name)); }
    // On the title strip, where no button lies.
    void ParkMouse() {
        RECT r{};
        ::GetWindowRect(Wnd(), &r);
        // Offsets of 120 and 20 from the window's top-left corner, scaled by the form's current
        // DPI so the spot stays on the title strip at 200%.
        MoveMouse(r.left + core::ScaleLength(120, form_->Dpi()), r.top + core::ScaleLength(20, form_->Dpi()));
        // Gives the form time to see the move and drop any hover state.
        PumpFor(50);
    }
    void PointAt(const controls::TSkinCustomButton& b) {
        // Halfway across and a third of the way down the button, converted from the button's
        // client coordinates to screen coordinates.
        POINT p{b.Width() / 2, b.Height() / 3};
        ::ClientToScreen(b.HandleIfAllocated(), &p);
        MoveMouse(p.x, p.y);
    }

    std::unique_ptr<ui::TFormMain> form_;
};

// Every word at both scales, through the launcher's own paint, with the font that paint letters
// it in: within its band's ink area at no less than 7 points, on at most the lines the band takes.
TEST_F(PictureWords, EveryWordOfEveryLanguageFitsItsCaptionBandAt100And200Percent) {
    // 96 and 192 DPI are the 100% and 200% scales; the form starts at its monitor's DPI, so a
    // change is sent only when that differs.
    for (int dpi : {96, 192}) {
        if (dpi != form_->Dpi())
            SendDpiChanged(Wnd(), dpi);
        // Confirms the form took the message before any word is measured.
        ASSERT_EQ(form_->Dpi(), dpi);
        // Read again at each scale; each call also leaves the launcher in English.
        for (const LanguageWords& language : WordsOfEveryLanguage()) {
            // An empty first word means the language's words were not read.
            ASSERT_FALSE(language.words[0].empty()) << language.tag;
            for (size_t i = 0; i < std::size(layout::kCaptionBands); ++i) {
                const layout::CaptionBandLayout& band = layout::kCaptionBands[i];
                const std::wstring word = language.words[i];
                controls::TSkinImageButton& b = Button(band.button);
                // Each language is set on all the bands before the next one, and each word
                // replaces the one the previous language set.
                ASSERT_TRUE(form_->SetButtonWord(Wide(band.button), word, language.language));
                // The paint works out the fit, so the button is printed once before WordFit is
                // read; the printed picture itself is not used.
                Print(b);
                const controls::TSkinWordFit* fit = b.WordFit();
                ASSERT_NE(fit, nullptr) << band.button;
                // Each line the word was broken into, in brackets, for the failure message.
                std::string lines;
                for (const std::wstring& line : fit->lines)
                    lines += " [" + Utf8(line) + "]";
                EXPECT_TRUE(fit->fits) << language.tag << " " << band.button << " at " << dpi << " dpi: \""
                                       << Utf8(word) << "\" in " << Utf8(fit->face) << " " << fit->pixelHeight
                                       << " px on" << lines << ", ink " << fit->ink.left << ".."
                                       << fit->ink.right << " x " << fit->ink.top << ".." << fit->ink.bottom;
                // Seven points in pixels, rounded up: (7*96+71)/72 is 10 at 96 DPI, and
                // (7*192+71)/72 is 19 at 192 DPI.
                EXPECT_GE(fit->pixelHeight, (7 * dpi + 71) / 72) << "no more than one point smaller";
                // The word may wrap, but onto no more lines than the band's maxLines.
                EXPECT_LE(static_cast<int>(fit->lines.size()), band.maxLines);
                // Tahoma has no kana and no Han characters: those take the script's own font.
                if (language.words[i][0] > 0x2FFF || word.back() > 0x2FFF) {
                    EXPECT_NE(fit->face, L"Tahoma") << language.tag << " " << band.button;
                }
            }
        }
    }
}

// In every state the button shows the picture of that state with its caption band replaced:
// the band of that state and scale wherever the word has no ink, the word's ink colour where it
// has, and the picture's own pixels above and below. Without a word the English picture is back.
TEST_F(PictureWords, AWordTakesThePlaceOfThePicturesOwnInEveryStateAndScale) {
    // One button with one word, language and scale; the cases are ordered by DPI, so the scale
    // changes only once.
    struct Case {
        const char* button;
        const wchar_t* word;
        LANGID language;
        int dpi;
    };
    const Case cases[] = {
        {"ButtonDataCDDVD", L"Daten-CD/DVD", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), 96},
        {"ButtonHelp", L"Справка", MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), 96},
        {"ButtonMoreTools", L"その他のツール", MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), 192},
        {"ButtonAbout", L"Info", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.dpi));
        // A DPI change resizes and moves the window, so the test waits for it to be in front again
        // and parks the mouse anew.
        if (form_->Dpi() != c.dpi) {
            SendDpiChanged(Wnd(), c.dpi);
            ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == Wnd(); }));
            ParkMouse();
        }
        // The button's layout row, used to find its stored band pictures; a name not in
        // layout::kButtons yields the first row.
        const layout::ButtonLayout& row = *[&] {
            for (const layout::ButtonLayout& r : layout::kButtons)
                if (std::string(r.name) == c.button)
                    return &r;
            return &layout::kButtons[0];
        }();
        const layout::CaptionBandLayout& band = *layout::CaptionBand(c.button);
        controls::TSkinImageButton& b = Button(c.button);
        ASSERT_TRUE(form_->SetButtonWord(Wide(c.button), c.word, c.language));
        // Band rows in pixels at this scale: a row y is in the band when top <= y < bottom.
        const int top = core::ScaleLength(band.top, c.dpi), bottom = core::ScaleLength(band.bottom, c.dpi);
        const COLORREF ink = band.ink;

        // Visited in this order because each state builds on the one before: hovering starts from
        // the parked mouse, and the press happens with the mouse still on the button.
        const layout::PictureState states[] = {layout::PictureState::Normal, layout::PictureState::Hover,
                                               layout::PictureState::Pressed};
        // The button's pictures in the same order as states, so index s matches.
        const fw::Picture* pictures[] = {&b.PicNormal(), &b.PicMouseOn(), &b.PicMouseDown()};
        for (size_t s = 0; s < std::size(states); ++s) {
            SCOPED_TRACE(layout::FileSuffix(states[s]));
            if (states[s] == layout::PictureState::Hover) {
                PointAt(b);
                ASSERT_TRUE(PumpUntil([&] { return b.MouseOver(); }));
            } else if (states[s] == layout::PictureState::Pressed) {
                MouseButton(true, true);
                ASSERT_TRUE(PumpUntil([&] { return b.MousePressed(); }));
            }
            const fw::Bitmap shot = Print(b);
            // The full picture of this state, for the pixels outside the band.
            const fw::Bitmap* picture = PictureBitmap(*pictures[s]);
            // The stored band of this state at this scale without any word, for the band pixels
            // the word does not ink.
            const fw::Bitmap bare = Stored(layout::BandResource(row, states[s]), c.dpi);
            const controls::TSkinWordFit* fit = b.WordFit();
            ASSERT_TRUE(picture && fit && !bare.Empty());
            // The stored band must be exactly as tall as the scaled band, so bare.Pixel(x, y -
            // top) stays inside it.
            ASSERT_EQ(bare.Height(), bottom - top);
            int wrong = 0, inked = 0;
            for (int y = 0; y < shot.Height(); ++y)
                for (int x = 0; x < shot.Width(); ++x) {
                    const COLORREF got = shot.Pixel(x, y);
                    const bool inBand = y >= top && y < bottom;
                    // Inside the word's ink rectangle the letters are smoothed, so pixels there
                    // are not compared exactly; they are only counted when every channel is within
                    // 47 of the band's ink colour.
                    if (inBand && ::PtInRect(&fit->ink, POINT{x, y})) {
                        inked += std::abs(GetRValue(got) - GetRValue(ink)) < 48 &&
                                 std::abs(GetGValue(got) - GetGValue(ink)) < 48 &&
                                 std::abs(GetBValue(got) - GetBValue(ink)) < 48;
                        continue;
                    }
                    // Band rows come from the bare band, shifted up by top; every other row must
                    // match the state's picture exactly.
                    const COLORREF want = inBand ? bare.Pixel(x, y - top) : picture->Pixel(x, y);
                    // Every mismatch is counted, but only the first three are reported, so one bad
                    // case does not flood the output.
                    if (got != want && ++wrong <= 3)
                        ADD_FAILURE()
                            << "pixel " << x << "," << y << std::hex << ": " << got << ", not " << want;
                }
            // At least 12 ink-coloured pixels at 96 DPI and 24 at 192 DPI.
            EXPECT_GT(inked, 12 * c.dpi / 96) << "the word is lettered in its ink colour";
        }
        // Dragged off before the release: no click.
        ParkMouse();
        // The release happens away from the button, and the pump lets it be handled so the next
        // case starts unpressed.
        MouseButton(true, false);
        PumpFor(50);

        // An empty word clears the button's word.
        ASSERT_TRUE(form_->SetButtonWord(Wide(c.button), L""));
        const fw::Bitmap english = Print(b);
        const fw::Bitmap* normal = PictureBitmap(b.PicNormal());
        ASSERT_NE(normal, nullptr);
        // Counts every pixel of the face that differs from the normal picture; a single one fails.
        int differ = 0;
        for (int y = 0; y < english.Height(); ++y)
            for (int x = 0; x < english.Width(); ++x)
                differ += english.Pixel(x, y) != normal->Pixel(x, y);
        EXPECT_EQ(differ, 0) << "without a word, the picture as it is";
    }
}

// Not a check: sheets of every worded button in every state, English above, for looking at.
// Run with --gtest_also_run_disabled_tests and ORVALIS_WORD_SHEETS set to a folder.
void WriteBmp(const fw::Bitmap& bmp, const std::string& file) {
    // Each BMP row is padded to a multiple of four bytes: a width of 10 gives 30 bytes, rounded up
    // to 32.
    const int stride = (bmp.Width() * 3 + 3) & ~3;
    BITMAPFILEHEADER fh{};
    BITMAPINFOHEADER ih{};
    // The two-byte signature that a BMP file starts with.
    fh.bfType = 0x4D42;
    // Pixel data follows right after the two headers, since a 24-bit image has no colour table.
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + static_cast<DWORD>(stride * bmp.Height());
    ih.biSize = sizeof ih;
    ih.biWidth = bmp.Width();
    // A negative height stores the rows top-down, so row 0 of the bitmap is written first.
    ih.biHeight = -bmp.Height();
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    // The file is closed when f goes out of scope, also when a failed ASSERT_TRUE returns early.
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "wb"), std::fclose);
    ASSERT_TRUE(f);
    std::fwrite(&fh, sizeof fh, 1, f.get());
    std::fwrite(&ih, sizeof ih, 1, f.get());
    // One padded row buffer; its padding bytes stay zero for every row, because only the pixel
    // bytes are overwritten.
    std::string row(static_cast<size_t>(stride), '\0');
    for (int y = 0; y < bmp.Height(); ++y) {
        // Takes three bytes per pixel, as in the 24-bit bitmaps Print makes.
        std::copy_n(bmp.Row(y), bmp.Width() * 3, row.begin());
        std::fwrite(row.data(), 1, row.size(), f.get());
    }
}

TEST_F(PictureWords, DISABLED_SheetsForTheEye) {
    // The folder the sheets are written to; the test fails at once if it is not set.
    const char* folder = std::getenv("ORVALIS_WORD_SHEETS");
    ASSERT_NE(folder, nullptr);
    for (int dpi : {96, 192}) {
        if (dpi != form_->Dpi()) {
            SendDpiChanged(Wnd(), dpi);
            ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == Wnd(); }));
        }
        const std::vector<LanguageWords> languages = WordsOfEveryLanguage();
        // Only these three languages are drawn, and each must be among those WordsOfEveryLanguage
        // returns.
        for (const char* tag : {"de-DE", "ru-RU", "ja-JP"}) {
            const LanguageWords& language = *std::find_if(
                languages.begin(), languages.end(), [&](const LanguageWords& l) { return l.tag == tag; });
            const int px = core::ScaleLength(1, dpi);
            int width = 0;
            for (const layout::CaptionBandLayout& band : layout::kCaptionBands)
                width += Button(band.button).Width() + 4 * px;
            // Each of the four rows is 108 units tall at the current scale, plus the same gap.
            const int rowHeight = core::ScaleLength(108, dpi) + 4 * px;
            fw::Bitmap sheet(width, rowHeight * 4, 24);
            sheet.Fill(RGB(255, 255, 255));
            for (int r = 0; r < 4; ++r) { // English, then the language at rest, hovered, held down
                int x = 0;
                for (size_t i = 0; i < std::size(layout::kCaptionBands); ++i) {
                    controls::TSkinImageButton& b = Button(layout::kCaptionBands[i].button);
                    // Each button starts with the mouse parked, so the previous button's hover
                    // does not carry over.
                    ParkMouse();
                    // Row 0 clears the word to show the English picture; rows 1 to 3 set the
                    // language's word.
                    form_->SetButtonWord(Wide(layout::kCaptionBands[i].button),
                                         r == 0 ? std::wstring() : language.words[i], language.language);
                    // Rows 2 and 3 hover and row 3 also presses; the results of the waits are not
                    // checked here.
                    if (r >= 2) {
                        PointAt(b);
                        PumpUntil([&] { return b.MouseOver(); });
                    }
                    if (r == 3) {
                        MouseButton(true, true);
                        PumpUntil([&] { return b.MousePressed(); });
                    }
                    const fw::Bitmap shot = Print(b);
                    for (int y = 0; y < shot.Height(); ++y)
                        std::copy_n(shot.Row(y), shot.Width() * 3, sheet.Row(r * rowHeight + y) + x * 3);
                    // The press is released off the button, so no click is made.
                    if (r == 3) {
                        ParkMouse();
                        MouseButton(true, false);
                        PumpFor(30);
                    }
                    x += shot.Width() + 4 * px;
                }
            }
            // The file name ends with the scale in percent: 96 DPI gives 100, and 192 gives 200.
            WriteBmp(sheet,
                     std::string(folder) + "/words-" + tag + "-" + std::to_string(dpi * 100 / 96) + ".bmp");
        }
    }
}

} // namespace
