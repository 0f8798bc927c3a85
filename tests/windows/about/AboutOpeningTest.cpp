// Opening the About dialog from the launcher: placement over it wherever it
// is, the launcher disabled meanwhile, the dialog gone afterwards; the
// libraries it brings in, all from the system; and the time and resources one
// opening costs.
#include "AboutSupport.h"
#include "TestSupport.h"

#include "ui/Main.h"

#include "framework/Application.h"

#include <gtest/gtest.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwctype>
#include <string>
#include <vector>

namespace {

using namespace about_test;
using testing_support::PumpFor;
using testing_support::PumpIdle;
using testing_support::PumpUntil;

struct Launcher {
    ui::TFormMain form;
    Launcher() {
        form.Show();
        PumpUntil([&] { return form.Active(); });
    }
    void MoveTo(int left, int top) {
        form.SetBounds(left, top, form.Width(), form.Height());
        PumpIdle();
    }
    void OpenAbout(const std::function<void(ui::TFormAbout&)>& drive) {
        WithDialogOpenedBy([&] { form.ButtonAboutClick(*form.Button(L"ButtonAbout")); }, drive);
    }
};

// Centred over the launcher, then moved by the least distance wholly into the work
// area, so that its title bar can be reached: exactly centred wherever that fits.
TEST(AboutOpening, TheDialogIsCentredOverTheLauncherAndWhollyOnTheScreen) {
    Launcher launcher;
    const int sw = ::GetSystemMetrics(SM_CXSCREEN), sh = ::GetSystemMetrics(SM_CYSCREEN);
    RECT work;
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    const POINT places[] = {{100, 100}, {sw / 2, sh / 3}, {-300, -150}, {sw - 100, sh - 60}, {-443, 20}};
    for (const POINT p : places) {
        launcher.MoveTo(p.x, p.y);
        RECT lr;
        ::GetWindowRect(launcher.form.Handle(), &lr);
        ASSERT_EQ(lr.left, p.x);
        launcher.OpenAbout([&](ui::TFormAbout& d) {
            RECT dr;
            ::GetWindowRect(d.Handle(), &dr);
            const int lw = lr.right - lr.left, lh = lr.bottom - lr.top;
            const int dw = dr.right - dr.left, dh = dr.bottom - dr.top;
            // Truncating division: a dialog larger than the launcher starts above and left of it.
            const int centredLeft = lr.left + (lw - dw) / 2, centredTop = lr.top + (lh - dh) / 2;
            const int left = std::max<int>(work.left, std::min<int>(centredLeft, work.right - dw));
            const int top = std::max<int>(work.top, std::min<int>(centredTop, work.bottom - dh));
            EXPECT_EQ(dr.left, left) << "launcher at " << p.x << "," << p.y;
            EXPECT_EQ(dr.top, top) << "launcher at " << p.x << "," << p.y;
            if (left == centredLeft && top == centredTop) {
                EXPECT_LE(std::abs((dr.left + dr.right) - (lr.left + lr.right)), 2);
            }
            EXPECT_EQ(d.Left(), dr.left);
            EXPECT_EQ(d.Top(), dr.top);
        });
    }
}

TEST(AboutOpening, TheLauncherIsDisabledWhileTheDialogIsOpenAndTheDialogGoesAfterwards) {
    Launcher launcher;
    const int windowsBefore = ThreadWindowCount();
    HWND dialog = nullptr;
    launcher.OpenAbout([&](ui::TFormAbout& d) {
        dialog = d.Handle();
        EXPECT_FALSE(::IsWindowEnabled(launcher.form.Handle()));
        EXPECT_EQ(::GetWindow(d.Handle(), GW_OWNER), launcher.form.Handle()) << "owned by the launcher";
        // A click on the launcher does nothing while the dialog is open (moved
        // aside first: centred, it covers the whole launcher).
        RECT lr;
        ::GetWindowRect(launcher.form.Handle(), &lr);
        d.SetBounds(lr.right + 10, lr.top, d.Width(), d.Height());
        PumpIdle();
        ShellRecorder shell;
        ClickControl(*launcher.form.Button(L"ButtonHome"));
        EXPECT_TRUE(shell.Calls().empty());
        Key(VK_RETURN);
        WaitForResult(d);
    });
    EXPECT_TRUE(::IsWindowEnabled(launcher.form.Handle()));
    EXPECT_FALSE(::IsWindow(dialog)) << "destroyed after closing";
    EXPECT_EQ(ThreadWindowCount(), windowsBefore);
    // Every opening makes a new dialog.
    launcher.OpenAbout([&](ui::TFormAbout& d) {
        EXPECT_EQ(d.PageControlMain().ActivePageIndex(), 0);
        d.PageControlMain().SetActivePage(d.PageControlMain().Page(1));
    });
    launcher.OpenAbout([&](ui::TFormAbout& d) { EXPECT_EQ(d.PageControlMain().ActivePageIndex(), 0); });
}

// True when neither the window nor any of its descendants waits for a paint.
bool FullyPainted(HWND h) {
    if (::GetUpdateRect(h, nullptr, FALSE))
        return false;
    for (HWND c = ::GetWindow(h, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
        if (::IsWindowVisible(c) && !FullyPainted(c))
            return false;
    return true;
}

std::wstring Lower(std::wstring s) {
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

std::wstring ModulePath(HMODULE m) {
    wchar_t path[32768];
    const DWORD n = ::GetModuleFileNameW(m, path, 32768);
    return n && n < 32768 ? Lower(std::wstring(path, n)) : L"";
}

TEST(AboutOpening, EveryLibraryLoadedLiesInTheSystemFolderOrTheSideBySideStoreAndTheControlsAreVersion6) {
    Launcher launcher;
    launcher.OpenAbout([&](ui::TFormAbout& d) { d.SetModalResult(fw::mrOk); });
    wchar_t system[MAX_PATH], windows[MAX_PATH];
    ::GetSystemDirectoryW(system, MAX_PATH);
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring systemDir = Lower(system) + L"\\", sxsDir = Lower(windows) + L"\\winsxs\\";
    const std::wstring self = ModulePath(nullptr);
    std::vector<HMODULE> modules(1024);
    DWORD bytes = 0;
    ASSERT_TRUE(::EnumProcessModules(::GetCurrentProcess(), modules.data(),
                                     static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &bytes));
    modules.resize(bytes / sizeof(HMODULE));
    ASSERT_GT(modules.size(), 3u);
    for (HMODULE m : modules) {
        const std::wstring path = ModulePath(m);
        if (path == self)
            continue;
        EXPECT_TRUE(path.starts_with(systemDir) || path.starts_with(sxsDir)) << path;
    }
    // The manifest's common controls, version 6 from the side-by-side store,
    // not the system folder's older ones.
    const std::wstring comctl = ModulePath(::GetModuleHandleW(L"comctl32.dll"));
    EXPECT_TRUE(comctl.starts_with(sxsDir) &&
                comctl.find(L"microsoft.windows.common-controls_") != std::wstring::npos &&
                comctl.find(L"_6.0.") != std::wstring::npos)
        << "the About dialog's common controls: " << comctl;
}

TEST(AboutOpening, OpeningAndClosingCostsAreReportedAndTwoHundredCyclesLeakNothing) {
    Launcher launcher;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };

    // One opening to its first full paint, and its closing, timed without the test driver.
    const auto t0 = Clock::now();
    Clock::time_point painted{}, closing{};
    {
        auto dlg = std::make_unique<ui::TFormAbout>(&launcher.form);
        struct Probe {
            ui::TFormAbout* dlg;
            Clock::time_point* painted;
            Clock::time_point* closing;
        };
        static Probe probe;
        probe = {dlg.get(), &painted, &closing};
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR, DWORD) {
            ui::TFormAbout* d = probe.dlg;
            if (!d->HandleAllocated() || !::IsWindowVisible(d->Handle()) || !FullyPainted(d->Handle()))
                return;
            *probe.painted = Clock::now();
            *probe.closing = Clock::now();
            d->SetModalResult(fw::mrOk);
        });
        dlg->ShowModal();
        ::KillTimer(nullptr, timer);
    }
    const auto closed = Clock::now();
    std::printf(
        "About dialog: first full paint after %.1f ms (timer resolution ~1-15 ms), closed and destroyed "
        "in %.1f ms\n",
        ms(painted - t0), ms(closed - closing));
    EXPECT_LT(ms(painted - t0), 2000.0);

    // Wine without a window manager waits two seconds for the window manager
    // whenever a captioned window hides; then fewer cycles keep the run short.
    const bool slowHide = ms(closed - closing) > 1000.0;
    if (slowHide)
        std::printf("closing waits for a window manager that is not there: 20 cycles instead of 200\n");

    // Warm up once more, then count.
    launcher.OpenAbout([](ui::TFormAbout& d) { d.SetModalResult(fw::mrOk); });
    PumpIdle();
    const int windows0 = ThreadWindowCount(), gdi0 = GdiObjectCount();
    const DWORD user0 = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
    const size_t mem0 = PrivateBytes();
    const auto cycles0 = Clock::now();
    const int kCycles = slowHide ? 20 : 200;
    for (int i = 0; i < kCycles; ++i) {
        auto dlg = std::make_unique<ui::TFormAbout>(&launcher.form);
        static ui::TFormAbout* current;
        current = dlg.get();
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR, DWORD) {
            if (current->HandleAllocated() && ::IsWindowVisible(current->Handle()) &&
                FullyPainted(current->Handle()))
                current->SetModalResult(fw::mrOk);
        });
        dlg->ShowModal();
        ::KillTimer(nullptr, timer);
    }
    PumpIdle();
    const double perCycle = ms(Clock::now() - cycles0) / kCycles;
    const int windows1 = ThreadWindowCount(), gdi1 = GdiObjectCount();
    const DWORD user1 = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
    const size_t mem1 = PrivateBytes();
    std::printf(
        "%d open/paint/close cycles: %.1f ms each; windows %d -> %d, GDI objects %d -> %d, USER objects "
        "(GetGuiResources) %lu -> %lu, private bytes %zu -> %zu KiB\n",
        kCycles, perCycle, windows0, windows1, gdi0, gdi1, user0, user1, mem0 / 1024, mem1 / 1024);
    EXPECT_EQ(windows1, windows0);
    EXPECT_LE(gdi1, gdi0 + 2) << "GDI objects leak";
    EXPECT_LE(user1, user0 + 2);
    EXPECT_LT(mem1, mem0 + 4 * 1024 * 1024) << "memory grows with every opening";
}

} // namespace
