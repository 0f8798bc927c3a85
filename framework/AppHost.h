// What the windows of the framework ask of the application that runs them: the one exception
// handler, the cursors, the window that owns the top-level forms, the message loop and the main
// form. The application (Application.h) implements it; the windows know it by this interface
// only, so that they lie below the application, which owns them.
#pragma once

#include "Types.h"

namespace fw {

class Control;
class Form;

class AppHost {
public:
    // Call from a catch block: the exception goes no further than the window procedure.
    virtual void HandleException() noexcept = 0;
    virtual HCURSOR GetCursor(CursorId id) const noexcept = 0;
    // The application-wide cursor override, or crDefault.
    virtual CursorId ScreenCursor() const noexcept = 0;
    // The application's own window, which owns the forms that have no owner of their own.
    virtual HWND Handle() = 0;
    virtual Form* MainForm() const noexcept = 0;
    // Ends the loops: every one returns as soon as the current message is handled,
    // and an open drop menu closes.
    virtual void Terminate() noexcept = 0;
    // The session ends (or an installer closes the program): end as a close does.
    virtual void EndSession() noexcept = 0;
    virtual bool Terminated() const noexcept = 0;
    // One message handled, or idle work and a wait when there is none (a modal loop's step).
    virtual void HandleMessage() = 0;
    virtual void Minimize() = 0;
    virtual void ControlDestroying(Control* c) noexcept = 0;
    // Sends the message to the window at the next idle step, when the frames
    // painted so far have reached the screen; not if the window is gone by then.
    virtual void SendWhenIdle(HWND window, UINT message) = 0;
    virtual bool LastInputFromKeyboard() const noexcept = 0;

protected:
    ~AppHost() = default;
};

// The one application.
AppHost& Host();

} // namespace fw
