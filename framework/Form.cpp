#include "Form.h"

#include "AppHost.h"
#include "Contrast.h"
#include "Dpi.h"

#include "core/FocusRows.h"

#include <stdexcept>
#include <vector>

namespace fw {

namespace {
// Sent by Windows 10 from version 1703 on; the headers give it only to builds for that version.
constexpr UINT kGetDpiScaledSize = 0x02E4; // WM_GETDPISCALEDSIZE
// The form's own: its icons are due (sent at the first idle step after it was shown).
constexpr UINT kIconsDue = WM_APP + 0x100;
} // namespace

Form::Form(Control* owner) : WinControl(owner), dpi_(SystemDpi()) {
    SetVisibleFlag(false);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

Form::~Form() {
    // Destroy the children while this is still a Form, so that they can tell it.
    focused_ = nullptr;
    DestroyChildren();
    focused_ = nullptr;
    Host().ControlDestroying(this);
}

void Form::ChildDestroying(Control& child) noexcept {
    if (focused_ == &child)
        focused_ = nullptr;
    Host().ControlDestroying(&child);
}

void Form::ControlFocused(WinControl& control) {
    SetFocusedControl(&control);
}

bool Form::DeferFocus(WinControl& control) {
    if (active_)
        return false;
    SetFocusedControl(&control);
    return true;
}

void Form::LeftPressStarting() {
    SendCancelMode();
    WinControl::LeftPressStarting();
}

Form::LayoutScope::~LayoutScope() {
    if (--form_.layoutDepth_ == 0)
        if (HWND wnd = form_.HandleIfAllocated()) {
            // A form not shown yet whose controls it can draw itself makes their windows
            // after its first frame (SetVisible).
            if (::IsWindowVisible(wnd) || !form_.CanDrawUnmadeChildren()) {
                try {
                    form_.CreateHeldBackHandles();
                } catch (...) {
                    Host().HandleException();
                }
            }
            ::RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        }
}

PopupMenu& Form::CreatePopupMenu(std::wstring name) {
    // Command ids of menus stay below the system's own (0xF000 and up).
    constexpr UINT kFirstMenuCommand = 0x7000;
    const UINT first = kFirstMenuCommand + static_cast<UINT>(menus_.size()) * PopupMenu::kCommandRange;
    if (first + PopupMenu::kCommandRange > 0xF000)
        throw std::length_error("Too many menus on one form");
    menus_.push_back(std::make_unique<PopupMenu>(std::move(name), first));
    return *menus_.back();
}

DWORD Form::StyleBits() const noexcept {
    DWORD style = WS_CLIPCHILDREN;
    switch (borderStyle_) {
    case BorderStyle::None:
        return style | WS_POPUP;
    case BorderStyle::Single:
        style |= WS_CAPTION;
        break;
    case BorderStyle::Sizeable:
        style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case BorderStyle::Dialog:
        style |= WS_CAPTION | DS_MODALFRAME;
        break;
    }
    if (borderIcons_.systemMenu)
        style |= WS_SYSMENU;
    if (borderStyle_ != BorderStyle::Dialog) {
        if (borderIcons_.minimize)
            style |= WS_MINIMIZEBOX;
        if (borderIcons_.maximize)
            style |= WS_MAXIMIZEBOX;
    }
    return style;
}

DWORD Form::ExStyleBits() const noexcept {
    return borderStyle_ == BorderStyle::Dialog ? WS_EX_DLGMODALFRAME : 0;
}

void Form::CreateParamsFor(CreateParams& p) {
    WinControl::CreateParamsFor(p);
    p.className = L"OrvalisForm";
    p.classStyle = CS_DBLCLKS;
    p.style = StyleBits();
    if (Visible())
        p.style |= WS_VISIBLE;
    p.exStyle = ExStyleBits();
    auto* ownerForm = dynamic_cast<Form*>(Owner());
    p.parent = ownerForm ? ownerForm->Handle() : Host().Handle();
}

SIZE Form::FrameSize() const noexcept {
    if (HWND h = HandleIfAllocated()) {
        RECT w, c;
        ::GetWindowRect(h, &w);
        ::GetClientRect(h, &c);
        return {(w.right - w.left) - c.right, (w.bottom - w.top) - c.bottom};
    }
    RECT r{0, 0, 0, 0};
    AdjustWindowRectForDpi(r, StyleBits(), ExStyleBits(), dpi_);
    return {r.right - r.left, r.bottom - r.top};
}

int Form::ClientWidth() const noexcept {
    return Width() - FrameSize().cx;
}
int Form::ClientHeight() const noexcept {
    return Height() - FrameSize().cy;
}
void Form::SetClientWidth(int w) {
    SetBounds(Left(), Top(), w + FrameSize().cx, Height());
}
void Form::SetClientHeight(int h) {
    SetBounds(Left(), Top(), Width(), h + FrameSize().cy);
}
RECT Form::ClientRect() const noexcept {
    return {0, 0, ClientWidth(), ClientHeight()};
}

void Form::ApplyStyle() {
    HWND h = HandleIfAllocated();
    if (!h)
        return;
    const DWORD keep = static_cast<DWORD>(::GetWindowLongW(h, GWL_STYLE)) & (WS_VISIBLE | WS_DISABLED);
    ::SetWindowLongW(h, GWL_STYLE, static_cast<LONG>(StyleBits() | keep));
    ::SetWindowLongW(h, GWL_EXSTYLE, static_cast<LONG>(ExStyleBits()));
    ::SetWindowPos(h, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetBorderStyle(BorderStyle s) {
    borderStyle_ = s;
    ApplyStyle();
}

void Form::SetBorderIcons(const BorderIcons& icons) {
    borderIcons_ = icons;
    ApplyStyle();
}

void Form::SetIcon(std::wstring resource) {
    iconResource_ = std::move(resource);
    iconsPending_ = true;
    // A window not on screen reads them once it has painted its first frame:
    // only the task switcher shows them, and reading them and handing them to
    // the window manager is slow on some systems.
    if (HWND h = HandleIfAllocated(); h && ::IsWindowVisible(h))
        GiveIcons(h);
}

HICON ProgramIcon(const wchar_t* name, IconSize size) noexcept {
    const bool small = size == IconSize::Small;
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), name, IMAGE_ICON,
                                           ::GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON),
                                           ::GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON), LR_SHARED));
}

