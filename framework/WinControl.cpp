#include "WinControl.h"

#include "AppHost.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <windowsx.h>

namespace fw {

namespace {

// Which object each of our windows belongs to. A window's messages all arrive on
// the thread that made it, so each thread keeps its own table; a window of
// another thread or program is never in it. Looking a window up here is a
// table read, where a window property would cost a trip to the window manager
// for every message.
std::unordered_map<HWND, WinControl*>& Objects() {
    thread_local std::unordered_map<HWND, WinControl*> objects;
    return objects;
}

void RegisterClassOnce(const CreateParams& p, WNDPROC proc) {
    static std::set<std::wstring> registered;
    if (registered.count(p.className))
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = p.classStyle;
    wc.lpfnWndProc = proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    // The application's arrow: read once, where every LoadCursor would make a new handle.
    wc.hCursor = p.classCursor ? p.classCursor : Host().GetCursor(crDefault);
    wc.lpszClassName = p.className.c_str();
    if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("RegisterClassEx failed");
    registered.insert(p.className);
}

} // namespace

WinControl::WinControl(Control* owner) : Control(owner) {}

WinControl::~WinControl() {
    // Children first, so that no child outlives the window that holds it.
    DestroyChildren();
    DestroyHandle();
}

void WinControl::DestroyChildren() noexcept {
    while (!controls_.empty())
        controls_.pop_back();
}

WinControl* WinControl::FromHandle(HWND wnd) noexcept {
    if (!wnd)
        return nullptr;
    const auto& objects = Objects();
    const auto found = objects.find(wnd);
    return found != objects.end() ? found->second : nullptr;
}

void WinControl::CreateParamsFor(CreateParams& p) {
    p.className = L"OrvalisWinControl";
    p.x = Left();
    p.y = Top();
    p.width = Width();
    p.height = Height();
    p.caption = Text();
    if (Visible())
        p.style |= WS_VISIBLE;
    if (!Enabled())
        p.style |= WS_DISABLED;
    if (Parent())
        p.parent = Parent()->Handle();
}

HWND WinControl::Handle() {
    if (wnd_)
        return wnd_.get();
    if (Parent() && !Parent()->HandleAllocated()) {
        Parent()->Handle(); // creates this window too, with the parent's children
        if (wnd_)
            return wnd_.get();
    }
    MakeWindow(Placed::OnTop);
    return wnd_.get();
}

void WinControl::MakeWindow(Placed placed) {
    CreateParams p;
    CreateParamsFor(p);
    HINSTANCE inst = ::GetModuleHandleW(nullptr);
    if (p.systemClass) {
        HWND h = ::CreateWindowExW(p.exStyle, p.systemClass, p.caption.c_str(), p.style, p.x, p.y, p.width,
                                   p.height, p.parent, nullptr, inst, nullptr);
        if (!h)
            throw std::runtime_error("Error creating window");
        wnd_.reset(h);
        Objects()[h] = this;
        systemProc_ = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WinControl::StaticWndProc)));
    } else {
        RegisterClassOnce(p, &WinControl::StaticWndProc);
        HWND h = ::CreateWindowExW(p.exStyle, p.className.c_str(), p.caption.c_str(), p.style, p.x, p.y,
                                   p.width, p.height, p.parent, nullptr, inst, this);
        if (!h)
            throw std::runtime_error("Error creating window");
    }
    // Windows puts a new child at the bottom of its siblings' z-order; later
    // children must lie on top of earlier ones, for painting and for the mouse.
    if (placed == Placed::OnTop && (p.style & WS_CHILD))
        ::SetWindowPos(wnd_.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateBoundsFromWindow();
    CreateWnd();
    CreateChildHandles();
}

void WinControl::CreateChildHandles() {
    for (auto& c : controls_)
        if (WinControl* w = c->AsWinControl())
            w->Handle();
}

void WinControl::DestroyHandle() noexcept {
    if (!wnd_)
        return;
    // Messages sent while the window goes away must not reach an object that is
    // half destroyed, so it is detached first.
    UniqueWindow wnd(wnd_.release());
    DisconnectAccessible(accessible_);
    if (systemProc_)
        ::SetWindowLongPtrW(wnd.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc_));
    Objects().erase(wnd.get());
    systemProc_ = nullptr;
    for (auto& c : controls_)
        c->CaptureLost();
    buffer_.Reset();
    wnd.reset();
}

