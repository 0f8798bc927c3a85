// What assistive technology (screen readers, magnifiers, speech input) is told
// about a control: its role and state bits, with the values of Active
// Accessibility, so that they pass to clients unchanged. The objects that
// answer the clients are in AccessibleObject.h.
#pragma once

#include <windows.h>

namespace fw {

class Control;

enum class AccRole : long {
    None = 0,      // not exposed: a windowless control its window does not report
    Client = 0x0A, // a window's client area that holds other objects
    Link = 0x1E,
    Graphic = 0x28,
    StaticText = 0x29,
    Text = 0x2A, // a text the user reads (read-only here)
    PushButton = 0x2B,
    MenuButton = 0x39 // a push button that drops a menu
};

using AccStates = unsigned long;
namespace acc {
constexpr AccStates Unavailable = 0x1;
constexpr AccStates Focused = 0x4;
constexpr AccStates Pressed = 0x8;
constexpr AccStates ReadOnly = 0x40;
constexpr AccStates HotTracked = 0x80;
constexpr AccStates Invisible = 0x8000;
constexpr AccStates Focusable = 0x100000;
constexpr AccStates Linked = 0x400000;
constexpr AccStates HasPopup = 0x40000000;
} // namespace acc

// The windows' side of the objects that answer clients. The objects are built on the windows
// (AccessibleObject.h); the windows only hand them these requests.
class WinControl;
class AccessibleObject;
// WM_GETOBJECT (wp, lp) to the control's window: true, with the answer in result, when the
// window's client area has an object of ours; false when the system's object serves.
bool AnswerObjectRequest(WinControl& control, WPARAM wp, LPARAM lp, LRESULT& result);
// Cuts the object off from its window and lets go of the window's reference.
void DisconnectAccessible(AccessibleObject*& object) noexcept;
// The message that runs a default action asked for by a client, posted to the
// window so that the client's call returns before a menu or dialog opens:
// wParam 0 for the window's own control, else the child id.
UINT AccessibleActionMessage() noexcept;
void RunAccessibleAction(WinControl& control, WPARAM childId);

// Tells clients that something about the control changed (EVENT_OBJECT_*):
// for a windowed control its own window's client object, for a windowless one
// its child element in its window's object. Nothing while no window exists.
void NotifyAccessibleEvent(const Control& control, DWORD event) noexcept;

} // namespace fw