void Form::GiveIcons(HWND h) noexcept {
    iconsPending_ = false;
    const wchar_t* name = iconResource_.c_str();
    ::SendMessageW(h, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ProgramIcon(name, IconSize::Large)));
    ::SendMessageW(h, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ProgramIcon(name, IconSize::Small)));
}

void Form::CreateWnd() {
    // The size was reckoned with the frame of the form's scale; a window that came up
    // with another frame (on a monitor of another scale) keeps the client size asked for.
    RECT predicted{0, 0, 0, 0};
    AdjustWindowRectForDpi(predicted, StyleBits(), ExStyleBits(), dpi_);
    const SIZE frame = FrameSize();
    const int dx = frame.cx - (predicted.right - predicted.left),
              dy = frame.cy - (predicted.bottom - predicted.top);
    if (dx != 0 || dy != 0)
        SetBounds(Left(), Top(), Width() + dx, Height() + dy);
}

void Form::SetVisible(bool v) {
    if (v) {
        HWND h = Handle();
        if (!uiStateInitialized_) {
            // Once, with all the controls there: the system sets the state by
            // the last input, as it does for a dialog.
            uiStateInitialized_ = true;
            ::SendMessageW(h, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEFOCUS), 0);
        }
        SetVisibleFlag(true);
        // A control that changes while the form comes up (the first button taking the
        // focus as the form activates) does not paint alone before the face: showing a
        // hidden window leaves all of it to paint.
        showing_ = !::IsWindowVisible(h);
        // The first frame needs the controls' faces, not their windows: the form draws
        // them, and their windows are made once the frame is on the screen.
        const bool facesFirst = showing_ && CanDrawUnmadeChildren();
        SetDrawsUnmadeChildren(facesFirst);
        ::ShowWindow(h, SW_SHOW);
        showing_ = false;
        if (!facesFirst)
            CreateHeldBackHandles();
        // The face first: otherwise the children may paint over a still black window.
        ::UpdateWindow(h);
        SetDrawsUnmadeChildren(false);
        if (facesFirst)
            MakeWindowsUnderFaces();
        if (iconsPending_)
            Host().SendWhenIdle(h, kIconsDue);
    } else {
        SetVisibleFlag(false);
        if (HWND h = HandleIfAllocated())
            ::ShowWindow(h, SW_HIDE);
    }
}

void Form::MakeWindowsUnderFaces() {
    HWND h = Handle();
    std::vector<WinControl*> drawn;
    if (!::GetUpdateRect(h, nullptr, FALSE)) // the paint took place
        for (const auto& c : Controls())
            if (WinControl* w = c->AsWinControl(); w && !w->HandleAllocated())
                drawn.push_back(w);
    CreateHeldBackHandles();
    // Their faces are on the screen already, drawn by the form's paint.
    for (WinControl* w : drawn)
        ::ValidateRect(w->HandleIfAllocated(), nullptr);
    // The focus waited on the form for its control's window.
    if (active_ && ::GetFocus() == h)
        ActivateFocus();
}

void Form::Show() {
    SetVisible(true);
    ::SetForegroundWindow(Handle());
}

void Form::Hide() {
    SetVisible(false);
}

void Form::Close() {
    if (modal_)
        modalResult_ = mrCancel;
    else if (Host().MainForm() == this)
        Host().Terminate();
    else
        Hide();
}

