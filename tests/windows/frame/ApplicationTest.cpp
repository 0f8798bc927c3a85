// The application object: the cursor table and the cursor override, a loop
// that waits instead of spinning, minimise and restore, and the one exception
// handler behind every window procedure.
#include "FrameSupport.h"
#include "TestSupport.h"

#include "framework/Application.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace frame_tests;
using testing_support::MoveMouse;
using testing_support::PumpFor;
using testing_support::PumpUntil;

namespace {

// Message numbers above WM_APP, so they cannot clash with system messages; the hooks recognise
// them by value alone.
constexpr UINT kPing = WM_APP + 17;
constexpr UINT kThrow = WM_APP + 18;

// Predefined cursors loaded with a null instance are shared, so each call returns the same handle
// and the tests can compare handles with EXPECT_EQ.
HCURSOR SystemCursor(LPCWSTR id) {
    return ::LoadCursorW(nullptr, id);
}

// GetThreadTimes gives kernel and user time in 100 ns units; each FILETIME's two halves are joined
// and divided by 10000, so 1,500,000 units become 150 ms; the sum is this thread's processor time.
ULONGLONG ThreadCpuMs() {
    FILETIME created, exited, kernel, user;
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    auto ms = [](FILETIME f) { return ((ULONGLONG(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 10000; };
    return ms(kernel) + ms(user);
}

// Puts the test's own OnException back whatever happens.
struct ExceptionRecorder {
    // The handler in place before the test is kept here so the destructor can put it back even
    // when an ASSERT leaves the test early.
    std::function<void(const std::wstring&)> saved = fw::Application::Instance().OnException;
    // Messages in the order they arrived; the tests check them by count and index.
    std::vector<std::wstring> messages;
    ExceptionRecorder() {
        // The lambda captures this, so the recorder must live at least as long as any window
        // procedure that may call the handler.
        fw::Application::Instance().OnException = [this](const std::wstring& m) { messages.push_back(m); };
    }
    ~ExceptionRecorder() { fw::Application::Instance().OnException = saved; }
};

} // namespace

TEST(ApplicationCursors, HandPointEntryIsTheSystemHand) {
    EXPECT_EQ(fw::Application::Instance().GetCursor(fw::crHandPoint), SystemCursor(IDC_HAND));
    EXPECT_EQ(fw::Application::Instance().GetCursor(fw::crHourGlass), SystemCursor(IDC_WAIT));
    EXPECT_EQ(fw::Application::Instance().GetCursor(fw::crDefault), SystemCursor(IDC_ARROW));
}

// Form a holds a windowless control and form b a control with its own window, so both ways a
// cursor gets chosen are covered.
TEST(ApplicationCursors, ScreenCursorShowsOnEveryWindowOfTheProgram) {
    HookedForm a, b;
    auto& handA = a.Create<fw::Control>(); // windowless
    handA.SetBounds(0, 0, 100, 100);
    handA.SetCursor(fw::crHandPoint);
    ShowAt(a, 100, 100, 150, 150);
    auto& handB = b.Create<fw::WinControl>(); // a window of its own
    handB.SetBounds(10, 10, 100, 100);
    handB.SetCursor(fw::crHandPoint);
    ShowAt(b, 400, 100, 150, 150);
    // overA is 20,20 into form a, on handA; overB is 40,40 into form b, on handB; overBForm is
    // 130,130 into form b, past handB, which ends at 110.
    const POINT overA{120, 120}, overB{440, 140}, overBForm{530, 230};

    // Without the override every control shows its own cursor.
    MoveMouse(overA.x, overA.y);
    EXPECT_EQ(::GetCursor(), SystemCursor(IDC_HAND));
    MoveMouse(overB.x, overB.y);
    EXPECT_EQ(::GetCursor(), SystemCursor(IDC_HAND));

    // The override must change the visible cursor at once, with no mouse move to trigger it.
    fw::Application::Instance().SetScreenCursor(fw::crHourGlass);
    EXPECT_EQ(::GetCursor(), SystemCursor(IDC_WAIT)) << "at once";
    // The route crosses both kinds of control and bare form area, and returns to overA, so the
    // override must win wherever the mouse is.
    for (POINT p : {overA, overBForm, overB, overA}) {
        MoveMouse(p.x, p.y);
        // Pumping lets each move's cursor message be handled before the cursor is read.
        PumpFor(30);
        EXPECT_EQ(::GetCursor(), SystemCursor(IDC_WAIT)) << p.x << "," << p.y;
    }
    fw::Application::Instance().SetScreenCursor(fw::crDefault);
    // The mouse still lies on handA, so ending the override must bring back the hand with no
    // further move.
    EXPECT_EQ(::GetCursor(), SystemCursor(IDC_HAND)) << "the control under the mouse chooses again at once";
    MoveMouse(overBForm.x, overBForm.y);
    EXPECT_EQ(::GetCursor(), SystemCursor(IDC_ARROW));
}

TEST(ApplicationLoop, HandleMessageWaitsForTheNextMessage) {
    HookedForm form;
    bool pinged = false;
    form.hook = [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == kPing)
            pinged = true;
        return std::nullopt;
    };
    HWND wnd = form.Handle();
    // Draining what is already queued makes the loop below start on an empty queue.
    fw::Application::Instance().ProcessMessages();
    const ULONGLONG start = ::GetTickCount64();
    std::thread poster([wnd] {
        ::Sleep(300);
        ::PostMessageW(wnd, kPing, 0, 0);
    });
    int calls = 0;
    // The loop is bounded by 1000 calls and three seconds, so a HandleMessage that returns at once
    // fails the test instead of hanging it.
    while (!pinged && calls < 1000 && ::GetTickCount64() - start < 3000) {
        fw::Application::Instance().HandleMessage();
        ++calls;
    }
    poster.join();
    EXPECT_TRUE(pinged);
    // 250 rather than 300 allows for the coarseness of the tick count.
    EXPECT_GE(::GetTickCount64() - start, 250u);
    // A polling loop would make hundreds of calls in the 300 ms wait; up to 20 leaves room for
    // stray messages.
    EXPECT_LE(calls, 20) << "an empty queue is waited on, not polled";
}

TEST(ApplicationLoop, IdleLoopUsesAlmostNoProcessorTime) {
    // A timer that posts a message every 100 ms, so the loop wakes now and then.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
        ::PostThreadMessageW(::GetCurrentThreadId(), WM_NULL, 0, 0);
    });
    ASSERT_NE(timer, 0u);
    fw::Application::Instance().ProcessMessages();
    const ULONGLONG cpu0 = ThreadCpuMs(), start = ::GetTickCount64();
    int calls = 0;
    // One second of wall time, whatever number of calls that takes.
    while (::GetTickCount64() - start < 1000) {
        fw::Application::Instance().HandleMessage();
        ++calls;
    }
    const ULONGLONG cpu = ThreadCpuMs() - cpu0;
    ::KillTimer(nullptr, timer);
    // 150 ms of processor time in 1000 ms of wall time is under 15 percent.
    EXPECT_LT(cpu, 150u) << "processor time over one second of idling, ms";
    // The 100 ms timer gives about ten timer messages and ten posted WM_NULL per second, about 20
    // wakeups; at least 10 shows the loop woke, under 200 shows it did not spin.
    EXPECT_GE(calls, 10) << "the timer's messages woke the loop";
    EXPECT_LT(calls, 200);
}

