#include "Main.h"

#include "Artwork.h"
#include "Common.h"
#include "Texts.h"
#include "about.h"
#include "core/Path.h"
#include "core/Scale.h"
#include "framework/Contrast.h"
#include "framework/Dpi.h"
#include "framework/Monitors.h"
#include "framework/UtilFuncs.h"
#include "framework/Application.h"

#include <array>
#include <cassert>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {

namespace {

// The full path of the running executable, however long; empty when the
// system cannot give it.
std::wstring ModuleFileName() {
    constexpr size_t kLongest = 32768; // the longest path the system has
    for (std::wstring path(MAX_PATH, L'\0'); path.size() < 2 * kLongest; path.resize(path.size() * 2)) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0)
            return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
    }
    return {};
}

} // namespace

void InitializeMainModule() {
    fw::Application::Instance().SetSystemCursorEntry(fw::crHandPoint, IDC_HAND);
}

TFormMain::TFormMain() : fw::Form(nullptr) {
    SetName(L"FormMain");
    SetText(Wide(layout::kWindowText));
    SetFont(TahomaFont(Dpi()));
    SetColor(fw::clBtnFace);
    // The skin takes the frame away first: the client size then is the window's, and
    // the window is made at the size it keeps.
    BuildFrame();
    SetClientWidth(Scaled(layout::kClientWidth));
    SetClientHeight(Scaled(layout::kClientHeight));
    SetApplicationIcon(*this);
    // The buttons lie in three rows: the title buttons, the large ones, the bottom row.
    SetArrowKeys(fw::ArrowKeys::Rows);
    // The window is made where it will stand, centred on the monitor it is started on,
    // and knows that monitor's scale from then on; its controls are made after it.
    const POINT at = fw::CentredOnPointerMonitor(Width(), Height());
    SetBounds(at.x, at.y, Width(), Height());
    const int dpi = fw::WindowDpi(Handle());
    const SIZE made{Width(), Height()};
    {
        // The buttons' windows wait for the layout, and then for the first frame,
        // which draws their faces itself.
        LayoutScope windowsAtTheirBounds(*this);
        BuildControls();
        BuildMenus();
        SetUpContrast();
        LayOut(dpi);
        // In another language than the pictures' own, the buttons letter their words over them.
        LetterUserLanguageWords();
    }
    // On a monitor of another scale the layout gave the window another size:
    // centred again at that size.
    if (Width() != made.cx || Height() != made.cy)
        fw::CentreOnPointerMonitor(Handle());
}

void TFormMain::BuildFrame() {
    auto& skin = Create<controls::TSkinForm>();
    skin.SetName(Wide(layout::kSkin.name));
    SkinFormMain_ = &skin;
}

void TFormMain::BuildControls() {
    // What does not change with the scale; LayOut gives the rest.
    fw::Label* labels[2] = {};
    int i = 0;
    for (const layout::LabelLayout& d : layout::kInfoLabels) {
        auto& label = Create<fw::Label>();
        label.SetName(Wide(d.name));
        label.SetTransparent(true);
        label.SetAutoSize(true);
        label.SetWordWrap(false);
        label.SetText(WelcomeText());
        labels[i++] = &label;
    }
    labelInfo2_ = labels[0];
    labelInfo1_ = labels[1];
    // The shadow repeats the text: assistive technology reads the line once.
    labelInfo1_->SetAccessibleRole(fw::AccRole::Text);

    for (size_t i = 0; i < std::size(layout::kButtons); ++i) {
        const layout::ButtonLayout& d = layout::kButtons[i];
        auto& b = Create<controls::TSkinImageButton>();
        buttons_[i] = &b;
        b.SetName(Wide(d.name));
        b.SetTabOrder(d.tabOrder);
        b.SetCursor(fw::crHandPoint);
        b.SetAutoSize(true);
        b.SetStretch(false);
        b.SetTransparent(false);
        b.SetDrawFocused(false);
        b.SetMouseContinuouslyDownInterval(100);
        b.SetModalResult(0);
        b.SetUIStyle(controls::TSkinUIStyle::FromThemeFile);
        b.SetHasPopup(d.action.kind == layout::ActionKind::Menu);
        b.SetAccessibleName(ButtonName(d));
        if (d.hoverText)
            b.SetAccessibleDescription(HoverText(d));
        auto bind = [this](layout::Handler h) -> fw::NotifyEvent {
            if (!h)
                return {};
            return [this, h](fw::Control& sender) { (this->*h)(sender); };
        };
        b.OnClick = bind(d.onClick);
        b.OnMouseEnter = bind(d.onMouseEnter);
        b.OnMouseExit = bind(d.onMouseExit);
    }
}

