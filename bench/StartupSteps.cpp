// Where the launcher's start-up time goes, from the process's creation (the
// system's record of it) to the moment its window has painted and the queue is
// empty, every millisecond in a named step that adds up to the whole.
//
// Before wWinMain, two stamps split the gap: a TLS callback, which the loader
// calls once every imported library is loaded and initialised, and a static
// constructor that runs first of all, after the C runtime's own start. After
// them come the steps of the launcher's wWinMain in its order. The system calls
// the program's own code makes in each step are counted and timed through the
// executable's import table, so a picture or a region made twice shows as a
// count, and a wait on the display server as the time of the call that waits.
// A call's time includes the window procedures it runs, less the timed calls
// made inside them; the program's own code is what the calls leave of a step.
// bench_startup.py times the whole start from outside by X events; this splits it.
//
//   bench_startup_steps            one start (run it several times: the first pays for caches)
#include "controls/PNGGraphic.h"
#include "framework/Application.h"
#include "framework/SingleInstance.h"
#include "framework/SystemLibraries.h"
#include "ui/Main.h"

#include <ole2.h>

#include <algorithm>
#include <cstdio>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double NowMs() {
    FILETIME now;
    ::GetSystemTimePreciseAsFileTime(&now);
    ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
    return static_cast<double>(t.QuadPart) / 10000.0;
}

double CreatedMs() {
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    ULARGE_INTEGER t{{created.dwLowDateTime, created.dwHighDateTime}};
    return static_cast<double>(t.QuadPart) / 10000.0;
}

double loaderDone = 0;  // the TLS callback: every imported library loaded and initialised
double runtimeDone = 0; // the first static constructor: the C runtime has started

void NTAPI OnTls(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_PROCESS_ATTACH && loaderDone == 0)
        loaderDone = NowMs();
}

struct FirstConstructor {
    FirstConstructor() { runtimeDone = NowMs(); }
} firstConstructor __attribute__((init_priority(101)));

// The report, printed only at the end: writing it as the steps go would add the
// writing to the steps' times.
std::string report;

void Report(const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    report += line;
}

// One system function the program imports: its calls in the current step.
struct Import {
    const char* name;
    void* original;
    void* hook;
    int calls = 0;
    double ms = 0;
    double longestMs = 0;
};

template <int I, typename R, typename... A> R Timed(A... args);

template <int I, typename R, typename... A> void* HookFor(R (*)(A...)) {
    return reinterpret_cast<void*>(&Timed<I, R, A...>);
}

constexpr int kFirst = __COUNTER__ + 1;
#define ORVALIS_IMPORT(fn)                                                                                   \
    Import {                                                                                                 \
#fn, reinterpret_cast < void*>(&::fn), HookFor < __COUNTER__ - kFirst>(&::fn)                        \
    }