TEST(ApplicationWindow, MinimizeHidesTheMainFormAndRestoreBringsItBackInPlace) {
    fw::Application& app = fw::Application::Instance();
    // The destructor runs even when an ASSERT returns early, so no main form is left over for
    // later tests.
    struct Cleanup {
        ~Cleanup() { fw::Application::Instance().DestroyForms(); }
    } cleanup;
    auto& form = app.CreateForm<HookedForm>();
    ASSERT_EQ(app.MainForm(), &form);
    ShowAt(form, 150, 160, 300, 200);
    HWND wnd = form.Handle();
    RECT before{};
    ::GetWindowRect(wnd, &before);

    app.Minimize();
    PumpFor(50);
    EXPECT_FALSE(::IsWindowVisible(wnd));
    EXPECT_TRUE(::IsIconic(app.Handle())) << "the taskbar button stays, minimised";
    app.Restore();
    // Restoring may finish only after messages are handled, so the test waits for the form to be
    // visible.
    PumpUntil([&] { return ::IsWindowVisible(wnd) != FALSE; });
    EXPECT_TRUE(::IsWindowVisible(wnd));
    EXPECT_FALSE(::IsIconic(app.Handle()));
    RECT after{};
    ::GetWindowRect(wnd, &after);
    EXPECT_TRUE(::EqualRect(&before, &after));

    // The same through the system's own commands: the form's minimise, the taskbar button's restore.
    ::SendMessageW(wnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // SendMessageW returns only after the command is handled, so no pumping is needed before the
    // check.
    EXPECT_FALSE(::IsWindowVisible(wnd));
    ::SendMessageW(app.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(::IsWindowVisible(wnd));
    ::GetWindowRect(wnd, &after);
    EXPECT_TRUE(::EqualRect(&before, &after));
}

TEST(ApplicationErrors, ExceptionInAWindowProcedureReachesTheHandlerAndTheProgramGoesOn) {
    ExceptionRecorder recorder;
    HookedForm form;
    form.hook = [](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == kThrow)
            throw std::runtime_error("thrown in the window procedure");
        return std::nullopt;
    };
    HWND wnd = form.Handle();
    // A result of 0 shows the exception was caught inside the window procedure and did not reach
    // SendMessageW's caller.
    EXPECT_EQ(::SendMessageW(wnd, kThrow, 0, 0), 0);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0], L"thrown in the window procedure");

    // Posted and dispatched by the loop, the same.
    ::PostMessageW(wnd, kThrow, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return recorder.messages.size() == 2; }));

    // The window and the loop still work.
    form.SetText(L"still here");
    wchar_t text[32] = {};
    ::GetWindowTextW(wnd, text, 32);
    EXPECT_STREQ(text, L"still here");
    bool pinged = false;
    form.hook = [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Once set, pinged stays true whatever messages come after.
        pinged = pinged || msg == kPing;
        return std::nullopt;
    };
    ::PostMessageW(wnd, kPing, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return pinged; }));

    // An exception from an event handler during a press stops there too.
    auto& c = form.Create<fw::Control>();
    c.SetBounds(0, 0, 50, 50);
    c.OnMouseDown = [](fw::Control&, fw::MouseButton, fw::ShiftState, int, int) {
        throw std::runtime_error("thrown by a handler");
    };
    ::SendMessageW(wnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
    ASSERT_EQ(recorder.messages.size(), 3u);
    EXPECT_EQ(recorder.messages[2], L"thrown by a handler");
}