LRESULT CALLBACK WinControl::StaticWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    WinControl* self = nullptr;
    if (msg == WM_NCCREATE) {
        self = static_cast<WinControl*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        if (self) {
            try {
                Objects()[wnd] = self;
            } catch (...) {
                return FALSE; // out of memory: the window is not made, and Handle reports it
            }
            self->wnd_.reset(wnd);
        }
    } else {
        self = FromHandle(wnd);
    }
    if (!self)
        return ::DefWindowProcW(wnd, msg, wp, lp);
    const LRESULT r = self->Dispatch(msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        // The system destroyed the window (e.g. with its parent): forget it.
        Objects().erase(wnd);
        if (self->wnd_.get() == wnd) {
            self->wnd_.release();
            DisconnectAccessible(self->accessible_);
        }
    }
    return r;
}

LRESULT WinControl::Dispatch(UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        return WndProc(msg, wp, lp);
    } catch (...) {
        Host().HandleException();
        return 0;
    }
}

LRESULT WinControl::DefWndProc(UINT msg, WPARAM wp, LPARAM lp) noexcept {
    HWND wnd = wnd_.get();
    if (systemProc_)
        return ::CallWindowProcW(systemProc_, wnd, msg, wp, lp);
    return ::DefWindowProcW(wnd, msg, wp, lp);
}

void WinControl::EraseBackground(Canvas& canvas) {
    canvas.FillRect(ClientRect(), GetColor());
}

void WinControl::PaintTo(HDC dc, const RECT& clip) {
    {
        Canvas canvas(dc);
        EraseBackground(canvas);
        PaintWindow(canvas);
    }
    PaintControls(dc, &clip);
    if (drawsUnmadeChildren_)
        PaintUnmadeChildren(dc, clip);
}

namespace {

// Runs paint with dc clipped to the child's bounds and its origin at their corner,
// unless the bounds lie outside clip.
template <typename F> void PaintChildAt(HDC dc, const RECT& bounds, const RECT* clip, F&& paint) {
    RECT tmp;
    if (clip && !::IntersectRect(&tmp, &bounds, clip))
        return;
    ScopedSaveDC save(dc);
    ::IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    ::OffsetViewportOrgEx(dc, bounds.left, bounds.top, nullptr);
    paint();
}

} // namespace

void WinControl::PaintControls(HDC dc, const RECT* clip) {
    for (auto& c : controls_) {
        if (c->IsWindowed() || !c->Visible())
            continue;
        PaintChildAt(dc, c->BoundsRect(), clip, [&] {
            // A control that draws text selects its font itself, most often one it keeps.
            Canvas canvas(dc);
            c->Paint(canvas);
        });
    }
}

void WinControl::PaintUnmadeChildren(HDC dc, const RECT& clip) {
    // A child's paint may draw this window under itself: that paint draws no children.
    drawsUnmadeChildren_ = false;
    struct Restore {
        bool& flag;
        ~Restore() { flag = true; }
    } restore{drawsUnmadeChildren_};
    // Over the windowless ones, as their windows will lie; later ones on top.
    for (auto& c : controls_) {
        WinControl* w = c->AsWinControl();
        if (!w || w->HandleAllocated() || !w->Visible())
            continue;
        PaintChildAt(dc, w->BoundsRect(), &clip,
                     [&] { w->WndProc(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0); });
    }
}

bool WinControl::CanDrawUnmadeChildren() const noexcept {
    const auto unmade = [](const Control& c) {
        const WinControl* w = c.AsWinControl();
        return w && !w->HandleAllocated();
    };
    bool waiting = false;
    for (const auto& c : controls_) {
        const WinControl* w = c->AsWinControl();
        if (!w)
            continue;
        if (w->HandleAllocated()) {
            // A window that exists paints alone: it cannot draw the ones that wait inside it.
            bool inner = false;
            w->ForEachDescendant([&](const Control& d) { inner = inner || unmade(d); });
            if (inner)
                return false;
            continue;
        }
        const bool hasWindowedChild = std::any_of(w->controls_.begin(), w->controls_.end(),
                                                  [](const auto& g) { return g->IsWindowed(); });
        if (!w->PaintsWithoutWindow() || hasWindowedChild)
            return false;
        waiting = true;
    }
    return waiting;
}

Control* WinControl::ControlAtPos(POINT p) const noexcept {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = it->get();
        if (c->IsWindowed() || !c->Visible() || !c->Enabled())
            continue;
        const RECT b = c->BoundsRect();
        if (::PtInRect(&b, p))
            return c;
    }
    return nullptr;
}

