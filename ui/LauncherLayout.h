// The launcher window's content: where every control sits, which pictures it shows, what the
// info line says, and what each button and menu entry does. One row per button and per menu
// entry holds all of it, and the launcher binds its events from the rows. Plain data without
// <windows.h>, so that the launcher itself, the artwork generator, the artwork checks and the
// benchmarks read one copy; the end-to-end tests read it through launcher-layout.json, which
// tools/layoutjson writes from this header.
// Lengths are pixels at 96 dpi; colours are 0xBBGGRR.
#pragma once

#include "Addresses.h"
#include "resources/TextIds.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace fw {
class Control;
class MenuItem;
} // namespace fw

namespace ui::layout {

struct Bounds {
    int left, top, width, height;
};

struct Point {
    int x, y;
};

inline constexpr char kWindowText[] = "Orvalis"; // not drawn: the frame has no title bar
inline constexpr int kClientWidth = 444;
inline constexpr int kClientHeight = 217;

// The skin control: the window's first child, below every other control.
struct SkinLayout {
    const char* name;
    Bounds bounds;
    const char* resource; // bitmap resource
    const char* file;     // below resources/
    std::uint32_t transparentColor;
};
inline constexpr SkinLayout kSkin{"SkinFormMain", {0, 0, 444, 217}, "SKIN", "skin.bmp", 0xFF00FF};

// The info line: a shadow pair of labels that always hold the same text; the width follows it.
struct LabelLayout {
    const char* name;
    int left, top;
    std::uint32_t color;
};
inline constexpr LabelLayout kInfoLabels[] = {
    {"LabelInfo2", 17, 161, 0xFFFFFF}, // the shadow, drawn first
    {"LabelInfo1", 16, 160, 0x2C2C2D},
};
inline constexpr int kInfoLabelHeight = 13;
inline constexpr char kWelcome[] = "Welcome to Orvalis!";

// Picture states, in the order an image button holds them.
enum class PictureState { Normal, Hover, Pressed };
inline constexpr PictureState kPictureStates[] = {PictureState::Normal, PictureState::Hover,
                                                  PictureState::Pressed};

constexpr const char* ResourceSuffix(PictureState s) {
    return s == PictureState::Normal ? "NORMAL" : s == PictureState::Hover ? "HOVER" : "PRESSED";
}
constexpr const char* FileSuffix(PictureState s) {
    return s == PictureState::Normal ? "normal" : s == PictureState::Hover ? "hover" : "pressed";
}

// The launcher window's event handlers, by control and event. TFormMain implements them; the
// rows below name them. They are pure virtual so that this header stays plain data for the
// programs that only read the layout: a pointer to a virtual handler needs no code to exist.
class Handlers {
public:
    virtual void ButtonMinClick(fw::Control& sender) = 0;
    virtual void ButtonClose2Click(fw::Control& sender) = 0;
    virtual void ButtonDataCDDVDClick(fw::Control& sender) = 0;
    virtual void ButtonVCDDVDVideoClick(fw::Control& sender) = 0;
    virtual void ButtonAudioCDClick(fw::Control& sender) = 0;
    virtual void ButtonMoreToolsClick(fw::Control& sender) = 0;
    virtual void ButtonHelpClick(fw::Control& sender) = 0;
    virtual void ButtonAboutClick(fw::Control& sender) = 0;
    virtual void ButtonHomeClick(fw::Control& sender) = 0;
    virtual void ButtonDataCDDVDMouseEnter(fw::Control& sender) = 0;
    virtual void ButtonVCDDVDVideoMouseEnter(fw::Control& sender) = 0;
    virtual void ButtonAudioCDMouseEnter(fw::Control& sender) = 0;
    virtual void ButtonMoreToolsMouseEnter(fw::Control& sender) = 0;
    virtual void ButtonDataCDDVDMouseExit(fw::Control& sender) = 0;
    virtual void ButtonVCDDVDVideoMouseExit(fw::Control& sender) = 0;
    virtual void ButtonAudioCDMouseExit(fw::Control& sender) = 0;
    virtual void ButtonMoreToolsMouseExit(fw::Control& sender) = 0;
    virtual void Menu1Click(fw::MenuItem& sender) = 0;
    virtual void Menu2Click(fw::MenuItem& sender) = 0;
    virtual void Menu3Click(fw::MenuItem& sender) = 0;
    virtual void Menu4Click(fw::MenuItem& sender) = 0;
    virtual void Menu5Click(fw::MenuItem& sender) = 0;
    virtual void Menu6Click(fw::MenuItem& sender) = 0;
    virtual void Menu7Click(fw::MenuItem& sender) = 0;

protected:
    ~Handlers() = default;
};
using Handler = void (Handlers::*)(fw::Control&);
using MenuHandler = void (Handlers::*)(fw::MenuItem&);

// What a click or a menu choice does, and on what.
enum class ActionKind { None, Minimize, Close, Tool, Menu, Address, Window };
struct Action {
    ActionKind kind = ActionKind::None;
    // The tool's file (beside the launcher), the menu's name, the address, the window's name.
    const wchar_t* target = nullptr;
};
constexpr Action Minimize() {
    return {ActionKind::Minimize};
}
constexpr Action Close() {
    return {ActionKind::Close};
}
constexpr Action StartTool(const wchar_t* file) {
    return {ActionKind::Tool, file};
}
constexpr Action DropMenu(const wchar_t* menu) {
    return {ActionKind::Menu, menu};
}
constexpr Action OpenAddress(const wchar_t* address) {
    return {ActionKind::Address, address};
}
constexpr Action OpenWindow(const wchar_t* window) {
    return {ActionKind::Window, window};
}

// Title buttons bring their own background and have no pressed picture (held down they show
// the normal one); the large and bottom buttons stand on the skin.
enum class ButtonKind { Title, Large, Bottom };

struct ButtonLayout {
    const char* name; // also the stem of its picture files: buttons/<name>.<state>.bmp
    Bounds bounds;
    int tabOrder;
    ButtonKind kind;
    const char* resource;       // the stem of its picture resources: <resource>_<STATE>
    const char* accessibleName; // what the button says to assistive technology
    const char* hoverText;      // the info line's text while the mouse is on it; null: no change
    Action action;              // what a click does
    Handler onClick;
    Handler onMouseEnter = nullptr;
    Handler onMouseExit = nullptr;

