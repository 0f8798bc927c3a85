// A picture button's repaint on a state change (hover on, hover off: the whole
// paint sequence through WM_PAINT, synchronously) against the least the same
// change can cost: one BitBlt of a bitmap of the same size onto the button's
// window. Target: the repaint within 2x of the blit. Also shown: the face
// alone into a memory DC, the round trips of a paint message, and both the
// repaint and the blit followed by the message loop's look at an empty queue,
// as the program goes on after a state change: under Wine that is where a
// window's new pixels are sent to the screen, unless the program has not
// looked at its queue for a while, when the end of a paint sends them.
//
//   bench_button_repaint [runs]
#include "Timing.h"

#include "controls/SkinButtons.h"
#include "ui/LauncherLayout.h"
#include "framework/Application.h"
#include "framework/Form.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The size of the launcher's large buttons.
constexpr int kWidth = ui::layout::Button("ButtonDataCDDVD").bounds.width;
constexpr int kHeight = ui::layout::Button("ButtonDataCDDVD").bounds.height;

fw::Picture Solid(COLORREF c) {
    fw::Bitmap b(kWidth, kHeight, 24);
    b.Fill(c);
    fw::Picture p;
    p.SetBitmap(b);
    return p;
}

void Print(const char* name, const bench::Figures& f) {
    std::printf("  %-44s median %8.1f us   min %8.1f us\n", name, f.medianUs, f.minUs);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 61;
    fw::Application& app = fw::Application::Instance();
    app.Initialize();

    fw::Form form;
    form.SetBorderStyle(fw::BorderStyle::None);
    form.SetBounds(100, 100, 300, 200);
    auto& button = form.Create<controls::TSkinImageButton>();
    button.SetBounds(20, 20, kWidth, kHeight);
    button.SetPicNormal(Solid(RGB(200, 0, 0)));
    button.SetPicMouseOn(Solid(RGB(0, 200, 0)));
    form.Show();
    app.ProcessMessages();
    HWND wnd = button.Handle();

    // Each step flips the button between hover and normal, one repaint each.
    bool over = false;
    const auto flip = [&] {
        if ((over = !over))
            button.MouseEnter();
        else
            button.MouseLeave();
        ::GdiFlush();
    };
    const bench::Figures repaint = bench::Measure(runs, 50, flip);

    fw::Bitmap face(kWidth, kHeight, 24);
    face.Fill(RGB(0, 200, 0));
    fw::UniqueDC src(::CreateCompatibleDC(nullptr));
    fw::ScopedSelect sel(src.get(), face.Handle());
    const bench::Figures blit = bench::Measure(runs, 50, [&] {
        fw::WindowDC dc(wnd);
        ::BitBlt(dc.get(), 0, 0, kWidth, kHeight, src.get(), 0, 0, SRCCOPY);
        ::GdiFlush();
    });

    MSG none;
    const bench::Figures repaintIdle = bench::Measure(runs, 50, [&] {
        flip();
        ::PeekMessageW(&none, nullptr, 0, 0, PM_NOREMOVE);
    });
    const bench::Figures blitIdle = bench::Measure(runs, 50, [&] {
        {
            fw::WindowDC dc(wnd);
            ::BitBlt(dc.get(), 0, 0, kWidth, kHeight, src.get(), 0, 0, SRCCOPY);
            ::GdiFlush();
        }
        ::PeekMessageW(&none, nullptr, 0, 0, PM_NOREMOVE);
    });

    fw::Bitmap target(kWidth, kHeight, 24);
    fw::UniqueDC targetDC(::CreateCompatibleDC(nullptr));
    fw::ScopedSelect selTarget(targetDC.get(), target.Handle());
    const bench::Figures faceOnly = bench::Measure(runs, 50, [&] {
        ::SendMessageW(wnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(targetDC.get()), PRF_CLIENT);
        ::GdiFlush();
    });
    const bench::Figures invalidateOnly = bench::Measure(runs, 50, [&] {
        RECT r{0, 0, 1, 1};
        ::InvalidateRect(wnd, &r, FALSE);
        ::UpdateWindow(wnd);
    });
    Print("face into a memory DC (WM_PRINTCLIENT)", faceOnly);
    Print("invalidate 1 px + UpdateWindow (paint message)", invalidateOnly);
    std::printf("picture button %d x %d, 24 bpp pictures; %d runs of 50 each\n", kWidth, kHeight, runs);
    Print("repaint on a state change (MouseEnter/Leave)", repaint);
    Print("one BitBlt of the same size (GetDC..ReleaseDC)", blit);
    // The machine may be shared: the minimum shows the figure least disturbed by others.
    const double ratio = repaint.medianUs / blit.medianUs;
    std::printf("repaint vs blit: %.2fx its time by median, %.2fx by minimum (target <= 2x): %s\n", ratio,
                repaint.minUs / blit.minUs, ratio <= 2 ? "met" : "NOT met");
    Print("repaint, then a look at the empty queue", repaintIdle);
    Print("BitBlt, then a look at the empty queue", blitIdle);
    std::printf("with the look at the queue: repaint %.2fx the blit by median, %.2fx by minimum\n",
                repaintIdle.medianUs / blitIdle.medianUs, repaintIdle.minUs / blitIdle.minUs);
    return 0;
}
