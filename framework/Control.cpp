/*
 * Implements the base control's state, events and mouse rules. Calls that concern the form
 * (destruction, focus, deferred focus, the start of a left press) pass up the parent chain until
 * an override handles them or a control without a parent drops them. Most setters return early
 * when nothing changes, then invalidate and call the virtual hooks. An inherited font or colour
 * follows the parent while parentFont_ or parentColor_ is set and cascades to children.
 * HandleMouseMessage turns raw mouse messages into MouseDown, MouseMove, MouseUp and Click.
 */
#include "Control.h"

#include <utility>

namespace fw {

Control::Control(Control* owner) : owner_(owner) {}

// The action is detached first, so it no longer refers to this control; then the parent chain is
// told, so the form can forget it.
Control::~Control() {
    SetAction(nullptr);
    if (parent_)
        parent_->ChildDestroying(*this);
}

void Control::ChildDestroying(Control& child) noexcept {
    if (parent_)
        parent_->ChildDestroying(child);
}

void Control::ControlFocused(WinControl& control) {
    if (parent_)
        parent_->ControlFocused(control);
}

// With no parent the answer is false, and the control takes the focus at once.
bool Control::DeferFocus(WinControl& control) {
    return parent_ && parent_->DeferFocus(control);
}

void Control::LeftPressStarting() {
    if (parent_)
        parent_->LeftPressStarting();
}

// Copies the parent's font and colour only when the flags ask for it, and calls no hooks and does
// not invalidate.
void Control::SetParent(Control* parent) {
    parent_ = parent;
    if (parent_) {
        if (parentFont_)
            font_ = parent_->GetFont();
        if (parentColor_)
            color_ = parent_->GetColor();
    }
}

HWND Control::HostWindow() const noexcept {
    return parent_ ? parent_->HostWindow() : nullptr;
}

void Control::StoreBounds(int left, int top, int width, int height) noexcept {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

// A visible control invalidates before and after storing, so that both the old and the new area
// repaint; a hidden one only stores.
void Control::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    if (visible_)
        Invalidate();
    StoreBounds(left, top, width, height);
    if (visible_)
        Invalidate();
}

void Control::SetVisible(bool v) {
    if (v == visible_)
        return;
    Invalidate();
    visible_ = v;
    Invalidate();
}

void Control::SetEnabled(bool e) {
    if (e == enabled_)
        return;
    enabled_ = e;
    EnabledChanged();
    Invalidate();
}

// Clears parentFont_ even when the font is equal, but calls the hooks only on a change.
void Control::SetFont(const Font& f) {
    const bool changed = !(f == font_);
    font_ = f;
    parentFont_ = false;
    if (changed) {
        FontChanged();
        ChildrenFontChanged();
    }
}

// Turning inheritance off keeps the current font.
void Control::SetParentFont(bool p) {
    parentFont_ = p;
    if (p && parent_ && !(parent_->GetFont() == font_)) {
        font_ = parent_->GetFont();
        FontChanged();
        ChildrenFontChanged();
    }
}

void Control::ParentFontChanged(const Font& f) {
    if (parentFont_ && !(f == font_)) {
        font_ = f;
        FontChanged();
        ChildrenFontChanged();
    }
}

// Unlike SetFont, this always invalidates and cascades, even when the colour is unchanged.
void Control::SetColor(Color c) {
    color_ = c;
    parentColor_ = false;
    Invalidate();
    ChildrenColorChanged();
}

void Control::SetParentColor(bool p) {
    parentColor_ = p;
    if (p && parent_)
        color_ = parent_->GetColor();
    Invalidate();
    ChildrenColorChanged();
}

void Control::ParentColorChanged(Color c) {
    if (parentColor_) {
        color_ = c;
        Invalidate();
        ChildrenColorChanged();
    }
}

void Control::SetText(const std::wstring& text) {
    if (text == text_)
        return;
    text_ = text;
    TextChanged();
    Invalidate();
    // A control named by its text has a new name.
    if (accRole_ != AccRole::None && accName_.empty())
        NotifyAccessibleEvent(*this, EVENT_OBJECT_NAMECHANGE);
}

void Control::SetFocusCue(bool shown) {
    if (shown == focusCue_)
        return;
    focusCue_ = shown;
    Invalidate();
}

std::wstring Control::AccessibleName() const {
    return accName_.empty() ? text_ : accName_;
}

AccStates Control::AccessibleStates() const noexcept {
    AccStates s = 0;
    if (!enabled_)
        s |= acc::Unavailable;
    if (!visible_)
        s |= acc::Invisible;
    if (accRole_ == AccRole::Link)
        s |= acc::Linked;
    if (accRole_ == AccRole::Text)
        s |= acc::ReadOnly;
    return s;
}

std::wstring Control::AccessibleDefaultAction() const {
    switch (accRole_) {
    case AccRole::PushButton:
        return L"Press";
    case AccRole::MenuButton:
        return L"Open";
    case AccRole::Link:
        return L"Jump";
    default:
        return {};
    }
}

// The RECT's two corners are mapped as two POINTs from the host's client coordinates to the
// screen; without a host the rectangle is returned unmapped.
RECT Control::AccessibleBounds() const noexcept {
    RECT r = BoundsRect();
    if (HWND host = HostWindow())
        ::MapWindowPoints(host, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Does nothing while paints are held back or when there is no host window; FALSE leaves the
// background unerased.
void Control::Invalidate() {
    if (PaintsHeldBack())
        return;
    if (HWND w = HostWindow()) {
        const RECT r = BoundsRect();
        ::InvalidateRect(w, &r, FALSE);
    }
}

void Control::Repaint() {
    if (PaintsHeldBack())
        return;
    Invalidate();
    if (HWND w = HostWindow())
        ::UpdateWindow(w);
}

LRESULT Control::Perform(UINT, WPARAM, LPARAM) {
    return 0;
}

bool Control::DialogKey(WORD, ShiftState) {
    return false;
}
bool Control::DialogChar(wchar_t) {
    return false;
}
void Control::FocusChanged(Control*) {}

void Control::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(*this, button, shift, x, y);
}

void Control::MouseMove(ShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(*this, shift, x, y);
}

void Control::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(*this, button, shift, x, y);
}

// OnClick takes precedence: when it is set, the action is not executed.
void Control::Click() {
    if (OnClick)
        OnClick(*this);
    else if (action_)
        action_->Execute();
}

void Control::SetName(const std::wstring& name) {
    // With the name and text both "Button1" and textFollowsName_ set, SetName("OK") also sets the
    // text to "OK". An empty old name means the first naming, which never renames.
    const bool rename = textFollowsName_ && !name_.empty() && text_ == name_;
    name_ = name;
    if (rename)
        SetText(name);
}

// Setting the same action again does nothing. Setting null only detaches and keeps the text;
// ActionUpdated runs only for a new action.
void Control::SetAction(Action* action) {
    if (action == action_)
        return;
    if (action_)
        action_->Detach(*this);
    action_ = action;
    if (action_) {
        action_->Attach(*this);
        ActionUpdated();
    }
}

// The action ends the link itself, so the pointer is only cleared and Detach is not called.
void Control::ActionGone() noexcept {
    action_ = nullptr;
}

void Control::ActionUpdated() {
    if (!action_)
        return;
    SetText(action_->Caption());
    ActionChanged();
}

void Control::CaptureLost() noexcept {
    holdsParentCapture_ = false;
    clicked_ = false;
}

void Control::HandleMouseMessage(UINT msg, WPARAM wp, int x, int y) {
    ShiftState shift = MouseShiftState(wp);
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: {
        const bool left = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
        const MouseButton b = left                                                 ? MouseButton::Left
                              : (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONDBLCLK) ? MouseButton::Right
                                                                                   : MouseButton::Middle;
        if (msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK)
            shift |= ssDouble;
        if (left) {
            LeftPressStarting();
            // The capture is the host window's; it counts as a parent capture only for a
            // windowless control.
            if (capturesMouse_) {
                if (HWND w = HostWindow()) {
                    ::SetCapture(w);
                    holdsParentCapture_ = !IsWindowed();
                }
            }
            // Set even when the control does not capture the mouse, so the release may still
            // click.
            clicked_ = true;
        }
        MouseDown(b, shift, x, y);
        break;
    }
    case WM_MOUSEMOVE:
        MouseMove(shift, x, y);
        break;
    case WM_LBUTTONUP: {
        // Losing the capture clears clicked_, so read it first.
        const bool wasClicked = std::exchange(clicked_, false);
        HWND w = HostWindow();
        holdsParentCapture_ = false;
        // Released only when the host window still holds the capture.
        if (capturesMouse_ && w && ::GetCapture() == w)
            ::ReleaseCapture();
        // A click needs the release inside ClientRect: for an 80 by 24 control, a release at (90,
        // 10) does not click, but MouseUp still fires, after any Click.
        if (wasClicked) {
            const RECT r = ClientRect();
            const POINT p{x, y};
            if (::PtInRect(&r, p))
                Click();
        }
        MouseUp(MouseButton::Left, shift, x, y);
        break;
    }
    case WM_RBUTTONUP:
        MouseUp(MouseButton::Right, shift, x, y);
        break;
    case WM_MBUTTONUP:
        MouseUp(MouseButton::Middle, shift, x, y);
        break;
    default:
        break;
    }
}

} // namespace fw
