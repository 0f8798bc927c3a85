// The caption bands of the launcher's picture buttons. A large or bottom-row button's picture
// carries its English word; in another language the word is drawn at run time instead, over a
// band of the picture that the artwork also holds without the word (per state and stored
// scale), lettered as the pictures letter theirs. Plain data without <windows.h>: the artwork
// generator cuts the bands by it, the launcher draws by it, and the artwork checks read it.
// Lengths are pixels at 96 dpi in the button's own coordinates; colours are 0xBBGGRR.
#pragma once

#include "LauncherLayout.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ui::layout {

struct CaptionBandLayout {
    const char* button; // the button's name in kButtons
    // Rows [top, bottom) of the button's pictures, full width: the band replaces them.
    int top, bottom;
    // The word's ink, its shadow and its pressed offset included, stays within these columns
    // and rows; it is never cut.
    int inkLeft, inkRight, inkTop, inkBottom;
    int centreX2; // twice the column on which a line of the word is centred
    int baseline; // of the English word, whose centre line every word keeps
    int maxLines; // a word that is too wide may take this many lines
    std::uint32_t ink, shadow;
    int shadowAlpha;          // of 255; the shadow lies one pixel below the ink
    int pressedDx, pressedDy; // the pressed picture shows its word moved by this
};

// Large buttons: a white word with a dark shadow on the display panel, below the disc (ink on
// rows 82 and below); pressed, the picture moves one pixel left and down. Bottom row: a black
// word with a light shadow on the silver bar; pressed, it moves one pixel right and down.
// clang-format off
inline constexpr CaptionBandLayout kCaptionBands[] = {
    {"ButtonDataCDDVD",   82, 108, 2, 97, 82, 108, 99, 95, 2, 0xFFFFFF, 0x000000, 153, -1, 1},
    {"ButtonVCDDVDVideo", 82, 108, 2, 97, 82, 108, 99, 95, 2, 0xFFFFFF, 0x000000, 153, -1, 1},
    {"ButtonAudioCD",     82, 108, 2, 97, 82, 108, 99, 95, 2, 0xFFFFFF, 0x000000, 153, -1, 1},
    {"ButtonMoreTools",   82, 108, 2, 97, 82, 108, 99, 95, 2, 0xFFFFFF, 0x000000, 153, -1, 1},
    {"ButtonHelp",         3,  30, 6, 79,  5,  28, 86, 20, 1, 0x000000, 0xFFFFFF, 115,  1, 1},
    {"ButtonAbout",        3,  30, 2, 77,  5,  28, 78, 20, 1, 0x000000, 0xFFFFFF, 115,  1, 1},
    {"ButtonHome",         3,  30, 2, 76,  5,  28, 77, 20, 1, 0x000000, 0xFFFFFF, 115,  1, 1},
};
// clang-format on

// The caption band of the button of that name, or null for a button without a word (the
// title buttons).
constexpr const CaptionBandLayout* CaptionBand(std::string_view button) {
    for (const CaptionBandLayout& band : kCaptionBands) {
        if (button == band.button) {
            return &band;
        }
    }
    return nullptr;
}

// Every band names a button of the table that has a pressed picture, and lies within it.
constexpr bool CaptionBandsFitTheirButtons() {
    for (const CaptionBandLayout& band : kCaptionBands) {
        bool found = false;
        for (const ButtonLayout& b : kButtons) {
            if (std::string_view(b.name) != band.button) {
                continue;
            }
            found = b.HasPicture(PictureState::Pressed) && 0 <= band.top && band.top < band.bottom &&
                    band.bottom <= b.bounds.height && band.top <= band.inkTop &&
                    band.inkBottom <= band.bottom && 0 <= band.inkLeft && band.inkRight <= b.bounds.width;
        }
        if (!found) {
            return false;
        }
    }
    return true;
}
static_assert(CaptionBandsFitTheirButtons(), "a caption band outside its button, or of no button");

// BUTTONHELP_HOVER_BAND: the band's bitmap resource at 100%; other scales add their percent.
inline std::string BandResource(const ButtonLayout& button, PictureState state) {
    return button.PictureResource(state) + "_BAND";
}

// bands/ButtonHelp.hover.bmp below resources/ at 100%.
inline std::string BandFile(const ButtonLayout& button, PictureState state) {
    return std::string("bands/") + button.name + "." + FileSuffix(state) + ".bmp";
}

} // namespace ui::layout