bool WinControl::RouteMouseToChild(UINT msg, WPARAM wp, LPARAM lp) {
    const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    Control* target = ::GetCapture() == wnd_.get() ? CapturedChild() : nullptr;
    if (!target)
        target = ControlAtPos(p);
    if (!target)
        return false;
    target->HandleMouseMessage(msg, wp, p.x - target->Left(), p.y - target->Top());
    return true;
}

WinControl* WinControl::ReflectionTarget(UINT msg, LPARAM lp) const noexcept {
    HWND from = nullptr;
    if (msg == WM_COMMAND)
        from = reinterpret_cast<HWND>(lp);
    else if (msg == WM_NOTIFY)
        from = reinterpret_cast<const NMHDR*>(lp)->hwndFrom;
    else if (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC)
        from = reinterpret_cast<HWND>(lp);
    WinControl* c = FromHandle(from);
    return c != this ? c : nullptr;
}

LRESULT WinControl::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    // System controls report to their parent window; the control itself handles the report.
    if (WinControl* child = ReflectionTarget(msg, lp)) {
        LRESULT result = 0;
        if (child->Reflected(msg, wp, lp, result))
            return result;
    }
    if (msg == AccessibleActionMessage()) {
        RunAccessibleAction(*this, wp);
        return 0;
    }
    switch (msg) {
    case WM_GETOBJECT:
        if (LRESULT answer = 0; AnswerObjectRequest(*this, wp, lp, answer))
            return answer;
        break;
    case WM_CHANGEUISTATE:
        if (PassUIStateToParent(wp, lp))
            return 0;
        break;
    case WM_PAINT:
        if (systemProc_)
            break; // a system control paints itself
        PaintRequested(reinterpret_cast<HDC>(wp));
        return 0;
    case WM_ERASEBKGND:
        if (systemProc_)
            break;
        EraseRequested(reinterpret_cast<HDC>(wp));
        return 1;
    case WM_NCPAINT:
        // A window with no frame has nothing to paint outside its client area,
        // and the system's painting of it would only fetch a DC for nothing.
        if (!systemProc_ && !HasFrame())
            return 0;
        break;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wp) == wnd_.get() && LOWORD(lp) == HTCLIENT && SetCursorUnderMouse())
            return TRUE;
        break;
    case WM_MOUSEMOVE:
        TrackMouseLeave();
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        if (!RouteMouseToChild(msg, wp, lp))
            HandleMouseMessage(msg, wp, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        if (systemProc_)
            break;
        return 0;
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        return 0;
    case WM_CAPTURECHANGED:
        CaptureChanged();
        break;
    case WM_SETFOCUS:
        if (WinControl* p = Parent())
            p->ControlFocused(*this);
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (KeyConsumed(msg, wp))
            return 0;
        break;
    case WM_CHAR:
        if (CharConsumed(wp))
            return 0;
        break;
    case WM_WINDOWPOSCHANGED:
        UpdateBoundsFromWindow();
        break;
    default:
        break;
    }
    return DefWndProc(msg, wp, lp);
}

bool WinControl::PassUIStateToParent(WPARAM wp, LPARAM lp) {
    // A child window hands the request to its parent; the top-level window decides.
    HWND parent = ::GetParent(wnd_.get());
    if (!parent || !(::GetWindowLongW(wnd_.get(), GWL_STYLE) & WS_CHILD))
        return false;
    ::SendMessageW(parent, WM_CHANGEUISTATE, wp, lp);
    return true;
}

void WinControl::PaintRequested(HDC dc) {
    if (dc) { // painting into a DC that someone else provides
        RECT clip;
        ::GetClipBox(dc, &clip);
        PaintTo(dc, clip);
        return;
    }
    inBeginPaint_ = true;
    PaintDC pdc(wnd_.get());
    inBeginPaint_ = false;
    // Background, face and windowless children go into the buffer, then one blit.
    const RECT client = ClientRect();
    buffer_.Paint(pdc.get(), SIZE{client.right, client.bottom}, pdc.rect(),
                  [&](Canvas& buffer) { PaintTo(buffer.Handle(), pdc.rect()); });
}

bool WinControl::HasFrame() const noexcept {
    RECT window, client;
    ::GetWindowRect(wnd_.get(), &window);
    ::GetClientRect(wnd_.get(), &client);
    return window.right - window.left != client.right || window.bottom - window.top != client.bottom;
}

void WinControl::EraseRequested(HDC dc) {
    if (inBeginPaint_)
        return; // the paint's buffer draws the background
    Canvas canvas(dc);
    EraseBackground(canvas);
}

