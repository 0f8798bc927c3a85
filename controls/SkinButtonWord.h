// A picture button's word lettered at run time. A picture that carries an English word can
// show another in its place: the rows that carry the word (the caption band) are replaced by
// the same rows drawn without it, and the word is lettered there as the pictures letter theirs:
// Tahoma Bold at 8 points, smoothed in grey levels, with a soft shadow one pixel below, on
// the same centre line, and moved with the picture when the button is held down. Scripts that
// Tahoma has no glyphs for take the system's interface font for that script.
#pragma once

#include "framework/Bitmap.h"
#include "framework/Types.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace controls {

// How a button's pictures letter their word: pixels at 96 dpi in the button's own coordinates.
struct TSkinWordStyle {
    int bandTop = 0, bandBottom = 0; // the rows [bandTop, bandBottom) that the band replaces
    // The word's ink, with its shadow and its pressed offset, stays within these.
    int inkLeft = 0, inkRight = 0, inkTop = 0, inkBottom = 0;
    int centreX2 = 0; // twice the column on which each line is centred
    int baseline = 0; // the pictures' own word's baseline: its centre line is kept
    int maxLines = 1; // a word too wide for one line may take this many
    fw::Color ink = fw::clWhite;
    fw::Color shadow = fw::clBlack;
    int shadowAlpha = 0;              // of 255
    int pressedDx = 0, pressedDy = 0; // the pressed picture moves its word by this many pixels
    bool operator==(const TSkinWordStyle&) const = default;
};

// A button's caption bands at one scale: its pictures' band rows drawn without the word, full
// width, per state. A state without its own band shows the normal one.
struct TSkinWordBands {
    int dpi = 96;
    fw::Bitmap normal, hover, pressed;
};

enum class TSkinWordState { Normal, Hover, Pressed };

// Where and how a word is lettered at one scale.
struct TSkinWordFit {
    // Within the style's ink area at no more than one point below 8 points, on at most
    // maxLines lines. A word that fits nowhere is laid out on one line at the smallest size,
    // and the band cuts it.
    bool fits = false;
    std::wstring face;   // the font family
    int pixelHeight = 0; // its em height in pixels
    std::vector<std::wstring> lines;
    RECT ink{}; // all that is drawn in any state, picture coordinates
};

// The family that letters word: Tahoma where it has every glyph, else the system's interface
// font of the word's script (kana are Japanese, hangul Korean, and Han characters follow the
// language: Japanese, traditional or simplified Chinese). 0 stands for the thread's interface
// language.
std::wstring WordFontFace(const std::wstring& word, LANGID language);

// Lays word out at dpi. The largest size wins, one line before two: 8 points on one line,
// smaller sizes down to 7 points on one line, then the same on two lines.
TSkinWordFit FitWord(const std::wstring& word, LANGID language, const TSkinWordStyle& style, int dpi);

// A word laid out and rendered once for a scale, lettered on every paint.
class TSkinWordLettering {
public:
    TSkinWordLettering(const std::wstring& word, LANGID language, const TSkinWordStyle& style, int dpi,
                       int pictureWidth);
    const TSkinWordFit& Fit() const noexcept { return fit_; }
    bool IsFor(int dpi, int pictureWidth) const noexcept { return dpi == dpi_ && pictureWidth == width_; }
    // Puts band over the band rows of picture and letters the word there as the state shows it.
    void Letter(fw::Bitmap& picture, const fw::Bitmap& band, TSkinWordState state) const;

private:
    TSkinWordStyle style_;
    int dpi_;
    int width_;
    TSkinWordFit fit_;
    int top_ = 0, height_ = 0;           // the band rows, in picture coordinates
    std::vector<std::uint8_t> coverage_; // width_ x height_, the word's grey levels there
};

// What a button keeps for its word: the word, how to letter it, and its bands.
struct TSkinButtonWord {
    std::wstring word;
    LANGID language = 0;
    TSkinWordStyle style;
    TSkinWordBands bands;
    std::unique_ptr<TSkinWordLettering> lettering; // made at the first paint at a scale
};

} // namespace controls
