/*
 * Implements the Windows test helpers: message pumping through the framework's Application, mouse
 * and keyboard input through SendInput, screen and region sampling, resource loading by scale, and
 * accessibility and WinEvent inspection. PumpFor goes through PumpUntil. WinEventLog records only
 * while the thread handles messages, and one global pointer links its static hook callback to the
 * live log.
 */
#include "TestSupport.h"

#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/PngResource.h"
#include "core/Scale.h"

namespace testing_support {

bool PumpUntil(const std::function<bool()>& pred, int timeoutMs) {
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    fw::Application& app = fw::Application::Instance();
    // pred is tested on entry, so a condition already met returns true without handling any
    // message.
    while (!pred()) {
        if (::GetTickCount64() > end)
            return false;
        app.ProcessMessages();
        app.Idle();
        // Testing right after the round returns as soon as that round made pred true, instead of
        // first waiting up to 10 ms for more input.
        if (pred())
            return true;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void PumpIdle() {
    fw::Application::Instance().ProcessMessages();
    fw::Application::Instance().Idle();
}

void PumpFor(int ms) {
    // The predicate never holds, so this always runs to the timeout, and the false result is
    // dropped.
    PumpUntil([] { return false; }, ms);
}

void MoveMouse(int x, int y) {
    ::SetCursorPos(x, y);
    SendMouseMoveInput(x, y);
    PumpIdle();
}

void SendMouseMoveInput(int x, int y) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
    // Absolute coordinates are scaled to 65536 steps across the primary screen and rounded to
    // nearest; the 64-bit product keeps x * 65536 from overflowing int once x passes 32767. For
    // example, x = 960 on a 1920-wide screen gives 32768.
    in.mi.dx = static_cast<LONG>((x * 65536LL + w / 2) / w);
    in.mi.dy = static_cast<LONG>((y * 65536LL + h / 2) / h);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &in, sizeof in);
}

void MouseButton(bool left, bool down) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    // No coordinates are given, so the press or release happens where the cursor already is.
    in.mi.dwFlags = left ? (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP)
                         : (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
    ::SendInput(1, &in, sizeof in);
}

void KeyPress(WORD vk, bool down) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &in, sizeof in);
}

fw::Bitmap CaptureScreen(const RECT& r) {
    fw::Bitmap bmp(r.right - r.left, r.bottom - r.top, 24);
    fw::BitmapCanvas canvas(bmp);
    fw::WindowDC screen(nullptr);
    ::BitBlt(canvas.Handle(), 0, 0, bmp.Width(), bmp.Height(), screen.get(), r.left, r.top, SRCCOPY);
    return bmp;
}

std::vector<bool> RegionPixels(HRGN rgn, int w, int h) {
    // The pixel (x, y) sits at y * w + x; the size_t casts keep that product from overflowing int.
    std::vector<bool> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] = ::PtInRegion(rgn, x, y) != FALSE;
    return px;
}

bool RunningUnderWine() {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports wine_get_version; the one in Windows does not.
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

VARIANT ChildId(long child) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = child;
    return v;
}

AccessibleFacts Facts(IAccessible* acc, long child) {
    AccessibleFacts f;
    const VARIANT id = ChildId(child);
    auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
        BSTR b = nullptr;
        // SysStringLen gives the whole string, embedded NULs included; a failed call or a null
        // BSTR gives an empty string.
        std::wstring s = SUCCEEDED((acc->*get)(id, &b)) && b ? std::wstring(b, ::SysStringLen(b)) : L"";
        ::SysFreeString(b);
        return s;
    };
    f.name = text(&IAccessible::get_accName);
    f.description = text(&IAccessible::get_accDescription);
    f.value = text(&IAccessible::get_accValue);
    f.defaultAction = text(&IAccessible::get_accDefaultAction);
    VARIANT v;
    if (SUCCEEDED(acc->get_accRole(id, &v)))
        f.role = v.lVal;
    if (SUCCEEDED(acc->get_accState(id, &v)))
        f.states = v.lVal;
    long x = 0, y = 0, w = 0, h = 0;
    acc->accLocation(&x, &y, &w, &h, id);
    // accLocation reports left, top, width and height, which are turned into right and bottom
    // edges here.
    f.location = RECT{x, y, x + w, y + h};
    return f;
}

fw::Bitmap Stored(const std::string& name, int dpi) {
    // Each char becomes one wchar_t, so only ASCII names arrive unchanged.
    const std::wstring wide(name.begin(), name.end());
    fw::Bitmap bitmap;
    if (dpi == core::kDesignDpi)
        bitmap.LoadFromResource(::GetModuleHandleW(nullptr), wide.c_str());
    else {
        const std::string scaled = core::ScaledResourceName(name, dpi);
        fw::LoadPngResource(bitmap, ::GetModuleHandleW(nullptr),
                            std::wstring(scaled.begin(), scaled.end()).c_str());
    }
    return bitmap;
}

const fw::Bitmap* PictureBitmap(const fw::Picture& p) {
    const auto* g = dynamic_cast<const fw::BitmapGraphic*>(p.GetGraphic());
    return g ? &g->GetBitmap() : nullptr;
}

namespace {
// The hook callback has no user data, so it reaches the log through this pointer. The latest log
// constructed receives the events, and destroying any log sets the pointer to null.
WinEventLog* currentLog = nullptr;
}

WinEventLog::WinEventLog()
    : hook_(::SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &WinEventLog::Hook, ::GetCurrentProcessId(), 0,
                              WINEVENT_OUTOFCONTEXT)) {
    currentLog = this;
}

WinEventLog::~WinEventLog() {
    if (hook_)
        ::UnhookWinEvent(hook_);
    currentLog = nullptr;
}

void CALLBACK WinEventLog::Hook(HWINEVENTHOOK, DWORD event, HWND wnd, LONG object, LONG child, DWORD, DWORD) {
    // Events arriving while no log is current are dropped.
    if (currentLog)
        currentLog->events_.push_back({event, wnd, object, child});
}

int WinEventLog::Count(DWORD event, HWND wnd, LONG child) const {
    int n = 0;
    for (const Event& e : events_)
        if (e.event == event && e.wnd == wnd && e.object == OBJID_CLIENT && e.child == child)
            ++n;
    return n;
}

} // namespace testing_support