bool WinControl::SetCursorUnderMouse() {
    AppHost& app = Host();
    if (app.ScreenCursor() != crDefault) {
        ::SetCursor(app.GetCursor(app.ScreenCursor()));
        return true;
    }
    POINT p;
    ::GetCursorPos(&p);
    ::ScreenToClient(wnd_.get(), &p);
    Control* c = ControlAtPos(p);
    const CursorId id = c && c->Cursor() != crDefault ? c->Cursor() : Cursor();
    if (id == crDefault)
        return false;
    ::SetCursor(app.GetCursor(id));
    return true;
}

void WinControl::TrackMouseLeave() {
    if (trackingLeave_)
        return;
    // The leave message only wakes the loop, whose idle step then finds
    // that the cursor has left.
    TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, wnd_.get(), 0};
    trackingLeave_ = ::TrackMouseEvent(&tme) != FALSE;
}

void WinControl::CaptureChanged() {
    for (auto& c : controls_)
        c->CaptureLost();
    CaptureLost();
}

bool WinControl::KeyConsumed(UINT msg, WPARAM wp) {
    WORD key = static_cast<WORD>(wp);
    if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN)
        KeyDown(key, KeyboardShiftState());
    else
        KeyUp(key, KeyboardShiftState());
    return key == 0;
}

bool WinControl::CharConsumed(WPARAM& wp) {
    wchar_t ch = static_cast<wchar_t>(wp);
    KeyPress(ch);
    wp = ch;
    return ch == 0;
}