    constexpr bool HasPicture(PictureState s) const {
        return s != PictureState::Pressed || kind != ButtonKind::Title;
    }
    std::string PictureResource(PictureState s) const {
        return std::string(resource) + "_" + ResourceSuffix(s);
    }
    std::string PictureFile(PictureState s) const {
        return std::string("buttons/") + name + "." + FileSuffix(s) + ".bmp";
    }
};

// In creation order; where two overlap, the later lies on top.
// clang-format off
inline constexpr ButtonLayout kButtons[] = {
    {"ButtonMin", {372, 7, 29, 19}, 0, ButtonKind::Title, "BUTTONMIN", "Minimize", nullptr,
     Minimize(), &Handlers::ButtonMinClick},
    {"ButtonClose2", {399, 7, 30, 19}, 1, ButtonKind::Title, "BUTTONCLOSE2", "Close", nullptr,
     Close(), &Handlers::ButtonClose2Click},
    {"ButtonDataCDDVD", {20, 40, 99, 108}, 2, ButtonKind::Large, "BUTTONDATACDDVD", "Data CD/DVD",
     "Create a data CD/DVD/Blu-ray Disc which can be used to save all types of files/folders",
     StartTool(L"Tarvek.exe"), &Handlers::ButtonDataCDDVDClick, &Handlers::ButtonDataCDDVDMouseEnter, &Handlers::ButtonDataCDDVDMouseExit},
    {"ButtonVCDDVDVideo", {121, 40, 99, 108}, 3, ButtonKind::Large, "BUTTONVCDDVDVIDEO", "VCD/DVD-Video",
     "Create a high quality VCD/SVCD/DVD-Video from your video/DVD-Video file structures",
     StartTool(L"Mirolan.exe"), &Handlers::ButtonVCDDVDVideoClick, &Handlers::ButtonVCDDVDVideoMouseEnter, &Handlers::ButtonVCDDVDVideoMouseExit},
    {"ButtonAudioCD", {225, 40, 99, 108}, 4, ButtonKind::Large, "BUTTONAUDIOCD", "Audio CD",
     "Create a standard Audio CD which will play on all audio CD players.",
     DropMenu(L"PopupMenuAudioCD"), &Handlers::ButtonAudioCDClick, &Handlers::ButtonAudioCDMouseEnter, &Handlers::ButtonAudioCDMouseExit},
    {"ButtonMoreTools", {323, 40, 99, 108}, 5, ButtonKind::Large, "BUTTONMORETOOLS", "More Tools",
     "Disc Eraser, Device Info, ISO Builder, ISO Burner, ISO Grabber...",
     DropMenu(L"PopupMenuMoreTools"), &Handlers::ButtonMoreToolsClick, &Handlers::ButtonMoreToolsMouseEnter, &Handlers::ButtonMoreToolsMouseExit},
    {"ButtonHelp", {54, 182, 82, 33}, 6, ButtonKind::Bottom, "BUTTONHELP", "Help", nullptr,
     OpenAddress(WebSiteAddress), &Handlers::ButtonHelpClick},
    {"ButtonAbout", {136, 182, 79, 33}, 7, ButtonKind::Bottom, "BUTTONABOUT", "About", nullptr,
     OpenWindow(L"FormAbout"), &Handlers::ButtonAboutClick},
    {"ButtonHome", {215, 182, 78, 33}, 8, ButtonKind::Bottom, "BUTTONHOME", "Home", nullptr,
     OpenAddress(WebSiteAddress), &Handlers::ButtonHomeClick},
};
// clang-format on

// The button of that name; a name not in the table does not compile.
consteval const ButtonLayout& Button(std::string_view name) {
    for (const ButtonLayout& b : kButtons) {
        if (name == b.name) {
            return b;
        }
    }
    throw "no launcher button of that name";
}

// The drop-down menus' entries, menu by menu in the order their buttons come, each menu's
// entries top to bottom. Plain text entries; a caption of "-" is a separator line. Accelerators
// are given when a menu opens.
struct MenuEntryLayout {
    const wchar_t* menu; // the name of the menu it lies in, as its button's action names it
    const wchar_t* name;
    const wchar_t* caption;
    Action action;
    MenuHandler onClick;
};
// clang-format off
inline constexpr MenuEntryLayout kMenuEntries[] = {
    {L"PopupMenuAudioCD",   L"Menu1", L"Audio CD Burner",  StartTool(L"Questo.exe"),  &Handlers::Menu1Click},
    {L"PopupMenuAudioCD",   L"Menu2", L"Audio CD Grabber", StartTool(L"Pelvane.exe"), &Handlers::Menu2Click},
    {L"PopupMenuMoreTools", L"Menu3", L"ISO Burner",       StartTool(L"Dravin.exe"),  &Handlers::Menu3Click},
    {L"PopupMenuMoreTools", L"Menu4", L"ISO Grabber",      StartTool(L"Kolmet.exe"),  &Handlers::Menu4Click},
    {L"PopupMenuMoreTools", L"Menu5", L"ISO Builder",      StartTool(L"Sarneth.exe"), &Handlers::Menu5Click},
    {L"PopupMenuMoreTools", L"N1",    L"-",                {},                        nullptr},
    {L"PopupMenuMoreTools", L"Menu6", L"Disc Eraser",      StartTool(L"Ulbrin.exe"),  &Handlers::Menu6Click},
    {L"PopupMenuMoreTools", L"Menu7", L"Device Info",      StartTool(L"Fostrel.exe"), &Handlers::Menu7Click},
};
// clang-format on

// Every menu that a button drops has entries, and every entry lies in a menu that a button drops.
constexpr bool MenusFollowTheirButtons() {
    for (const ButtonLayout& b : kButtons) {
        if (b.action.kind != ActionKind::Menu) {
            continue;
        }
        bool any = false;
        for (const MenuEntryLayout& e : kMenuEntries) {
            any = any || std::wstring_view(e.menu) == b.action.target;
        }
        if (!any) {
            return false;
        }
    }
    for (const MenuEntryLayout& e : kMenuEntries) {
        bool dropped = false;
        for (const ButtonLayout& b : kButtons) {
            dropped = dropped ||
                      (b.action.kind == ActionKind::Menu && std::wstring_view(e.menu) == b.action.target);
        }
        if (!dropped) {
            return false;
        }
    }
    return true;
}
static_assert(MenusFollowTheirButtons(), "a menu without entries, or entries in a menu that no button drops");

// The texts the user reads come from the string tables of resources/lang/, one per language
// (ui/Texts.h loads them): these tables name each row's texts there. The English texts of the
// rows above are the English table's, as a test checks; the layout's readers take them from here.
struct ButtonTextLayout {
    const char* button;
    int word;  // its picture's word, or what the title buttons are read as
    int hover; // its info line text; 0: none
};
// clang-format off
inline constexpr ButtonTextLayout kButtonTexts[] = {
    {"ButtonMin",         IDS_WORD_MIN,         0},
    {"ButtonClose2",      IDS_WORD_CLOSE,       0},
    {"ButtonDataCDDVD",   IDS_WORD_DATACDDVD,   IDS_HOVER_DATACDDVD},
    {"ButtonVCDDVDVideo", IDS_WORD_VCDDVDVIDEO, IDS_HOVER_VCDDVDVIDEO},
    {"ButtonAudioCD",     IDS_WORD_AUDIOCD,     IDS_HOVER_AUDIOCD},
    {"ButtonMoreTools",   IDS_WORD_MORETOOLS,   IDS_HOVER_MORETOOLS},
    {"ButtonHelp",        IDS_WORD_HELP,        0},
    {"ButtonAbout",       IDS_WORD_ABOUT,       0},
    {"ButtonHome",        IDS_WORD_HOME,        0},
};
// clang-format on
inline constexpr int kWelcomeText = IDS_WELCOME;
// Per menu entry, in the entries' order; 0 for the separator.
inline constexpr int kMenuEntryTexts[] = {IDS_MENU1, IDS_MENU2, IDS_MENU3, IDS_MENU4,
                                          IDS_MENU5, 0,         IDS_MENU6, IDS_MENU7};

constexpr bool TextsFollowTheRows() {
    if (std::size(kButtonTexts) != std::size(kButtons) ||
        std::size(kMenuEntryTexts) != std::size(kMenuEntries)) {
        return false;
    }
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        if (std::string_view(kButtonTexts[i].button) != kButtons[i].name ||
            (kButtonTexts[i].hover != 0) != (kButtons[i].hoverText != nullptr)) {
            return false;
        }
    }
    for (size_t i = 0; i < std::size(kMenuEntries); ++i) {
        if ((kMenuEntryTexts[i] == 0) != (std::wstring_view(kMenuEntries[i].caption) == L"-")) {
            return false;
        }
    }
    return true;
}
static_assert(TextsFollowTheRows(), "a button or menu entry without its texts, or texts in another order");

// The keyboard's focus cue on every picture button: a two-pixel ring of the product's red with a
// white line inside it and rounded corners, inset by the buttons' focus margin (2), so that it
// stays within the button's own bounds and clear of the neighbour that covers its edge.
struct FocusCueLayout {
    std::uint32_t outer, inner;
    int outerWidth;
    int radius;
};
inline constexpr FocusCueLayout kFocusCue{0x1A03DF, 0xFFFFFF, 2, 4};

// The large buttons' pressed picture is the hover picture moved left and down, except its
// last rows, which stay in place.
inline constexpr int kPressedFixedRows = 9;

// A drop-down menu opens with its top-left corner at its button's lower-left corner (the
// window has no border, so client and window coordinates agree).
constexpr Point DropPoint(const ButtonLayout& button) {
    return {button.bounds.left, button.bounds.top + button.bounds.height};
}

} // namespace ui::layout
