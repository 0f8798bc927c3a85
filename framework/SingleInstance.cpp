#include "SingleInstance.h"

#include "Application.h"

#include <string>

namespace fw {

namespace {

// How long a new start waits, in all, for the first copy to show itself or end:
// both may have been started at once, or the first may be closing.
constexpr DWORD kWaitForFirst = 5000;
// A running copy answers at once; one that does not within this is closing.
constexpr UINT kAnswerWithin = 500;
// Between two looks for the first copy's window.
constexpr DWORD kLookAgain = 50;

// Asks the first copy to show itself: true once it says it has.
bool AskToShow() {
    for (HWND w = nullptr; (w = ::FindWindowExW(nullptr, w, Application::kWindowClass, nullptr));) {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(w, &pid);
        if (pid == ::GetCurrentProcessId())
            continue;
        // Only the foreground program (this one, just started by the user)
        // may hand the foreground on.
        ::AllowSetForegroundWindow(pid);
        DWORD_PTR answer = 0;
        if (::SendMessageTimeoutW(w, Application::ShowMessage(), 0, 0, SMTO_ABORTIFHUNG, kAnswerWithin,
                                  &answer) &&
            static_cast<LRESULT>(answer) == Application::kShownReply)
            return true;
    }
    return false;
}

} // namespace

SingleInstance::SingleInstance(const wchar_t* name) {
    // "Local\": the session's namespace, so another user's session has its own.
    // The first copy owns the mutex until it ends; a later one only opens it.
    const std::wstring full = std::wstring(L"Local\\") + name;
    mutex_.reset(::CreateMutexW(nullptr, TRUE, full.c_str()));
    first_ = !mutex_ || ::GetLastError() != ERROR_ALREADY_EXISTS;
}

SingleInstance::~SingleInstance() {
    if (first_ && mutex_)
        ::ReleaseMutex(mutex_.get());
}

bool SingleInstance::ShowFirstOrTakeOver() {
    if (first_)
        return true;
    const ULONGLONG deadline = ::GetTickCount64() + kWaitForFirst;
    for (;;) {
        // The first copy has ended (its mutex is released or abandoned): run in its place.
        const DWORD waited = ::WaitForSingleObject(mutex_.get(), 0);
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
            first_ = true;
            return true;
        }
        if (AskToShow())
            return false;
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline)
            return false;
        const DWORD left = static_cast<DWORD>(deadline - now);
        const DWORD wait = ::WaitForSingleObject(mutex_.get(), left < kLookAgain ? left : kLookAgain);
        if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) {
            first_ = true;
            return true;
        }
    }
}

} // namespace fw