namespace {

struct DisabledWindows {
    HWND except;
    std::vector<HWND> list;
};

BOOL CALLBACK DisableOne(HWND h, LPARAM lp) {
    auto* d = reinterpret_cast<DisabledWindows*>(lp);
    if (h != d->except && ::IsWindowVisible(h) && ::IsWindowEnabled(h)) {
        ::EnableWindow(h, FALSE);
        d->list.push_back(h);
    }
    return TRUE;
}

} // namespace

int Form::ShowModal() {
    if (Visible() || modal_)
        throw std::runtime_error("Cannot make a visible window modal");
    if (::GetCapture())
        ::SendMessageW(::GetCapture(), WM_CANCELMODE, 0, 0);
    ::ReleaseCapture();
    AppHost& app = Host();
    HWND self = Handle();
    DisabledWindows disabled{self, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), &DisableOne, reinterpret_cast<LPARAM>(&disabled));
    modal_ = true;
    modalResult_ = mrNone;
    // Whatever ends the loop, the other windows are enabled again before the
    // form hides, so that activation returns to the owner.
    struct Restore {
        Form& form;
        DisabledWindows& disabled;
        ~Restore() {
            for (HWND h : disabled.list)
                if (::IsWindow(h))
                    ::EnableWindow(h, TRUE);
            form.Hide();
            form.modal_ = false;
        }
    } restore{*this, disabled};
    Show();
    while (modalResult_ == mrNone) {
        app.HandleMessage();
        if (app.Terminated())
            modalResult_ = mrCancel;
    }
    return modalResult_;
}

void Form::SetFocusedControl(WinControl* c) {
    if (c == this)
        c = nullptr;
    if (focused_ == c)
        return;
    focused_ = c;
    focusFromKeyboard_ = navigating_;
    FocusChanged(c);
}

bool Form::FocusCuesShown() const noexcept {
    if (!(uiState_ & UISF_HIDEFOCUS))
        return true;
    // Kept on purpose: with the system set to always show keyboard cues, the
    // focused control shows its cue from the start, as the system's own do.
    BOOL always = FALSE;
    return ::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &always, 0) && always;
}

void Form::ShowFocusCues() {
    if (HWND h = HandleIfAllocated())
        ::SendMessageW(h, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

LRESULT Form::ChangeUIState(WORD action, WORD flags) {
    flags &= UISF_HIDEFOCUS | UISF_HIDEACCEL | UISF_ACTIVE;
    if (action == UIS_INITIALIZE)
        action = Host().LastInputFromKeyboard() ? UIS_CLEAR : UIS_SET;
    if (action != UIS_SET && action != UIS_CLEAR)
        return 0;
    const WORD next = static_cast<WORD>(action == UIS_SET ? uiState_ | flags : uiState_ & ~flags);
    // Only what changes goes down to the windows, as the system does it.
    if (const WORD changed = static_cast<WORD>(next ^ uiState_))
        ::SendMessageW(HandleIfAllocated(), WM_UPDATEUISTATE, MAKEWPARAM(action, changed), 0);
    return 0;
}

LRESULT Form::UpdateUIState(WPARAM wp, LPARAM lp) {
    const WORD action = LOWORD(wp);
    const WORD flags = HIWORD(wp) & (UISF_HIDEFOCUS | UISF_HIDEACCEL | UISF_ACTIVE);
    const bool before = FocusCuesShown();
    if (action == UIS_SET)
        uiState_ = static_cast<WORD>(uiState_ | flags);
    else if (action == UIS_CLEAR)
        uiState_ = static_cast<WORD>(uiState_ & ~flags);
    // The system's own handling passes the state on to the system controls.
    const LRESULT r = WinControl::WndProc(WM_UPDATEUISTATE, wp, lp);
    if (FocusCuesShown() != before)
        UIStateChanged();
    return r;
}

void Form::MoveFocusByArrow(WORD key) {
    WinControl* parent = focused_->Parent();
    if (!parent)
        return;
    if (arrowKeys_ == ArrowKeys::TabOrder) {
        parent->SelectNext(focused_, key == VK_RIGHT || key == VK_DOWN, false);
        return;
    }
    std::vector<WinControl*> candidates;
    std::vector<core::Box> boxes;
    int from = -1;
    for (const auto& c : parent->Controls()) {
        WinControl* w = c->AsWinControl();
        if (!w || (w != focused_ && !w->CanFocus()))
            continue;
        if (w == focused_)
            from = static_cast<int>(candidates.size());
        candidates.push_back(w);
        const RECT b = w->BoundsRect();
        boxes.push_back({b.left, b.top, b.right, b.bottom});
    }
    const core::Arrow arrow = key == VK_LEFT    ? core::Arrow::Left
                              : key == VK_RIGHT ? core::Arrow::Right
                              : key == VK_UP    ? core::Arrow::Up
                                                : core::Arrow::Down;
    const int to = core::RowNeighbour(boxes, from, arrow);
    if (to >= 0 && candidates[static_cast<size_t>(to)] != focused_)
        candidates[static_cast<size_t>(to)]->SetFocus();
}

void Form::SelectFirst() {
    if (WinControl* c = FindNextControl(nullptr, true, true, false))
        c->SetFocus();
}

void Form::SendCancelMode() {
    if (active_ && focused_)
        focused_->CancelMode();
}

void Form::ActivateFocus() {
    // The form gives the focus back to its focused control, or to the first
    // control in tab order when none has had it yet.
    if (focused_ && focused_->CanFocus() && focused_->HandleAllocated()) {
        ::SetFocus(focused_->HandleIfAllocated());
        return;
    }
    // A control whose window comes after the first frame takes the focus then.
    if (DrawsUnmadeChildren()) {
        ::SetFocus(HandleIfAllocated());
        return;
    }
    focused_ = nullptr;
    if (WinControl* c = FindNextControl(nullptr, true, true, false)) {
        ::SetFocus(c->Handle());
        return;
    }
    ::SetFocus(HandleIfAllocated());
}

bool Form::DialogKey(WORD key, ShiftState shift) {
    if (!(shift & ssAlt)) {
        // The focus that these keys move counts as reached from the keyboard.
        struct Navigating {
            bool& flag;
            explicit Navigating(bool& f) : flag(f) { flag = true; }
            ~Navigating() { flag = false; }
        };
        if (key == VK_TAB && !(shift & ssCtrl)) {
            Navigating n(navigating_);
            SelectNext(focused_, !(shift & ssShift), true);
            return true;
        }
        if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
            if (!focused_)
                return false;
            Navigating n(navigating_);
            MoveFocusByArrow(key);
            return true;
        }
    }
    return WinControl::DialogKey(key, shift);
}

void Form::DpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    SetBounds(suggested.left, suggested.top, suggested.right - suggested.left,
              suggested.bottom - suggested.top);
}