void WinControl::UpdateBoundsFromWindow() {
    if (!wnd_)
        return;
    RECT r;
    ::GetWindowRect(wnd_.get(), &r);
    if (HWND parent = ::GetParent(wnd_.get()); parent && (::GetWindowLongW(wnd_.get(), GWL_STYLE) & WS_CHILD))
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    StoreBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void WinControl::InsertControl(std::unique_ptr<Control> child) {
    Control& c = *child;
    c.SetParent(this);
    WinControl* w = c.AsWinControl();
    if (w && w->tabOrder_ < 0)
        w->tabOrder_ = static_cast<int>(
            std::count_if(controls_.begin(), controls_.end(), [](auto& x) { return x->IsWindowed(); }));
    controls_.push_back(std::move(child));
    // While the form is being laid out, the window waits until the layout has
    // placed it (CreateHeldBackHandles), so that it is made once at its bounds.
    if (w && wnd_ && !PaintsHeldBack())
        w->Handle();
    else
        c.Invalidate();
}

void WinControl::CreateHeldBackHandles() {
    const auto made = [](const auto& c) {
        const WinControl* w = c->AsWinControl();
        return w && w->HandleAllocated();
    };
    if (std::none_of(controls_.begin(), controls_.end(), made)) {
        // Each new child window goes below the ones there: made from the last to the
        // first, every later child lies on top without being moved afterwards.
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            if (WinControl* w = (*it)->AsWinControl())
                w->MakeWindow(Placed::AtTheBottom);
        return;
    }
    for (auto& c : controls_)
        if (WinControl* w = c->AsWinControl()) {
            if (w->HandleAllocated())
                w->CreateHeldBackHandles();
            else
                w->Handle(); // and its children with it
        }
}

void WinControl::ChildrenFontChanged() {
    for (auto& c : controls_)
        c->ParentFontChanged(GetFont());
}

void WinControl::ChildrenColorChanged() {
    for (auto& c : controls_)
        c->ParentColorChanged(GetColor());
}

void WinControl::SetBounds(int left, int top, int width, int height) {
    if (left == Left() && top == Top() && width == Width() && height == Height())
        return;
    StoreBounds(left, top, width, height);
    if (wnd_)
        ::SetWindowPos(wnd_.get(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT WinControl::ClientRect() const noexcept {
    if (wnd_) {
        RECT r;
        ::GetClientRect(wnd_.get(), &r);
        return r;
    }
    return Control::ClientRect();
}

void WinControl::SetVisible(bool v) {
    if (v == Visible())
        return;
    SetVisibleFlag(v);
    if (wnd_)
        ::ShowWindow(wnd_.get(), v ? SW_SHOW : SW_HIDE);
    else if (v && Parent() && Parent()->HandleAllocated())
        Handle();
}

void WinControl::SetEnabled(bool e) {
    if (e == Enabled())
        return;
    SetEnabledFlag(e);
    if (wnd_)
        ::EnableWindow(wnd_.get(), e);
    EnabledChanged();
    Invalidate();
}

void WinControl::SetText(const std::wstring& text) {
    if (text == Text())
        return;
    StoreText(text);
    if (wnd_)
        ::SetWindowTextW(wnd_.get(), text.c_str());
    TextChanged();
    if (AccessibleRole() != AccRole::None && AccessibleName() == text)
        NotifyAccessibleEvent(*this, EVENT_OBJECT_NAMECHANGE);
}

void WinControl::UIStateChanged() {
    for (auto& c : controls_)
        c->UIStateChanged();
}

AccStates WinControl::AccessibleStates() const noexcept {
    AccStates s = Control::AccessibleStates();
    if (wnd_) {
        if (!::IsWindowVisible(wnd_.get()))
            s |= acc::Invisible;
        if (!::IsWindowEnabled(wnd_.get()))
            s |= acc::Unavailable;
    }
    if (TabStop() && !(s & (acc::Invisible | acc::Unavailable)))
        s |= acc::Focusable;
    if (Focused())
        s |= acc::Focused;
    return s;
}

RECT WinControl::AccessibleBounds() const noexcept {
    RECT r{};
    if (wnd_)
        ::GetWindowRect(wnd_.get(), &r);
    return r;
}

void WinControl::Invalidate() {
    if (wnd_ && !PaintsHeldBack())
        ::InvalidateRect(wnd_.get(), nullptr, FALSE);
}

void WinControl::Repaint() {
    if (!wnd_ || PaintsHeldBack())
        return;
    ::InvalidateRect(wnd_.get(), nullptr, FALSE);
    ::UpdateWindow(wnd_.get());
}

void WinControl::SetTabOrder(int order) {
    tabOrder_ = order;
}

bool WinControl::Focused() const noexcept {
    return wnd_ && ::GetFocus() == wnd_.get();
}

bool WinControl::CanFocus() const noexcept {
    if (!ParentForm())
        return false;
    // Forms lie at the top of their chains: every control below must show.
    for (const Control* c = this; c->Parent(); c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

void WinControl::SetFocus() {
    if (!CanFocus())
        throw std::runtime_error("Cannot focus a disabled or invisible window");
    if (WinControl* p = Parent(); p && p->DeferFocus(*this))
        return;
    ::SetFocus(Handle());
}

Control* WinControl::CapturedChild() const noexcept {
    for (auto& c : controls_)
        if (c->HoldsParentCapture())
            return c.get();
    return nullptr;
}

void WinControl::TabOrderList(std::vector<WinControl*>& out) const {
    for (WinControl* c : TabList()) {
        out.push_back(c);
        c->TabOrderList(out);
    }
}

WinControl* WinControl::FindNextControl(WinControl* current, bool forward, bool checkTabStop,
                                        bool checkParent) const {
    std::vector<WinControl*> list;
    TabOrderList(list);
    if (list.empty())
        return nullptr;
    const int n = static_cast<int>(list.size());
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    if (start == n)
        start = forward ? n - 1 : 0; // no current control: begin at the first (or last)
    for (int step = 1; step <= n; ++step) {
        WinControl* c = list[((start + (forward ? step : -step)) % n + n) % n];
        if ((!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this) && c->CanFocus())
            return c;
    }
    return nullptr;
}

void WinControl::SelectNext(WinControl* current, bool forward, bool checkTabStop) {
    if (WinControl* next = FindNextControl(current, forward, checkTabStop, !checkTabStop))
        next->SetFocus();
}

std::vector<WinControl*> WinControl::TabList() const {
    std::vector<WinControl*> list;
    for (auto& c : controls_)
        if (WinControl* w = c->AsWinControl())
            list.push_back(w);
    std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->tabOrder_ < b->tabOrder_; });
    return list;
}

bool WinControl::DialogKey(WORD key, ShiftState shift) {
    for (auto& c : controls_)
        if (c->DialogKey(key, shift))
            return true;
    return false;
}

bool WinControl::DialogChar(wchar_t ch) {
    for (auto& c : controls_)
        if (c->DialogChar(ch))
            return true;
    return false;
}

void WinControl::FocusChanged(Control* focused) {
    for (auto& c : controls_)
        c->FocusChanged(focused);
}

void WinControl::KeyDown(WORD& key, ShiftState shift) {
    if (OnKeyDown)
        OnKeyDown(*this, key, shift);
}

void WinControl::KeyUp(WORD& key, ShiftState shift) {
    if (OnKeyUp)
        OnKeyUp(*this, key, shift);
}

void WinControl::KeyPress(wchar_t& key) {
    if (OnKeyPress)
        OnKeyPress(*this, key);
}

} // namespace fw
