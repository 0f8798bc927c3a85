// The button's rules at their edges: Space with Alt held, the background of a
// transparent button on a tab sheet, renaming at run time, attached actions.
#include "ButtonFixture.h"

#include "framework/Action.h"
#include "framework/PageControl.h"

#include <map>

using namespace buttons_test;
using testing_support::PumpFor;

TEST_F(ButtonTest, SpaceReleasedWhileAltIsHeldDoesNotClickAndCtrlAltSpacePressesAndClicks) {
    auto& b = AddButton(L"A", 10, 10);
    b.SetFocus();
    ASSERT_TRUE(WaitFocus(b));
    // Space down, Alt down, Space up: the up is a system key, which releases nothing.
    Key(VK_SPACE, true);
    ASSERT_TRUE(b.MousePressed());
    Key(VK_MENU, true);
    Key(VK_SPACE, false);
    Key(VK_MENU, false);
    EXPECT_EQ(clicks_, 0);
    EXPECT_TRUE(b.MousePressed()) << "the button stays down until the next plain key up";
    Key(VK_SPACE, true);
    Key(VK_SPACE, false);
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(b.MousePressed());

    // Ctrl+Alt+Space (AltGr+Space) comes as a plain key: it presses and clicks.
    Key(VK_CONTROL, true);
    Key(VK_MENU, true);
    Key(VK_SPACE, true);
    EXPECT_TRUE(b.MousePressed());
    Key(VK_SPACE, false);
    Key(VK_MENU, false);
    Key(VK_CONTROL, false);
    EXPECT_EQ(clicks_, 2);
}

namespace {

// Counts the paints that reach a window with a device context of somebody
// else's (a child painting its parent's background), by window.
std::map<HWND, int> g_borrowedPaints;
std::map<HWND, WNDPROC> g_oldProcs;

LRESULT CALLBACK CountingProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT && wp)
        ++g_borrowedPaints[wnd];
    return ::CallWindowProcW(g_oldProcs[wnd], wnd, msg, wp, lp);
}

void CountBorrowedPaints(HWND wnd) {
    g_oldProcs[wnd] = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
}

void StopCounting() {
    for (auto [wnd, proc] : g_oldProcs)
        ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
    g_oldProcs.clear();
    g_borrowedPaints.clear();
}

} // namespace

TEST_F(ButtonTest, TransparentButtonOnATabSheetTakesItsBackgroundFromThePageControl) {
    auto& pages = form_->Create<fw::PageControl>();
    pages.SetBounds(10, 10, 200, 120);
    auto& sheet = pages.Create<fw::TabSheet>();
    sheet.SetText(L"Page");
    auto& onSheet = sheet.Create<controls::TSkinImageButton>();
    onSheet.SetBounds(5, 5, 60, 30);
    onSheet.SetTransparent(true);
    auto& onForm = AddButton(L"B", 250, 10, false);
    onForm.SetTransparent(true);
    PumpFor(50);

    CountBorrowedPaints(pages.Handle());
    CountBorrowedPaints(sheet.Handle());
    CountBorrowedPaints(form_->Handle());
    Face(onSheet);
    const int pageControlPaints = g_borrowedPaints[pages.Handle()];
    const int sheetPaints = g_borrowedPaints[sheet.Handle()];
    Face(onForm);
    const int formPaints = g_borrowedPaints[form_->Handle()];
    StopCounting();
    EXPECT_EQ(pageControlPaints, 1) << "the sheet's parent paints under the sheet";
    EXPECT_EQ(sheetPaints, 0);
    EXPECT_EQ(formPaints, 1) << "elsewhere the button's own parent paints under it";
}

TEST_F(ButtonTest, RenamingAButtonWhoseTextIsItsOldNameRenamesItsCaptionToo) {
    auto& b = AddButton(L"A", 10, 10, false);
    EXPECT_EQ(b.Caption(), L"") << "the first name is no renaming";
    b.SetCaption(L"A");
    b.SetName(L"B");
    EXPECT_EQ(b.Caption(), L"B");
    EXPECT_EQ(b.Text(), L"B");
    b.SetCaption(L"Go");
    b.SetName(L"C");
    EXPECT_EQ(b.Caption(), L"Go") << "a caption of its own stays";
}

TEST_F(ButtonTest, AttachedActionGivesTheCaptionAndRunsWhenThereIsNoOnClick) {
    auto& b = AddButton(L"A", 10, 10, false);
    int executed = 0;
    {
        fw::Action action(L"Burn");
        action.OnExecute = [&](fw::Action& sender) {
            EXPECT_EQ(&sender, &action);
            ++executed;
        };
        b.SetAction(&action);
        EXPECT_EQ(b.Caption(), L"Burn");
        EXPECT_EQ(b.Text(), L"Burn");

        b.Click(); // the button's own OnClick comes first
        EXPECT_EQ(clicks_, 1);
        EXPECT_EQ(executed, 0);
        b.OnClick = nullptr;
        b.Click();
        EXPECT_EQ(executed, 1);

        action.SetCaption(L"Burn again");
        EXPECT_EQ(b.Caption(), L"Burn again");
    }
    // The action went first: the button forgets it and clicks into nothing.
    EXPECT_EQ(b.GetAction(), nullptr);
    b.Click();
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(b.Caption(), L"Burn again");
}
