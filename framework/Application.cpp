#include "Application.h"

#include "Form.h"

#include <objbase.h>

#include <stdexcept>
#include <utility>

namespace fw {

namespace {
// The application window's own: it is shown (sent at the loop's first idle step).
constexpr UINT kShowTaskbarWindow = WM_APP + 0x100;
} // namespace

AppHost& Host() {
    return Application::Instance();
}

Application& Application::Instance() {
    static Application app;
    return app;
}

Application::Application() : instance_(::GetModuleHandleW(nullptr)) {
    cursors_[crDefault].cursor = ::LoadCursorW(nullptr, IDC_ARROW);
    cursors_[crArrow].cursor = cursors_[crDefault].cursor;
    // Shown only while a tool is being started: read then.
    cursors_[crHourGlass].system = IDC_WAIT;
}

Application::~Application() {
    DestroyForms();
    wnd_.reset();
    if (comInitialized_)
        ::CoUninitialize();
}

void Application::Initialize() {
    if (!comInitialized_)
        comInitialized_ = SUCCEEDED(::CoInitialize(nullptr));
}

LRESULT CALLBACK Application::AppWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    Application& app = Instance();
    if (app.wnd_.get() != wnd)
        return ::DefWindowProcW(wnd, msg, wp, lp);
    try {
        return app.AppWindowMessage(msg, wp, lp);
    } catch (...) {
        app.HandleException();
        return 0;
    }
}

UINT Application::ShowMessage() noexcept {
    static const UINT msg = ::RegisterWindowMessageW(L"Orvalis.ShowApplication");
    return msg;
}

LRESULT Application::AppWindowMessage(UINT msg, WPARAM wp, LPARAM lp) {
    HWND wnd = wnd_.get();
    if (msg == ShowMessage() && msg != 0) {
        // A launcher that is closing answers no: the new start waits for it to end.
        if (terminated_ || !mainForm_)
            return 0;
        mainForm_->KeepWithinReach();
        BringToFront();
        return kShownReply;
    }
    switch (msg) {
    case kShowTaskbarWindow:
        if (!terminated_)
            ShowTaskbarWindow();
        return 0;
    case WM_SYSCOMMAND:
        switch (wp & 0xFFF0) {
        case SC_MINIMIZE:
            Minimize();
            return 0;
        case SC_RESTORE:
            Restore();
            return 0;
        case SC_CLOSE:
            if (mainForm_)
                mainForm_->Close();
            return 0;
        default:
            break;
        }
        break;
    case WM_CLOSE:
        if (mainForm_)
            mainForm_->Close();
        return 0;
    case WM_ENDSESSION:
        if (wp)
            EndSession();
        return 0;
    case WM_SETFOCUS:
        // The taskbar window hands the focus on to the main form.
        if (mainForm_ && mainForm_->HandleAllocated() && ::IsWindowVisible(mainForm_->HandleIfAllocated()) &&
            ::IsWindowEnabled(mainForm_->HandleIfAllocated())) {
            ::SetFocus(mainForm_->HandleIfAllocated());
            return 0;
        }
        break;
    default:
        break;
    }
    return ::DefWindowProcW(wnd, msg, wp, lp);
}

HWND Application::Handle() {
    if (wnd_)
        return wnd_.get();
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &Application::AppWndProc;
        wc.hInstance = instance_;
        wc.hCursor = GetCursor(crDefault);
        // No icons yet: ShowTaskbarWindow gives them.
        wc.lpszClassName = kWindowClass;
        if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            throw std::runtime_error("RegisterClassEx failed");
        registered = true;
    }
    // A zero-size window in the middle of the screen: it only carries the
    // taskbar button and the application's title.
    const int x = ::GetSystemMetrics(SM_CXSCREEN) / 2, y = ::GetSystemMetrics(SM_CYSCREEN) / 2;
    HWND h = ::CreateWindowExW(0, kWindowClass, title_.c_str(),
                               WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0,
                               0, nullptr, nullptr, instance_, nullptr);
    if (!h)
        throw std::runtime_error("Error creating window");
    wnd_.reset(h);
    return h;
}

void Application::SetTitle(const std::wstring& title) {
    title_ = title;
    if (wnd_)
        ::SetWindowTextW(wnd_.get(), title.c_str());
}

HCURSOR Application::GetCursor(CursorId id) const noexcept {
    auto it = cursors_.find(id);
    if (it == cursors_.end())
        return cursors_.at(crDefault).cursor;
    CursorEntry& entry = it->second;
    if (!entry.cursor && entry.system)
        entry.cursor = ::LoadCursorW(nullptr, entry.system);
    return entry.cursor ? entry.cursor : cursors_.at(crDefault).cursor;
}

