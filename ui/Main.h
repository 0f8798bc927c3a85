// Module Main: the launcher window TFormMain, its frame, controls, menus and
// handlers.
#pragma once

#include "LauncherLayout.h"
#include "controls/SkinButtons.h"
#include "controls/SkinForm.h"
#include "framework/Form.h"
#include "framework/Label.h"
#include "framework/Menu.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>

namespace ui {

// Module initialisation of Main: the application's hand-point cursor becomes
// the system hand, so every control that asks for it shows the system hand.
void InitializeMainModule();

class TFormMain : public fw::Form, public layout::Handlers {
public:
    TFormMain();

    controls::TSkinForm& SkinFormMain() const noexcept { return *SkinFormMain_; }
    fw::Label& LabelInfo1() const noexcept { return *labelInfo1_; }
    fw::Label& LabelInfo2() const noexcept { return *labelInfo2_; }
    // The picture buttons in the content table's order.
    using Buttons = std::array<controls::TSkinImageButton*, std::size(layout::kButtons)>;
    const Buttons& ImageButtons() const noexcept { return buttons_; }
    // The launcher's buttons and menus by name ("ButtonAudioCD", "PopupMenuAudioCD").
    controls::TSkinImageButton* Button(const std::wstring& name) const noexcept;
    fw::PopupMenu& PopupMenuAudioCD() noexcept { return *FindPopupMenu(L"PopupMenuAudioCD"); }
    fw::PopupMenu& PopupMenuMoreTools() noexcept { return *FindPopupMenu(L"PopupMenuMoreTools"); }

    // Handlers, by control and event; the content table binds them.
    void ButtonMinClick(fw::Control& sender) override;
    void ButtonClose2Click(fw::Control& sender) override;
    void ButtonDataCDDVDClick(fw::Control& sender) override;
    void ButtonVCDDVDVideoClick(fw::Control& sender) override;
    void ButtonAudioCDClick(fw::Control& sender) override;
    void ButtonMoreToolsClick(fw::Control& sender) override;
    void ButtonHelpClick(fw::Control& sender) override;
    void ButtonAboutClick(fw::Control& sender) override;
    void ButtonHomeClick(fw::Control& sender) override;
    void ButtonDataCDDVDMouseEnter(fw::Control& sender) override;
    void ButtonVCDDVDVideoMouseEnter(fw::Control& sender) override;
    void ButtonAudioCDMouseEnter(fw::Control& sender) override;
    void ButtonMoreToolsMouseEnter(fw::Control& sender) override;
    void ButtonDataCDDVDMouseExit(fw::Control& sender) override;
    void ButtonVCDDVDVideoMouseExit(fw::Control& sender) override;
    void ButtonAudioCDMouseExit(fw::Control& sender) override;
    void ButtonMoreToolsMouseExit(fw::Control& sender) override;
    void Menu1Click(fw::MenuItem& sender) override;
    void Menu2Click(fw::MenuItem& sender) override;
    void Menu3Click(fw::MenuItem& sender) override;
    void Menu4Click(fw::MenuItem& sender) override;
    void Menu5Click(fw::MenuItem& sender) override;
    void Menu6Click(fw::MenuItem& sender) override;
    void Menu7Click(fw::MenuItem& sender) override;

    // The word that the named button's pictures carry, in the user's language: lettered over
    // the pictures' caption band at every scale and in every state. Empty shows the pictures'
    // own English word. language decides the Han characters that several languages share (0:
    // the thread's). False for a button without a word (the title buttons) or a name that is
    // none of the buttons.
    bool SetButtonWord(const std::wstring& buttonName, const std::wstring& word, LANGID language = 0);

    void SetInfoText(const std::wstring& text);
    // Starts the tool of that file name from the launcher's own directory.
    void LaunchTool(const std::wstring& fileName);

    // The info line follows the keyboard focus onto a large button too.
    void FocusChanged(fw::Control* focused) override;
    // Back onto the nearest work area when too little of the title strip shows to drag it.
    void KeepWithinReach() override;

protected:
    // A monitor of another scale: artwork, shape, controls and fonts follow it.
    void DpiChanged(int dpi, const RECT& suggested) override;
    bool ScaledWindowSize(int dpi, SIZE& size) override;
    // Under a contrast theme the info line is one line in the window's text colour,
    // without its shadow; otherwise as the layout has it.
    void ContrastChanged() override;

private:
    void BuildFrame();
    void BuildControls();
    void BuildMenus();
    // Gives every button its face for a contrast theme, and the info line its look now.
    void SetUpContrast();
    // The caption bands at dpi of the button in row i, if it has a word to letter.
    void LoadWordBands(size_t i, int dpi);
    // Gives the button in row i, which has a caption band, its word, lettering and bands.
    void LetterWord(size_t i, const std::wstring& word, LANGID language);
    // Every button its word in the texts' language; nothing in English.
    void LetterUserLanguageWords();
    // A length of the layout at the scale the window is laid out for.
    int Scaled(int length) const noexcept;
    // The keyboard's focus cue of the buttons at that scale.
    controls::TSkinFocusCue FocusCue() const noexcept;
    // Places everything for dpi: the pictures, fonts, bounds and the window's shape, then
    // lets the window paint once. False, with nothing changed, when the window has been
    // laid out before and there is no artwork for dpi.
    bool LayOut(int dpi);
    // The row of one of the launcher's buttons or menu entries.
    const layout::ButtonLayout& Row(const fw::Control& button) const noexcept;
    const layout::MenuEntryLayout& Row(const fw::MenuItem& entry) const noexcept;
    fw::PopupMenu* FindPopupMenu(std::wstring_view name) const noexcept;
    // What a row's action says: start its tool, drop its menu under the button, open its address.
    void StartTool(const layout::Action& action);
    void DropMenu(const fw::Control& button);
    void OpenAddress(const layout::Action& action);
    // The hover text of the large button under the mouse, else of the large
    // button that the keyboard focused, else the welcome text.
    void ShowInfoText();
    void LargeButtonEntered(fw::Control& button);
    void LargeButtonExited(fw::Control& button);

    controls::TSkinForm* SkinFormMain_ = nullptr;
    fw::Label* labelInfo2_ = nullptr;
    fw::Label* labelInfo1_ = nullptr;
    Buttons buttons_{};
    std::array<fw::PopupMenu*, std::size(layout::kButtons)> dropMenus_{}; // by button; null: drops none
    std::array<fw::MenuItem*, std::size(layout::kMenuEntries)> menuEntries_{};
    const layout::ButtonLayout* mouseRow_ = nullptr;    // the large button under the mouse
    const layout::ButtonLayout* keyboardRow_ = nullptr; // the large button focused from the keyboard
};

} // namespace ui