bool Form::ScaledWindowSize(int, SIZE&) {
    return false;
}

void Form::ContrastSettingChanged(UINT msg) {
    RefreshHighContrast();
    ContrastChanged();
    HWND h = HandleIfAllocated();
    if (!h)
        return;
    // Only top-level windows hear of new colours; the common controls inside learn of
    // them from their window.
    if (msg == WM_SYSCOLORCHANGE)
        ::EnumChildWindows(
            h,
            [](HWND child, LPARAM) -> BOOL {
                ::SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
                return TRUE;
            },
            0);
    ::RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT Form::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (IsContrastChangeMessage(msg, wp))
        ContrastSettingChanged(msg); // and on to the usual handling
    switch (msg) {
    case WM_CLOSE:
        Close();
        return 0;
    case kIconsDue:
        if (iconsPending_)
            GiveIcons(Handle());
        return 0;
    case WM_CHANGEUISTATE:
        return ChangeUIState(LOWORD(wp), HIWORD(wp));
    case WM_UPDATEUISTATE:
        return UpdateUIState(wp, lp);
    case WM_QUERYUISTATE:
        return uiState_;
    case WM_SETTINGCHANGE:
        if (wp == SPI_SETKEYBOARDCUES)
            UIStateChanged();
        else if (wp == SPI_SETWORKAREA)
            KeepWithinReach();
        break;
    case WM_ENDSESSION:
        if (wp)
            Host().EndSession();
        return 0;
    case WM_DISPLAYCHANGE:
        KeepWithinReach();
        break;
    case WM_ACTIVATE:
        active_ = LOWORD(wp) != WA_INACTIVE;
        if (active_ && !HIWORD(wp)) {
            ActivateFocus();
            return 0;
        }
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        SendCancelMode();
        break;
    case WM_SYSCOMMAND:
        if ((wp & 0xFFF0) == SC_MINIMIZE && Host().MainForm() == this) {
            Host().Minimize();
            return 0;
        }
        break;
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wp), *reinterpret_cast<const RECT*>(lp));
        KeepWithinReach();
        return 0;
    case kGetDpiScaledSize:
        return ScaledWindowSize(static_cast<int>(wp), *reinterpret_cast<SIZE*>(lp)) ? TRUE : FALSE;
    case WM_COMMAND:
        // The entry chosen in one of the form's popup menus, posted after the menu closed.
        if (lp == 0 && HIWORD(wp) == 0)
            for (auto& menu : menus_)
                if (MenuItem* item = menu->FindCommand(LOWORD(wp))) {
                    item->Click();
                    return 0;
                }
        break;
    default:
        break;
    }
    return WinControl::WndProc(msg, wp, lp);
}

} // namespace fw