Import imports[] = {
    // Windows and their placement, shape and painting.
    ORVALIS_IMPORT(RegisterClassExW), ORVALIS_IMPORT(CreateWindowExW), ORVALIS_IMPORT(ShowWindow),
    ORVALIS_IMPORT(SetWindowPos), ORVALIS_IMPORT(SetWindowRgn), ORVALIS_IMPORT(InvalidateRect),
    ORVALIS_IMPORT(RedrawWindow), ORVALIS_IMPORT(UpdateWindow), ORVALIS_IMPORT(BeginPaint),
    ORVALIS_IMPORT(GetDC), ORVALIS_IMPORT(GetDCEx), ORVALIS_IMPORT(SetTimer),
    // Resources and pictures.
    ORVALIS_IMPORT(FindResourceW), ORVALIS_IMPORT(LoadResource), ORVALIS_IMPORT(LoadImageW),
    ORVALIS_IMPORT(LoadCursorW), ORVALIS_IMPORT(LoadIconW), ORVALIS_IMPORT(CreateDIBSection),
    ORVALIS_IMPORT(CreateCompatibleBitmap), ORVALIS_IMPORT(CreateCompatibleDC), ORVALIS_IMPORT(GetDIBits),
    ORVALIS_IMPORT(GetObjectW), ORVALIS_IMPORT(BitBlt), ORVALIS_IMPORT(StretchBlt),
    ORVALIS_IMPORT(StretchDIBits), ORVALIS_IMPORT(SetDIBitsToDevice),
    // Regions.
    ORVALIS_IMPORT(CreateRectRgn), ORVALIS_IMPORT(ExtCreateRegion), ORVALIS_IMPORT(CombineRgn),
    // Fonts and text.
    ORVALIS_IMPORT(CreateFontIndirectW), ORVALIS_IMPORT(GetTextExtentPoint32W),
    ORVALIS_IMPORT(GetTextMetricsW), ORVALIS_IMPORT(DrawTextW), ORVALIS_IMPORT(ExtTextOutW),
    // Menus, libraries, OLE and COM.
    ORVALIS_IMPORT(CreatePopupMenu), ORVALIS_IMPORT(InsertMenuItemW), ORVALIS_IMPORT(AppendMenuW),
    ORVALIS_IMPORT(LoadLibraryExW), ORVALIS_IMPORT(LoadLibraryW), ORVALIS_IMPORT(CreateMutexW),
    ORVALIS_IMPORT(OleInitialize), ORVALIS_IMPORT(CoInitializeEx), ORVALIS_IMPORT(CoCreateInstance),
    // Monitors, the pointer, messages and the focus.
    ORVALIS_IMPORT(MonitorFromPoint), ORVALIS_IMPORT(GetMonitorInfoW), ORVALIS_IMPORT(GetCursorPos),
    ORVALIS_IMPORT(SendMessageW), ORVALIS_IMPORT(PeekMessageW), ORVALIS_IMPORT(SetFocus),
    ORVALIS_IMPORT(SetForegroundWindow), ORVALIS_IMPORT(TrackMouseEvent)};
#undef ORVALIS_IMPORT

// Time spent in timed calls made from inside the current one (a window
// procedure run by ShowWindow that paints, say): each call is charged only its
// own time, so the calls of a step add up to no more than the step.
double innerMs = 0;
int depth = 0; // timed calls under way

// Run once when the program's own code (no window procedure) next returns from the
// named call: a step that ends inside a call of the framework's.
const char* splitAfter = nullptr;
void (*onSplit)() = nullptr;

template <int I, typename R, typename... A> R Timed(A... args) {
    Import& import = imports[I];
    const double outerInner = innerMs;
    innerMs = 0;
    ++depth;
    const double start = NowMs();
    R result = reinterpret_cast<R (*)(A...)>(import.original)(args...);
    const double took = NowMs() - start;
    --depth;
    import.ms += took - innerMs;
    import.longestMs = std::max(import.longestMs, took - innerMs);
    ++import.calls;
    innerMs = outerInner + took;
    if (depth == 0 && splitAfter && std::strcmp(import.name, splitAfter) == 0) {
        splitAfter = nullptr;
        onSplit();
    }
    return result;
}

// Points the executable's import slots of the functions above at their timed
// stand-ins. The launcher's own code and its libraries are linked into this
// executable, so every call they make goes through these slots.
void TimeImports() {
    auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name; ++d) {
        for (auto* slot = reinterpret_cast<void**>(base + d->FirstThunk); *slot; ++slot) {
            for (const Import& import : imports) {
                if (*slot != import.original)
                    continue;
                DWORD was;
                ::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &was);
                *slot = import.hook;
                ::VirtualProtect(slot, sizeof *slot, was, &was);
            }
        }
    }
}

class Steps {
public:
    explicit Steps(double created) : created_(created), last_(created) {}

