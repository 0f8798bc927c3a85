// The launcher under a contrast theme. The skin and the buttons draw themselves in the
// theme's colours; what the window sets up itself is each button's word and the info line.
#include "Main.h"

#include "Common.h"
#include "LauncherLayout.h"
#include "Texts.h"
#include "framework/Contrast.h"

#include <iterator>

namespace ui {

namespace {

// Under a contrast theme a button's picture gives way to a button of the theme that
// carries what the picture carries: the title buttons their marks, drawn in lines, the
// others their word, which is also the name assistive technology reads.
controls::TSkinContrastFace ContrastFace(const layout::ButtonLayout& row) {
    switch (row.action.kind) {
    case layout::ActionKind::Minimize:
        return {L"", controls::TSkinContrastMark::Bar};
    case layout::ActionKind::Close:
        return {L"", controls::TSkinContrastMark::Cross};
    default:
        return {ButtonName(row), controls::TSkinContrastMark::Word};
    }
}

} // namespace

void TFormMain::SetUpContrast() {
    for (size_t i = 0; i < std::size(layout::kButtons); ++i)
        buttons_[i]->SetContrastFace(ContrastFace(layout::kButtons[i]));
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
