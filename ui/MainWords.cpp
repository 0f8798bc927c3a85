// The launcher's picture words in another language than the pictures' own: each button with a
// caption band letters the word it is given over the band of its pictures.
#include "Main.h"

#include "Artwork.h"
#include "CaptionBands.h"
#include "Common.h"
#include "Texts.h"

#include <iterator>

namespace ui {

namespace {

controls::TSkinWordStyle WordStyle(const layout::CaptionBandLayout& band) {
    controls::TSkinWordStyle s;
    s.bandTop = band.top;
    s.bandBottom = band.bottom;
    s.inkLeft = band.inkLeft;
    s.inkRight = band.inkRight;
    s.inkTop = band.inkTop;
    s.inkBottom = band.inkBottom;
    s.centreX2 = band.centreX2;
    s.baseline = band.baseline;
    s.maxLines = band.maxLines;
    s.ink = band.ink;
    s.shadow = band.shadow;
    s.shadowAlpha = band.shadowAlpha;
    s.pressedDx = band.pressedDx;
    s.pressedDy = band.pressedDy;
    return s;
}

} // namespace

void TFormMain::LoadWordBands(size_t i, int dpi) {
    controls::TSkinImageButton& b = *buttons_[i];
    const layout::ButtonLayout& d = layout::kButtons[i];
    const layout::CaptionBandLayout* band = layout::CaptionBand(d.name);
    // The pictures' own word needs no band: English loads nothing more.
    if (!band || b.Word().empty())
        return;
    controls::TSkinWordBands bands;
    bands.dpi = dpi;
    fw::Bitmap* states[] = {&bands.normal, &bands.hover, &bands.pressed};
    for (size_t s = 0; s < std::size(layout::kPictureStates); ++s)
        if (d.HasPicture(layout::kPictureStates[s]))
            LoadScaledBitmap(*states[s], layout::BandResource(d, layout::kPictureStates[s]), d.bounds.width,
                             band->bottom - band->top, dpi);
    b.SetWordBands(std::move(bands));
}

void TFormMain::LetterWord(size_t i, const std::wstring& word, LANGID language) {
    const layout::CaptionBandLayout* band = layout::CaptionBand(layout::kButtons[i].name);
    if (!band)
        return;
    // The button paints once, with the word and its bands in place.
    LayoutScope onePaintAfterwards(*this);
    buttons_[i]->SetWordStyle(WordStyle(*band));
    buttons_[i]->SetWord(word, language);
    LoadWordBands(i, Dpi());
}

void TFormMain::LetterUserLanguageWords() {
    LANGID language = 0;
    for (size_t i = 0; i < std::size(layout::kButtons); ++i) {
        const std::wstring word = ButtonWord(layout::kButtons[i]);
        if (word.empty())
            continue; // English, or a button whose pictures carry no word
        if (!language)
            language = LANGIDFROMLCID(::LocaleNameToLCID(TextLanguage().c_str(), 0));
        LetterWord(i, word, language);
    }
}

bool TFormMain::SetButtonWord(const std::wstring& buttonName, const std::wstring& word, LANGID language) {
    for (size_t i = 0; i < std::size(layout::kButtons); ++i)
        if (Wide(layout::kButtons[i].name) == buttonName && layout::CaptionBand(layout::kButtons[i].name)) {
            LetterWord(i, word, language);
            return true;
        }
    return false;
}

} // namespace ui
