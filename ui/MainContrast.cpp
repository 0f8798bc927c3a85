// The launcher under a contrast theme. The skin and the buttons draw themselves in the
// theme's colours; what the window sets up itself is each button's word and the info line.
#include "Main.h"

#include "Common.h"
#include "LauncherLayout.h"
#include "framework/Contrast.h"

#include <iterator>

namespace ui {

namespace {

controls::TSkinContrastMark Mark(layout::ContrastMark mark) {
    switch (mark) {
    case layout::ContrastMark::Bar:
        return controls::TSkinContrastMark::Bar;
    case layout::ContrastMark::Cross:
        return controls::TSkinContrastMark::Cross;
    case layout::ContrastMark::Word:
        break;
    }
    return controls::TSkinContrastMark::Word;
}

} // namespace

void TFormMain::SetUpContrast() {
    for (const layout::ContrastFaceLayout& d : layout::kContrastFaces)
        if (controls::TSkinImageButton* b = Button(Wide(d.button)))
            b->SetContrastFace({Wide(d.word), Mark(d.mark)});
    if (fw::HighContrast())
        ContrastChanged();
}

void TFormMain::ContrastChanged() {
    const bool contrast = fw::HighContrast();
    fw::Label* labels[] = {labelInfo2_, labelInfo1_};
    for (size_t i = 0; i < std::size(labels); ++i) {
        fw::Font font = labels[i]->GetFont();
        // The system colour, so that a change of the theme's colours needs no new font.
        font.color = contrast ? fw::clWindowText : layout::kInfoLabels[i].color;
        if (!(font == labels[i]->GetFont()))
            labels[i]->SetFont(font);
    }
    // A shadow in the text's own colour would only blur it.
    labelInfo2_->SetVisible(!contrast);
}

} // namespace ui