void TFormMain::BuildMenus() {
    // A menu for every button that drops one, its entries in the table's order.
    for (size_t i = 0; i < std::size(layout::kButtons); ++i) {
        const layout::Action& drops = layout::kButtons[i].action;
        if (drops.kind != layout::ActionKind::Menu)
            continue;
        fw::PopupMenu& menu = CreatePopupMenu(drops.target);
        dropMenus_[i] = &menu;
        for (size_t e = 0; e < std::size(layout::kMenuEntries); ++e) {
            const layout::MenuEntryLayout& d = layout::kMenuEntries[e];
            if (std::wstring_view(d.menu) != drops.target)
                continue;
            fw::MenuEvent handler;
            if (d.onClick)
                handler = [this, h = d.onClick](fw::MenuItem& sender) { (this->*h)(sender); };
            menuEntries_[e] = &menu.Add(d.name, MenuCaption(d), std::move(handler));
        }
    }
}

int TFormMain::Scaled(int length) const noexcept {
    return core::ScaleLength(length, Dpi());
}

controls::TSkinFocusCue TFormMain::FocusCue() const noexcept {
    constexpr const layout::FocusCueLayout& cue = layout::kFocusCue;
    return {cue.outer, cue.inner, Scaled(cue.outerWidth), Scaled(cue.radius)};
}

bool TFormMain::LayOut(int dpi) {
    // Every picture the window shows at once is loaded before anything on the window
    // changes; a button's hover and pressed pictures are read when it first shows them.
    fw::Bitmap skinPicture;
    if (!LoadSkin(skinPicture, dpi) && SkinFormMain_->Glyph().HasImage())
        return false; // no artwork for that scale: the window stays as it is
    constexpr size_t kStates = std::size(layout::kPictureStates);
    std::vector<fw::Bitmap> normals(std::size(layout::kButtons));
    for (size_t i = 0; i < std::size(layout::kButtons); ++i) {
        const layout::ButtonLayout& d = layout::kButtons[i];
        LoadScaledBitmap(normals[i], d.PictureResource(layout::PictureState::Normal), d.bounds.width,
                         d.bounds.height, dpi);
    }

    // Nothing paints until everything is in place; then the window paints once.
    LayoutScope onePaintAfterwards(*this);
    SetDpi(dpi);
    SetFont(TahomaFont(dpi));
    fw::Label* labels[] = {labelInfo2_, labelInfo1_};
    for (size_t i = 0; i < std::size(layout::kInfoLabels); ++i) {
        const layout::LabelLayout& d = layout::kInfoLabels[i];
        fw::Font font = TahomaFont(dpi);
        font.color = d.color;
        labels[i]->SetFont(font);
        labels[i]->SetBounds(Scaled(d.left), Scaled(d.top), labels[i]->Width(), labels[i]->Height());
    }
    for (size_t i = 0; i < std::size(layout::kButtons); ++i) {
        const layout::ButtonLayout& d = layout::kButtons[i];
        controls::TSkinImageButton& b = *buttons_[i];
        // Filled in place, as a stored description does: the bounds below give the size.
        fw::Picture* states[] = {&b.PicNormal(), &b.PicMouseOn(), &b.PicMouseDown()};
        if (normals[i].HasImage())
            states[0]->SetBitmap(std::move(normals[i]));
        for (size_t s = 1; s < kStates; ++s)
            if (d.HasPicture(layout::kPictureStates[s]))
                states[s]->SetLoader([name = d.PictureResource(layout::kPictureStates[s]),
                                      width = d.bounds.width, height = d.bounds.height,
                                      dpi]() -> std::unique_ptr<fw::Graphic> {
                    fw::Bitmap bitmap;
                    if (!LoadScaledBitmap(bitmap, name, width, height, dpi) || !bitmap.HasImage())
                        return nullptr;
                    return std::make_unique<fw::BitmapGraphic>(std::move(bitmap));
                });
        b.SetBounds(Scaled(d.bounds.left), Scaled(d.bounds.top), Scaled(d.bounds.width),
                    Scaled(d.bounds.height));
        b.SetFocusedRectMargin(Scaled(2));
        b.SetKeyboardFocusCue(FocusCue());
        LoadWordBands(i, dpi);
    }
    if (fw::HighContrast())
        ContrastChanged(); // the info line's fonts were set as the layout has them
    // Stored-property order: bounds, then the picture read in place (no assignment), then
    // TransparentColor, whose assignment applies the skin once with the whole picture: the
    // window's shape and client size.
    const layout::SkinLayout& d = layout::kSkin;
    controls::TSkinForm& skin = *SkinFormMain_;
    skin.SetBounds(Scaled(d.bounds.left), Scaled(d.bounds.top), Scaled(d.bounds.width),
                   Scaled(d.bounds.height));
    if (skinPicture.HasImage())
        skin.Glyph() = std::move(skinPicture);
    skin.SetTransparentColor(d.transparentColor);
    return true;
}