void Application::SetSystemCursorEntry(CursorId id, const wchar_t* systemCursor) noexcept {
    cursors_[id] = CursorEntry{nullptr, systemCursor};
}

void Application::SetScreenCursor(CursorId id) {
    screenCursor_ = id;
    if (id != crDefault) {
        ::SetCursor(GetCursor(id));
        return;
    }
    // Cleared: the window under the mouse chooses its cursor again at once, if
    // it is one of ours; otherwise the arrow.
    POINT p;
    ::GetCursorPos(&p);
    HWND h = ::WindowFromPoint(p);
    if (h && ::GetWindowThreadProcessId(h, nullptr) == ::GetCurrentThreadId()) {
        const LRESULT code = ::SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
        ::SendMessageW(h, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(code, WM_MOUSEMOVE));
        return;
    }
    ::SetCursor(GetCursor(crDefault));
}

void Application::AddForm(std::unique_ptr<Form> form) {
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

void Application::DestroyForms() noexcept {
    while (!forms_.empty())
        forms_.pop_back();
    mainForm_ = nullptr;
    mouseControl_ = nullptr;
}

void Application::ShowMainForm() {
    mainForm_->Show();
    // The taskbar's window once the main form's first frame is on the screen: it
    // shows nothing itself, and showing it first would keep the frame waiting.
    SendWhenIdle(Handle(), kShowTaskbarWindow);
}

void Application::ShowTaskbarWindow() {
    HWND h = Handle();
    // The icons as the window comes up, when the taskbar reads them; read any
    // earlier, they would keep the main form's first frame waiting.
    if (!::GetClassLongPtrW(h, GCLP_HICON)) {
        // The icon's own small picture first: given the large one alone, the system
        // would shrink it, which looks worse.
        ::SetClassLongPtrW(h, GCLP_HICONSM,
                           reinterpret_cast<LONG_PTR>(ProgramIcon(L"MAINICON", IconSize::Small)));
        ::SetClassLongPtrW(h, GCLP_HICON,
                           reinterpret_cast<LONG_PTR>(ProgramIcon(L"MAINICON", IconSize::Large)));
    }
    ::ShowWindow(h, SW_SHOWNOACTIVATE);
}

void Application::Run() {
    if (mainForm_)
        ShowMainForm();
    while (!terminated_)
        HandleMessage();
}

bool Application::ProcessOne() {
    MSG msg;
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT) {
        terminated_ = true;
        return true;
    }
    if (!PreTranslate(msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return true;
}

void Application::HandleMessage() {
    try {
        if (!ProcessOne()) {
            Idle();
            if (!terminated_)
                ::WaitMessage();
        }
    } catch (...) {
        HandleException();
    }
}

void Application::ProcessMessages() {
    try {
        while (ProcessOne()) {
        }
    } catch (...) {
        HandleException();
    }
}

void Application::Terminate() noexcept {
    // A drop menu's own loop may take the quit message for itself: the menu is
    // closed, and the loops end on the flag whenever the message arrives.
    terminated_ = true;
    ::EndMenu();
    ::PostQuitMessage(0);
}

void Application::EndSession() noexcept {
    // Nothing to save: the loops unwind (a modal dialog ends with Cancel) and the
    // program ends as when its window is closed.
    if (::GetCapture())
        ::ReleaseCapture();
    Terminate();
}

void Application::Minimize() {
    // Every shown window of the application goes with it, the main form's
    // dialogs too (owned by the main form, not by this window), from the top
    // of the window stack down.
    HWND app = Handle();
    hiddenByMinimize_.clear();
    struct Ctx {
        HWND app;
        std::vector<HWND>* list;
    } ctx{app, &hiddenByMinimize_};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND h, LPARAM lp) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(lp);
            if (h == c->app || !::IsWindowVisible(h))
                return TRUE;
            for (HWND owner = ::GetWindow(h, GW_OWNER); owner; owner = ::GetWindow(owner, GW_OWNER))
                if (owner == c->app) {
                    c->list->push_back(h);
                    break;
                }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    for (HWND h : hiddenByMinimize_)
        ::ShowWindow(h, SW_HIDE);
    ::ShowWindow(app, SW_MINIMIZE);
}

void Application::Restore() {
    HWND app = Handle();
    ::ShowWindow(app, SW_RESTORE);
    // Bottom first, so that they stack as they did.
    for (auto it = hiddenByMinimize_.rbegin(); it != hiddenByMinimize_.rend(); ++it)
        if (::IsWindow(*it))
            ::ShowWindow(*it, SW_SHOWNA);
    hiddenByMinimize_.clear();
    ActivateLastPopup();
}

void Application::BringToFront() {
    if (::IsIconic(Handle())) {
        Restore();
        return;
    }
    ActivateLastPopup();
}

// The application's last active window takes the keyboard: the dialog while
// one is open (the main form is disabled meanwhile), otherwise the main form.
void Application::ActivateLastPopup() {
    if (!mainForm_ || !mainForm_->HandleAllocated())
        return;
    HWND popup = ::GetLastActivePopup(mainForm_->HandleIfAllocated());
    ::SetForegroundWindow(popup && ::IsWindowVisible(popup) ? popup : mainForm_->HandleIfAllocated());
}

Control* Application::FindControlAt(POINT screen) const noexcept {
    HWND h = ::WindowFromPoint(screen);
    // The window under the cursor may be another program's, a second launcher's
    // among them, or another thread's: none of them is a control of ours.
    if (!h || ::GetWindowThreadProcessId(h, nullptr) != ::GetCurrentThreadId())
        return nullptr;
    WinControl* w = WinControl::FromHandle(h);
    if (!w)
        return nullptr;
    POINT p = screen;
    ::ScreenToClient(h, &p);
    if (Control* c = w->ControlAtPos(p))
        return c;
    return w;
}

void Application::SendWhenIdle(HWND window, UINT message) {
    dueWhenIdle_.emplace_back(window, message);
}

void Application::Idle() {
    for (const auto& [window, message] : std::exchange(dueWhenIdle_, {}))
        if (::IsWindow(window))
            ::SendMessageW(window, message, 0, 0);
    POINT p;
    if (!::GetCursorPos(&p))
        return;
    Control* c = FindControlAt(p);
    // While a control holds the capture, only it hears of enter and leave.
    if (WinControl* w = WinControl::FromHandle(::GetCapture())) {
        Control* capture = w->CapturedChild() ? w->CapturedChild() : w;
        if (capture != c)
            c = nullptr;
    }
    // The window under the mouse reports when the mouse leaves it, so that an idle step runs
    // then and finds the leave, also when the mouse came without a move message of its own
    // (a window shown under a resting pointer).
    if (c)
        if (WinControl* host = c->IsWindowed() ? c->AsWinControl() : c->Parent())
            host->TrackMouseLeave();
    if (c == mouseControl_)
        return;
    Control* old = mouseControl_;
    mouseControl_ = c;
    if (old)
        old->MouseLeave();
    if (c && c == mouseControl_)
        c->MouseEnter();
}

void Application::ControlDestroying(Control* c) noexcept {
    if (mouseControl_ == c)
        mouseControl_ = nullptr;
}

void Application::HandleException() noexcept {
    std::wstring message = L"Unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        const char* s = e.what();
        message.assign(s, s + std::char_traits<char>::length(s));
    } catch (...) {
    }
    try {
        if (OnException) {
            OnException(message);
            return;
        }
    } catch (...) {
        return;
    }
    HWND owner = mainForm_ && mainForm_->HandleAllocated() ? mainForm_->HandleIfAllocated() : wnd_.get();
    ::MessageBoxW(owner, message.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

bool Application::PreTranslate(MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        lastInputKeyboard_ = true;
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        lastInputKeyboard_ = false;
        break;
    default:
        break;
    }
    WinControl* c = nullptr;
    for (HWND h = msg.hwnd; h && !c; h = ::GetParent(h))
        c = WinControl::FromHandle(h);
    if (!c)
        return false;
    Form* form = c->ParentForm();
    if (!form)
        return false;
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        UINT mask = 0;
        switch (msg.wParam) {
        case VK_TAB:
            mask = DLGC_WANTTAB;
            break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            mask = DLGC_WANTARROWS;
            break;
        case VK_RETURN:
        case VK_EXECUTE:
        case VK_ESCAPE:
        case VK_CANCEL:
            mask = DLGC_WANTALLKEYS;
            break;
        default:
            return false;
        }
        // With the message, as the system's dialogs ask, so that a control can
        // claim one key of a kind (a menu button its Down key).
        const bool handled =
            !(::SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) & mask) &&
            form->DialogKey(static_cast<WORD>(msg.wParam), KeyboardShiftState());
        // Tab and the arrows are keyboard navigation, whoever handles them: the
        // focus cues show from now on.
        if (mask != DLGC_WANTALLKEYS)
            form->ShowFocusCues();
        return handled;
    }
    case WM_CHAR:
        if (::SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) &
            DLGC_WANTCHARS)
            return false;
        return form->DialogChar(static_cast<wchar_t>(msg.wParam));
    case WM_SYSCHAR:
        return form->DialogChar(static_cast<wchar_t>(msg.wParam));
    default:
        return false;
    }
}

} // namespace fw
