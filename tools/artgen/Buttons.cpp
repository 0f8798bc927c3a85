/*
 * Cuts button pictures and caption bands out of the skin face and saves them, and derives pressed
 * pictures from hover pictures by a shift. DrawButtons paints the skin face once for a DPI and
 * hands the same raster to the title, large and bottom painters. Those painters crop their
 * backgrounds with SkinBehind and save through these helpers.
 */
#include "ButtonArt.h"
#include "Skin.h"
#include "ui/CaptionBands.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace artgen {

Raster SkinBehind(const Raster& skin, const ButtonLayout& button) {
    const ui::layout::Bounds& b = button.bounds;
    // Every design length goes through Px, so the crop has the button's scaled position and size.
    return skin.Crop(skin.Px(b.left), skin.Px(b.top), skin.Px(b.width), skin.Px(b.height));
}

void SaveButtonPicture(const Paths& paths, const ButtonLayout& button, PictureState state,
                       const Raster& picture) {
    SaveOpaque(paths, button.PictureFile(state), picture);
}

void SaveCaptionBand(const Paths& paths, const ButtonLayout& button, PictureState state, const Raster& bare) {
    const ui::layout::CaptionBandLayout* band = ui::layout::CaptionBand(button.name);
    // A button without a caption band layout throws, naming the button, instead of saving nothing.
    if (!band) {
        throw std::runtime_error(std::string("no caption band for ") + button.name);
    }
    const int top = bare.Px(band->top);
    SaveOpaque(paths, ui::layout::BandFile(button, state),
               bare.Crop(0, top, bare.Width(), bare.Px(band->bottom) - top));
}

Raster PressedFromHover(const Raster& hover) {
    const int w = hover.Width();
    const int h = hover.Height();
    const int shift = hover.Px(1);
    Raster pressed = hover;
    // At 200% with 2 fixed rows, the last Px(2) rows are never rewritten and keep the hover
    // pixels.
    for (int y = 0; y < h - hover.Px(ui::layout::kPressedFixedRows); ++y) {
        for (int x = 0; x < w; ++x) {
            pressed.At(x, y) = hover.At(std::min(x + shift, w - 1), std::max(y - shift, 0));
        }
    }
    return pressed;
}

void DrawButtons(const Paths& paths, int dpi) {
    const Raster skin = PaintSkinFace(dpi);
    DrawTitleButtons(paths, skin);
    DrawLargeButtons(paths, skin);
    DrawBottomButtons(paths, skin);
}

} // namespace artgen