TEST(ApplicationIdle, AnotherProgramsWindowUnderTheCursorIsNoControlOfOurs) {
    // A window of another thread, as a second launcher's window would be: it is
    // no control of ours.
    std::atomic<HWND> foreign{nullptr};
    std::atomic<bool> done{false};
    std::thread other([&] {
        // A topmost 80 by 80 popup at 600,600, so 640,640 is its centre and no window of this
        // thread covers it.
        HWND h = ::CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 600, 600, 80, 80,
                                   nullptr, nullptr, nullptr, nullptr);
        foreign = h;
        // The window's messages go to the thread that made it, so this thread pumps its own queue
        // until told to stop.
        while (!done) {
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageW(&msg);
            ::Sleep(5);
        }
        ::DestroyWindow(h);
    });
    ASSERT_TRUE(PumpUntil([&] { return foreign.load() != nullptr; }));
    MoveMouse(640, 640);
    // Waits until the cursor has really moved and the foreign window is the one hit there.
    ASSERT_TRUE(PumpUntil([&] {
        POINT p;
        return ::GetCursorPos(&p) && ::WindowFromPoint(p) == foreign.load();
    }));
    fw::Application::Instance().Idle();
    // The window under the cursor belongs to another thread, so Idle must find no control of ours
    // under the mouse.
    EXPECT_EQ(fw::Application::Instance().MouseControl(), nullptr);
    done = true;
    other.join();
    // Moves the mouse away so later tests do not start with it over a window.
    MoveMouse(5, 1000);
}
