// Windowed controls that overlap: the later one lies on top, for painting and
// for the mouse, whether its window was made when a layout ended (made from
// the last to the first) or on its own afterwards (raised above the others).
#include "FrameSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace frame_tests;

TEST(WindowOrder, ALaterControlLiesOnTopWhetherMadeByALayoutOrAlone) {
    HookedForm form;
    form.SetBounds(100, 100, 300, 200);
    HWND wnd = form.Handle();
    std::vector<fw::WinControl*> made;
    {
        fw::Form::LayoutScope layout(form);
        for (int i = 0; i < 3; ++i) {
            made.push_back(&form.Create<fw::WinControl>());
            made.back()->SetBounds(10 + 30 * i, 10, 100, 100);
        }
        ASSERT_FALSE(made[0]->HandleAllocated()) << "made when the layout ends";
    }
    made.push_back(&form.Create<fw::WinControl>());
    made.back()->SetBounds(100, 10, 100, 100);

    // The system's order of the children, top first: the last made first.
    std::vector<HWND> top;
    for (HWND c = ::GetWindow(wnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
        top.push_back(c);
    ASSERT_EQ(top.size(), 4u);
    for (size_t i = 0; i < top.size(); ++i)
        EXPECT_EQ(top[i], made[made.size() - 1 - i]->Handle()) << "place " << i << " from the top";
    // Where the first three overlap, the third is found; where all four do, the fourth.
    EXPECT_EQ(::ChildWindowFromPoint(wnd, POINT{80, 50}), made[2]->Handle());
    EXPECT_EQ(::ChildWindowFromPoint(wnd, POINT{105, 50}), made[3]->Handle());
}