    // Ends the step that began at the previous stamp; prints it with the calls made in it.
    void Step(const char* what, double at = NowMs()) {
        double inCalls = 0;
        Report("  %-62s %7.2f ms\n", what, at - last_);
        for (Import& import : imports) {
            if (import.calls)
                Report("      %-26s x%-3d %7.2f ms  (longest %.2f ms)\n", import.name, import.calls,
                       import.ms, import.longestMs);
            inCalls += import.ms;
            import.calls = 0;
            import.ms = 0;
            import.longestMs = 0;
        }
        if (inCalls > 0)
            Report("      %-31s %7.2f ms\n", "the program's own code", at - last_ - inCalls);
        last_ = at;
    }

    void Total() const {
        Report("  %-62s %7.2f ms\n", "in all, from process creation to the first paint", last_ - created_);
    }

private:
    double created_;
    double last_;
};

} // namespace

// Called by the loader for this executable after its imported libraries.
extern "C" __attribute__((section(".CRT$XLB"), used)) const PIMAGE_TLS_CALLBACK orvalisStepsTls = OnTls;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const double entered = NowMs();
    Steps steps(CreatedMs());
    Report("bench_startup_steps:\n");
    // scripts/bench stamps the moment it starts us (Unix time, seconds): what Wine's
    // Unix side spends before the process exists is then a step too.
    if (const char* launched = std::getenv("ORVALIS_LAUNCHED_AT")) {
        constexpr double kUnixEpochMs = 11644473600000.0; // 1970 in the system's 1601-based time
        Steps before(std::atof(launched) * 1000.0 + kUnixEpochMs);
        before.Step("from the launch to process creation (wine-run, Wine's Unix start)", CreatedMs());
    }
    if (loaderDone > 0) {
        steps.Step("Wine's process start, the loader and the imported libraries", loaderDone);
        steps.Step("the C runtime's start", runtimeDone);
    } else {
        steps.Step("Wine's process start, the loader, libraries and C runtime", runtimeDone);
    }
    steps.Step("static initialisation (the libraries' globals)", entered);
    TimeImports();
    steps.Step("(this benchmark's own set-up: the import table)");

    fw::syslib::RestrictLibrarySearch();
    steps.Step("library search restricted");
    const fw::SingleInstance instance(L"Orvalis.Launcher.StartupSteps");
    steps.Step("single-instance check (named mutex)");
    fw::Application& app = fw::Application::Instance();
    steps.Step("application object");
    ui::InitializeMainModule();
    controls::RegisterPNGGraphic();
    steps.Step("module initialisation (hand cursor, picture type)");
    const bool ole = SUCCEEDED(::OleInitialize(nullptr));
    steps.Step("OleInitialize");
    app.Initialize();
    app.SetTitle(L"Orvalis.");
    steps.Step("application: Initialize, title");
    // The form makes the application's hidden window first, as its owner: timed on its own here.
    app.Handle();
    steps.Step("the application's hidden window");
    app.CreateForm<ui::TFormMain>();
    steps.Step("TFormMain: skin, region, labels, nine buttons (their windows later), menus");
    // What Application::Run does before its loop. The form's paint draws the whole first
    // frame, its buttons' faces too; Wine sends it to the screen at the paint's end. The
    // buttons' windows are made after it, still inside the call.
    static Steps* shown = &steps;
    splitAfter = "UpdateWindow";
    onSplit = [] {
        shown->Step("showing the form: activation, the first frame's one paint");
        shown->Total();
        Report("after the first frame:\n");
    };
    app.ShowMainForm();
    steps.Step("the buttons' windows, made once the frame is out");
    app.ProcessMessages();
    steps.Step("the queue until empty");
    // What the loop's first idle step does once the frame is out: not part of the start.
    app.Idle();
    steps.Step("the first idle step: the taskbar's window shown, the form's icons");
    std::fputs(report.c_str(), stdout);
    std::fflush(stdout);
    app.DestroyForms();
    controls::UnregisterPNGGraphic();
    if (ole)
        ::OleUninitialize();
    return 0;
}