void TFormMain::DpiChanged(int dpi, const RECT& suggested) {
    // The size is the skin's at the new scale; the place is where Windows suggests.
    if (LayOut(dpi))
        SetBounds(suggested.left, suggested.top, Width(), Height());
}

bool TFormMain::ScaledWindowSize(int dpi, SIZE& size) {
    // No frame: the window is the skin's size at that scale.
    size = {core::ScaleLength(layout::kClientWidth, dpi), core::ScaleLength(layout::kClientHeight, dpi)};
    return true;
}

void TFormMain::KeepWithinReach() {
    // The title strip is where a user takes hold of the borderless window; a piece
    // of it this large is enough to drag the launcher back.
    constexpr int kTitleStripHeight = 33;
    constexpr SIZE kGrip{32, 8};
    fw::KeepReachable(Handle(), Scaled(kTitleStripHeight), SIZE{Scaled(kGrip.cx), Scaled(kGrip.cy)});
}

controls::TSkinImageButton* TFormMain::Button(const std::wstring& name) const noexcept {
    for (controls::TSkinImageButton* b : buttons_)
        if (b->Name() == name)
            return b;
    return nullptr;
}

fw::PopupMenu* TFormMain::FindPopupMenu(std::wstring_view name) const noexcept {
    for (fw::PopupMenu* m : dropMenus_)
        if (m && m->Name() == name)
            return m;
    return nullptr;
}

const layout::ButtonLayout& TFormMain::Row(const fw::Control& button) const noexcept {
    size_t i = 0;
    while (i < buttons_.size() && buttons_[i] != &button)
        ++i;
    assert(i < buttons_.size() && "a launcher handler bound to a control that is not one of its buttons");
    return layout::kButtons[i];
}

const layout::MenuEntryLayout& TFormMain::Row(const fw::MenuItem& entry) const noexcept {
    size_t i = 0;
    while (i < menuEntries_.size() && menuEntries_[i] != &entry)
        ++i;
    assert(i < menuEntries_.size() && "a launcher handler bound to an entry that is not one of its menus'");
    return layout::kMenuEntries[i];
}

void TFormMain::SetInfoText(const std::wstring& text) {
    labelInfo1_->SetText(text);
    labelInfo2_->SetText(text);
}

void TFormMain::LaunchTool(const std::wstring& fileName) {
    // The file beside the running executable, and nothing when its own path is unknown.
    const std::wstring path = core::FileBesideModule(ModuleFileName(), fileName);
    if (!path.empty())
        UtilFuncs::OpenFileWithShell(path);
}

void TFormMain::StartTool(const layout::Action& action) {
    assert(action.kind == layout::ActionKind::Tool);
    LaunchTool(action.target);
}

void TFormMain::DropMenu(const fw::Control& button) {
    const auto& b = static_cast<const controls::TSkinCustomButton&>(button);
    fw::PopupMenu* menu = dropMenus_[static_cast<size_t>(&Row(button) - layout::kButtons)];
    assert(menu && "a button that drops no menu");
    // Kept on purpose: Space or Enter opens the menu with its first entry
    // selected too, as every menu opened from the keyboard does.
    // The window has no border, so this is the button's lower-left corner on screen.
    menu->Popup(Left() + button.Left(), Top() + button.Top() + button.Height(), Handle(),
                b.ClickedFromKeyboard());
}

void TFormMain::OpenAddress(const layout::Action& action) {
    assert(action.kind == layout::ActionKind::Address);
    UtilFuncs::OpenWithShell(action.target);
}

void TFormMain::ShowInfoText() {
    // The mouse has priority over the keyboard.
    const layout::ButtonLayout* shown = mouseRow_ ? mouseRow_ : keyboardRow_;
    SetInfoText(shown ? HoverText(*shown) : WelcomeText());
}

void TFormMain::LargeButtonEntered(fw::Control& button) {
    mouseRow_ = &Row(button);
    ShowInfoText();
}

void TFormMain::LargeButtonExited(fw::Control& button) {
    if (mouseRow_ == &Row(button))
        mouseRow_ = nullptr;
    ShowInfoText();
}

void TFormMain::FocusChanged(fw::Control* focused) {
    fw::Form::FocusChanged(focused);
    const layout::ButtonLayout* fromKeyboard = nullptr;
    if (focused && FocusFromKeyboard())
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i] == focused && layout::kButtons[i].hoverText)
                fromKeyboard = &layout::kButtons[i];
    if (fromKeyboard == keyboardRow_)
        return;
    keyboardRow_ = fromKeyboard;
    ShowInfoText();
}

void TFormMain::ButtonMinClick(fw::Control&) {
    fw::Application::Instance().Minimize();
}
void TFormMain::ButtonClose2Click(fw::Control&) {
    Close();
}
void TFormMain::ButtonDataCDDVDClick(fw::Control& sender) {
    StartTool(Row(sender).action);
}
void TFormMain::ButtonVCDDVDVideoClick(fw::Control& sender) {
    StartTool(Row(sender).action);
}
void TFormMain::ButtonAudioCDClick(fw::Control& sender) {
    DropMenu(sender);
}
void TFormMain::ButtonMoreToolsClick(fw::Control& sender) {
    DropMenu(sender);
}
void TFormMain::ButtonHelpClick(fw::Control& sender) {
    OpenAddress(Row(sender).action);
}
void TFormMain::ButtonAboutClick(fw::Control&) {
    // Destroyed whatever the result, also when showing it ends by an exception.
    auto dialog = std::make_unique<TFormAbout>(this);
    const int left = Left() + (Width() - dialog->Width()) / 2,
              top = Top() + (Height() - dialog->Height()) / 2;
    // Wholly on the launcher's monitor, so that its title bar can be reached and read.
    const RECT r = fw::InsideWorkArea({left, top, left + dialog->Width(), top + dialog->Height()}, Handle());
    dialog->SetBounds(r.left, r.top, dialog->Width(), dialog->Height());
    dialog->ShowModal();
}
void TFormMain::ButtonHomeClick(fw::Control& sender) {
    OpenAddress(Row(sender).action);
}
void TFormMain::ButtonDataCDDVDMouseEnter(fw::Control& sender) {
    LargeButtonEntered(sender);
}
void TFormMain::ButtonVCDDVDVideoMouseEnter(fw::Control& sender) {
    LargeButtonEntered(sender);
}
void TFormMain::ButtonAudioCDMouseEnter(fw::Control& sender) {
    LargeButtonEntered(sender);
}
void TFormMain::ButtonMoreToolsMouseEnter(fw::Control& sender) {
    LargeButtonEntered(sender);
}
void TFormMain::ButtonDataCDDVDMouseExit(fw::Control& sender) {
    LargeButtonExited(sender);
}
void TFormMain::ButtonVCDDVDVideoMouseExit(fw::Control& sender) {
    LargeButtonExited(sender);
}
void TFormMain::ButtonAudioCDMouseExit(fw::Control& sender) {
    LargeButtonExited(sender);
}
void TFormMain::ButtonMoreToolsMouseExit(fw::Control& sender) {
    LargeButtonExited(sender);
}
void TFormMain::Menu1Click(fw::MenuItem& sender) {
    StartTool(Row(sender).action);
}
void TFormMain::Menu2Click(fw::MenuItem& sender) {
    StartTool(Row(sender).action);
}
void TFormMain::Menu3Click(fw::MenuItem& sender) {
    StartTool(Row(sender).action);
}
void TFormMain::Menu4Click(fw::MenuItem& sender) {
    StartTool(Row(sender).action);
}
void TFormMain::Menu5Click(fw::MenuItem& sender) {
    StartTool(Row(sender).action);
}
void TFormMain::Menu6Click(fw::MenuItem& sender) {
    StartTool(Row(sender).action);
}
void TFormMain::Menu7Click(fw::MenuItem& sender) {
    StartTool(Row(sender).action);
}

} // namespace ui
