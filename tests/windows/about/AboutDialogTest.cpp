// The About dialog: its window, controls and texts, the pages, the closing
// rules by key and button, and the links.
#include "AboutSupport.h"
#include "TestSupport.h"

#include "ui/Addresses.h"

#include "OrvalisVersion.h"

#include "framework/Application.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace about_test;
using testing_support::PumpFor;
using testing_support::PumpUntil;

// A plain downcast, valid because every test hands RunModal a TFormAbout, which the callback
// receives as an fw::Form.
ui::TFormAbout& Dlg(fw::Form& f) {
    return static_cast<ui::TFormAbout&>(f);
}

TEST(AboutDialog, WindowCaptionTitleAndVersionTexts) {
    ui::TFormAbout dlg(nullptr);
    // The caption is checked on the object here and on the real window below.
    EXPECT_EQ(dlg.Caption(), L"About Orvalis.");
    EXPECT_EQ(dlg.LabalTitle().Text(), L"Orvalis. " ORVALIS_VERSION_WTEXT);
    EXPECT_EQ(dlg.LabelVersion().Text(), ORVALIS_VERSION_WTEXT);
    EXPECT_EQ(dlg.LabelWeb().Text(), ui::WebSiteAddress);
    EXPECT_EQ(dlg.LabelSupportEmail().Text(), ui::SupportMailAddress);
    EXPECT_EQ(dlg.Get<fw::Label>(L"LabelWebTitle").Text(), L"Web site:");
    EXPECT_EQ(dlg.Get<fw::Label>(L"LabelSupport").Text(), L"Support:");
    // The text holds a CRLF with a space before it, and the label keeps it as stored.
    EXPECT_EQ(dlg.Get<fw::Label>(L"LabelCheck").Text(),
              L"To ensure you're using the latest version, click on the \r\nUpdates button below.");
    EXPECT_EQ(dlg.ButtonOK().Text(), L"&OK");
    EXPECT_EQ(dlg.ButtonUpdates().Text(), L"&Updates...");

    HWND h = dlg.Handle();
    RECT client;
    ::GetClientRect(h, &client);
    // The client size matches PanelMain's 523 by 298 in the layout test.
    EXPECT_EQ(client.right, 523);
    EXPECT_EQ(client.bottom, 298);
    wchar_t text[64] = {};
    ::GetWindowTextW(h, text, 64);
    EXPECT_STREQ(text, L"About Orvalis.");
    const LONG style = ::GetWindowLongW(h, GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU) << "the close box";
    // With no sizing frame and no minimize or maximize box, the dialog keeps a fixed size.
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_EQ(dlg.GetFont().name, L"Tahoma");
    EXPECT_EQ(dlg.GetFont().height, 11);
}

TEST(AboutDialog, ControlsSitWhereTheTablesPutThem) {
    ui::TFormAbout dlg(nullptr);
    dlg.Handle();
    struct Expect {
        const wchar_t* name;
        const wchar_t* parent;
        int left, top, width, height; // -1: follows the text
    };
    // Positions are relative to the parent named in each row; PanelMain fills the dialog's client
    // area from 0, 0.
    const Expect table[] = {
        {L"PanelMain", L"FormAbout", 0, 0, 523, 298},
        {L"PageControlMain", L"PanelMain", 200, 8, 305, 245},
        {L"ButtonOK", L"PanelMain", 438, 265, 75, 25},
        {L"PanelmageLeft", L"PanelMain", 12, 12, 175, 242},
        {L"ImageLeft", L"PanelmageLeft", 2, 2, 171, 238},
        {L"LabalTitle", L"TabSheetAbout", 16, 12, 265, 26},
        {L"LabelCopyright", L"TabSheetAbout", 16, 48, 265, 26},
        {L"LabelWebTitle", L"TabSheetAbout", 16, 144, -1, 13},
        {L"LabelWeb", L"TabSheetAbout", 16, 160, -1, 13},
        {L"LabelSupport", L"TabSheetAbout", 16, 176, -1, 13},
        {L"LabelSupportEmail", L"TabSheetAbout", 16, 192, -1, 13},
        {L"LabelCheckTitle", L"TabSheetUpdate", 16, 132, -1, 13},
        {L"LabelCheck", L"TabSheetUpdate", 16, 152, -1, -1}, // two lines, or more where its page is narrow
        {L"LabelPInfo", L"TabSheetUpdate", 16, 12, -1, 13},
        {L"ButtonUpdates", L"TabSheetUpdate", 206, 184, 75, 25},
        {L"GroupBoxPInfo", L"TabSheetUpdate", 16, 32, 275, 73},
        {L"LabelVersion", L"GroupBoxPInfo", 12, 16, -1, 13},
    };
    for (const Expect& e : table) {
        fw::Control* c = dlg.FindControl(e.name);
        ASSERT_NE(c, nullptr) << e.name;
        ASSERT_NE(c->Parent(), nullptr);
        EXPECT_EQ(c->Parent()->Name(), e.parent) << e.name;
        EXPECT_EQ(c->Left(), e.left) << e.name;
        EXPECT_EQ(c->Top(), e.top) << e.name;
        // A width that follows the text is only checked to be more than 20 pixels; a height that
        // does, LabelCheck's, is not checked at all.
        if (e.width >= 0)
            EXPECT_EQ(c->Width(), e.width) << e.name;
        else
            EXPECT_GT(c->Width(), 20) << e.name;
        if (e.height >= 0) {
            EXPECT_EQ(c->Height(), e.height) << e.name;
        }
    }
    // The pages fill the page control's display area, in order.
    auto& pc = dlg.PageControlMain();
    ASSERT_EQ(pc.PageCount(), 2);
    EXPECT_EQ(pc.Page(0)->Name(), L"TabSheetAbout");
    EXPECT_EQ(pc.Page(0)->Text(), L"About");
    EXPECT_EQ(pc.Page(1)->Name(), L"TabSheetUpdate");
    EXPECT_EQ(pc.Page(1)->Text(), L"Update");
    EXPECT_EQ(TabCtrl_GetItemCount(pc.Handle()), 2);
    const RECT display = pc.DisplayRect();
    EXPECT_EQ(pc.Page(1)->Left(), display.left);
    // The page's width is taken from the display rectangle, not from the whole tab control.
    EXPECT_EQ(pc.Page(1)->Width(), display.right - display.left);
    // 184 + 25 is the Updates button's top plus its height, from the table.
    EXPECT_GE(pc.Page(1)->Height(), 184 + 25) << "the Updates button fits on its page";
    // The picture hangs two pixels over each side of the image, centred.
    EXPECT_EQ(dlg.ImageLeft().DestRect().left, -2);
    EXPECT_EQ(dlg.ImageLeft().DestRect().top, 11);
    EXPECT_TRUE(dlg.ImageLeft().Center());
}

// A line wider than the layout expected (this font, another scale, a translation)
// wraps at a word within the page and keeps its text and its line break.
TEST(AboutDialog, TheUpdatePagesSentenceStaysWithinItsPage) {
    ui::TFormAbout dlg(nullptr);
    dlg.Handle();
    auto& check = dlg.Get<fw::Label>(L"LabelCheck");
    const int pageWidth = check.Parent()->ClientRect().right;
    EXPECT_EQ(check.Text(),
              L"To ensure you're using the latest version, click on the \r\nUpdates button below.");
    EXPECT_LE(check.Left() + check.Width(), pageWidth);
    fw::WindowDC screen(nullptr);
    fw::Canvas canvas(screen.get());
    canvas.SetFont(check.GetFont());
    // With DT_CALCRECT and no word break, the rectangle grows to the widest line and to the height
    // of the two lines that the CRLF makes.
    RECT oneLine{0, 0, 0, 0};
    canvas.DrawText(check.Text(), oneLine, DT_CALCRECT | DT_EXPANDTABS);
    // The text has exactly one line break, so half the measured height is one line.
    const int lineHeight = oneLine.bottom / 2;
    // For example, with the label at 16, the widest line must be at most pageWidth - 16 for the
    // label to stay unwrapped at two lines.
    if (check.Left() + oneLine.right <= pageWidth) {
        EXPECT_FALSE(check.WordWrap()) << "it fits: nothing changes";
        EXPECT_EQ(check.Height(), 2 * lineHeight);
    } else {
        EXPECT_TRUE(check.WordWrap());
        EXPECT_GT(check.Height(), 2 * lineHeight) << "the first line wraps";
        // Even when wrapped, the label must still end within its page's height.
        EXPECT_LE(check.Top() + check.Height(), check.Parent()->ClientRect().bottom);
    }
    // Labels that fit keep their one line.
    EXPECT_FALSE(dlg.Get<fw::Label>(L"LabelCheckTitle").WordWrap());
    EXPECT_FALSE(dlg.Get<fw::Label>(L"LabelWeb").WordWrap());
}

TEST(AboutDialog, LabelSettingsAndTheCopyrightFitsInTwoLines) {
    ui::TFormAbout dlg(nullptr);
    auto& title = dlg.LabalTitle();
    EXPECT_TRUE(title.GetFont().bold);
    EXPECT_TRUE(title.WordWrap());
    EXPECT_TRUE(title.Transparent());
    EXPECT_FALSE(title.ShowAccelChar());
    // The title's size comes from the layout table, 265 by 26, not from its text.
    EXPECT_FALSE(title.AutoSize());
    for (const wchar_t* name : {L"LabelWeb", L"LabelSupportEmail"}) {
        auto& link = dlg.Get<fw::Label>(name);
        EXPECT_EQ(link.GetFont().color, 0xFF0000u) << "pure blue, 0xBBGGRR";
        EXPECT_TRUE(link.GetFont().underline);
        EXPECT_EQ(link.Cursor(), fw::crHandPoint);
        EXPECT_FALSE(link.Transparent());
        EXPECT_EQ(link.GetColor(), fw::clBtnFace);
        // Each link has a click handler; what it opens is checked in the link tests below.
        EXPECT_TRUE(static_cast<bool>(link.OnClick));
    }
    EXPECT_TRUE(dlg.Get<fw::Label>(L"LabelCheckTitle").GetFont().bold);
    EXPECT_TRUE(dlg.Get<fw::Label>(L"LabelPInfo").GetFont().bold);
    EXPECT_FALSE(dlg.Get<fw::Label>(L"LabelCopyright").GetFont().bold);
    EXPECT_EQ(dlg.ImageLeft().Cursor(), fw::crHandPoint);

    auto& copyright = dlg.Get<fw::Label>(L"LabelCopyright");
    EXPECT_TRUE(copyright.WordWrap());
    fw::WindowDC screen(nullptr);
    fw::Canvas canvas(screen.get());
    canvas.SetFont(copyright.GetFont());
    // 265 is the label's width in the layout table, and 26 is two of the 13-pixel lines that the
    // table gives one-line labels.
    RECT r{0, 0, 265, 0};
    // It is measured with the label's own format flags plus DT_CALCRECT, so it wraps as the label
    // does.
    canvas.DrawText(copyright.Text(), r, copyright.TextFormat() | DT_CALCRECT);
    EXPECT_LE(r.bottom, 26) << "at most two lines";
    EXPECT_LE(r.right, 265);
}

TEST(AboutDialog, TabOrderAndTheFirstFocus) {
    ui::TFormAbout dlg(nullptr);
    std::vector<fw::WinControl*> order;
    dlg.TabOrderList(order);
    std::vector<std::wstring> names;
    for (auto* c : order)
        names.push_back(c->Name());
    // The links' keyboard stand-ins come after the other controls of their page.
    const std::vector<std::wstring> expected = {
        L"PanelMain",      L"PageControlMain", L"TabSheetAbout", L"LabelWebFocus", L"LabelSupportEmailFocus",
        L"TabSheetUpdate", L"ButtonUpdates",   L"GroupBoxPInfo", L"ButtonOK",      L"PanelmageLeft"};
    EXPECT_EQ(names, expected);
    RunModal(dlg, [](fw::Form& f) {
        auto& d = Dlg(f);
        EXPECT_EQ(d.PageControlMain().ActivePage()->Name(), L"TabSheetAbout") << "the About page shows first";
        EXPECT_TRUE(::IsWindowVisible(d.PageControlMain().Page(0)->Handle()));
        EXPECT_FALSE(::IsWindowVisible(d.PageControlMain().Page(1)->Handle()));
        EXPECT_EQ(::GetFocus(), d.PageControlMain().Handle()) << "the tabs have the focus";
        EXPECT_TRUE(d.ButtonOK().Active());
        // A button that answers WM_GETDLGCODE with DLGC_DEFPUSHBUTTON is the one that Enter
        // presses.
        EXPECT_TRUE(::SendMessageW(d.ButtonOK().Handle(), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
        // Tab goes on through the links to OK, skipping the hidden page's button.
        Key(VK_TAB);
        Key(VK_TAB);
        Key(VK_TAB);
        // Three presses take the focus from the tabs to LabelWebFocus, then to
        // LabelSupportEmailFocus, then to ButtonOK, as in the tab order above.
        EXPECT_EQ(::GetFocus(), d.ButtonOK().Handle());
    });
}

TEST(AboutDialog, PagesSwitchByTabClickAndCtrlTab) {
    ui::TFormAbout dlg(nullptr);
    RunModal(dlg, [](fw::Form& f) {
        auto& d = Dlg(f);
        auto& pc = d.PageControlMain();
        RECT tab;
        TabCtrl_GetItemRect(pc.Handle(), 1, &tab);
        // Clicks the centre of the second tab's rectangle, item 1.
        ClickAt(pc.Handle(), {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
        // The switch arrives as messages, so the test pumps until the page index changes rather
        // than checking at once.
        ASSERT_TRUE(PumpUntil([&] { return pc.ActivePageIndex() == 1; }));
        EXPECT_TRUE(::IsWindowVisible(pc.Page(1)->Handle()));
        EXPECT_FALSE(::IsWindowVisible(pc.Page(0)->Handle()));
        EXPECT_EQ(TabCtrl_GetCurSel(pc.Handle()), 1);
        // The version shows in the framed box.
        EXPECT_TRUE(::IsWindowVisible(d.Get<fw::GroupBox>(L"GroupBoxPInfo").Handle()));
        EXPECT_EQ(d.LabelVersion().Text(), ORVALIS_VERSION_WTEXT);
        SaveShot(d.Handle(), L"update-page");

        // With two pages, Ctrl+Tab from the last page wraps to the first; the second press comes
        // back to page 1.
        KeyWith(VK_CONTROL, VK_TAB);
        ASSERT_TRUE(PumpUntil([&] { return pc.ActivePageIndex() == 0; }));
        EXPECT_EQ(TabCtrl_GetCurSel(pc.Handle()), 0);
        KeyWith(VK_CONTROL, VK_TAB);
        EXPECT_TRUE(PumpUntil([&] { return pc.ActivePageIndex() == 1; }));
        // The system tab control's own arrow keys switch too.
        Key(VK_LEFT);
        // Left from page 1 selects page 0.
        EXPECT_TRUE(PumpUntil([&] { return pc.ActivePageIndex() == 0; }));
        SaveShot(d.Handle(), L"about-page");
    });
}

TEST(AboutDialog, EnterOnTheTabsAndTheOKButtonCloseWithOK) {
    {
        ui::TFormAbout dlg(nullptr);
        // Each way of closing gets its own dialog, destroyed at the end of its block.
        EXPECT_EQ(RunModal(dlg,
                           [](fw::Form& f) {
                               // Focus starts on the tabs and OK is the default button, so Enter
                               // presses OK.
                               Key(VK_RETURN);
                               WaitForResult(f);
                           }),
                  fw::mrOk);
    }
    {
        ui::TFormAbout dlg(nullptr);
        EXPECT_EQ(RunModal(dlg,
                           [](fw::Form& f) {
                               ClickControl(Dlg(f).ButtonOK());
                               WaitForResult(f);
                           }),
                  fw::mrOk);
    }
    {
        ui::TFormAbout dlg(nullptr);
        EXPECT_EQ(RunModal(dlg,
                           [](fw::Form& f) {
                               KeyWith(VK_MENU, 'O'); // the accelerator
                               WaitForResult(f);
                           }),
                  fw::mrOk);
    }
}

TEST(AboutDialog, EscapeDoesNothingAndAltF4GivesCancel) {
    {
        ui::TFormAbout dlg(nullptr);
        EXPECT_EQ(RunModal(dlg,
                           [](fw::Form& f) {
                               Key(VK_ESCAPE);
                               // Waiting 300 ms gives a late Escape time to close the dialog
                               // before the result is checked.
                               PumpFor(300);
                               EXPECT_EQ(f.ModalResult(), fw::mrNone) << "no button is a cancel button";
                               EXPECT_TRUE(::IsWindowVisible(f.Handle()));
                               // Alt+F4 closes the dialog through the system, and the result is
                               // cancel.
                               KeyWith(VK_MENU, VK_F4);
                               WaitForResult(f);
                           }),
                  fw::mrCancel);
    }
}

// The close box's point on screen, found by the window's own hit test.
POINT CloseBoxPoint(HWND h) {
    RECT w;
    ::GetWindowRect(h, &w);
    // Scans the top 40 rows of the window rectangle, from the right edge inward over 79 columns,
    // and asks the window's own WM_NCHITTEST for HTCLOSE.
    for (int y = w.top; y < w.top + 40; ++y)
        for (int x = w.right - 1; x > w.right - 80; --x)
            if (::SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                return {x - 3, y + 3};
    // {-1, -1} means no close box was found; the caller asserts x >= 0.
    return {-1, -1};
}

TEST(AboutDialog, TheCloseBoxGivesCancel) {
    ui::TFormAbout dlg(nullptr);
    // An early return or a failed assertion inside the callback only leaves the callback, so this
    // flag carries the decision out to GTEST_SKIP below.
    bool frameIsOurs = true;
    const int result = RunModal(dlg, [&](fw::Form& f) {
        HWND h = f.Handle();
        const POINT p = CloseBoxPoint(h);
        ASSERT_GE(p.x, 0) << "no close box";
        // Without a window manager, Wine leaves the title bar to one and the
        // point belongs to no window of ours.
        if (::WindowFromPoint(p) != h) {
            frameIsOurs = false;
            return;
        }
        testing_support::MoveMouse(p.x, p.y);
        // Both at once: the system tracks a close-box press in a loop of its own
        // until the release arrives.
        testing_support::MouseButton(true, true);
        testing_support::MouseButton(true, false);
        WaitForResult(f);
    });
    if (!frameIsOurs)
        GTEST_SKIP()
            << "the title bar is not drawn by the program on this display (Wine without a window manager)";
    EXPECT_EQ(result, fw::mrCancel);
}

TEST(AboutDialog, TheCloseCommandGivesCancel) {
    ui::TFormAbout dlg(nullptr);
    EXPECT_EQ(RunModal(dlg,
                       [](fw::Form& f) {
                           // What the close box and the system menu's Close send.
                           ::PostMessageW(f.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
                           WaitForResult(f);
                       }),
              fw::mrCancel);
}

TEST(AboutDialog, EnterOnAFocusedUpdatesButtonClicksItAndKeepsTheDialogOpen) {
    ShellRecorder shell;
    ui::TFormAbout dlg(nullptr);
    const int result = RunModal(dlg, [&](fw::Form& f) {
        auto& d = Dlg(f);
        // The Updates button sits on page 1, so that page must show before the button can take the
        // focus.
        d.PageControlMain().SetActivePage(d.PageControlMain().Page(1));
        d.ButtonUpdates().SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == d.ButtonUpdates().Handle(); }));
        EXPECT_TRUE(d.ButtonUpdates().Active()) << "the focused button shows the default frame";
        EXPECT_FALSE(d.ButtonOK().Active());
        EXPECT_TRUE(::SendMessageW(d.ButtonUpdates().Handle(), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
        EXPECT_FALSE(::SendMessageW(d.ButtonOK().Handle(), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
        // Enter presses the focused Updates button, which opens the web site and leaves the result
        // at mrNone.
        Key(VK_RETURN);
        PumpFor(200);
        EXPECT_EQ(f.ModalResult(), fw::mrNone);
        ASSERT_EQ(shell.Calls().size(), 1u);
        EXPECT_EQ(shell.Calls()[0].file, ui::WebSiteAddress);
        // Back on the tabs, OK is the default again and Enter closes.
        d.PageControlMain().SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == d.PageControlMain().Handle(); }));
        EXPECT_TRUE(d.ButtonOK().Active());
        EXPECT_FALSE(d.ButtonUpdates().Active());
        Key(VK_RETURN);
        WaitForResult(f);
    });
    EXPECT_EQ(result, fw::mrOk);
}

TEST(AboutDialog, TheUpdatesAcceleratorWorksOnlyWhileItsPageShows) {
    ShellRecorder shell;
    ui::TFormAbout dlg(nullptr);
    RunModal(dlg, [&](fw::Form& f) {
        auto& d = Dlg(f);
        KeyWith(VK_MENU, 'U');
        PumpFor(100);
        EXPECT_TRUE(shell.Calls().empty()) << "a button on a hidden page cannot be clicked";
        // Once page 1 shows, the same Alt+U reaches the button and opens the web site once.
        d.PageControlMain().SetActivePage(d.PageControlMain().Page(1));
        PumpFor(100);
        KeyWith(VK_MENU, 'U');
        PumpFor(100);
        ASSERT_EQ(shell.Calls().size(), 1u);
        EXPECT_EQ(shell.Calls()[0].file, ui::WebSiteAddress);
        // Clicking Updates never closes the dialog.
        EXPECT_EQ(f.ModalResult(), fw::mrNone);
    });
}

TEST(AboutDialog, LinksOpenExactlyTheShownTextAndTheDialogStaysOpen) {
    ShellRecorder shell;
    ui::TFormAbout dlg(nullptr);
    RunModal(dlg, [&](fw::Form& f) {
        auto& d = Dlg(f);
        // Four clicks in order: the web link, the mail link, the picture and, once its page shows,
        // the Updates button; each opens one address.
        ClickControl(d.LabelWeb());
        ClickControl(d.LabelSupportEmail());
        ClickControl(d.ImageLeft());
        d.PageControlMain().SetActivePage(d.PageControlMain().Page(1));
        PumpFor(100);
        ClickControl(d.ButtonUpdates());
        PumpFor(100);
        EXPECT_EQ(f.ModalResult(), fw::mrNone);
        EXPECT_TRUE(::IsWindowVisible(f.Handle()));
    });
    ASSERT_EQ(shell.Calls().size(), 4u);
    // The web label's text is opened as is, and the mail label's text gets a mailto: prefix.
    EXPECT_EQ(shell.Calls()[0].file, L"https://www.orvalis.example/");
    EXPECT_EQ(shell.Calls()[1].file, L"mailto:support@orvalis.example") << "no subject or body";
    // The picture and the Updates button both open the web site address.
    EXPECT_EQ(shell.Calls()[2].file, ui::WebSiteAddress);
    EXPECT_EQ(shell.Calls()[3].file, ui::WebSiteAddress);
    // Every call uses the open verb with null parameters and a null directory.
    for (const ShellCall& c : shell.Calls()) {
        EXPECT_EQ(c.operation, L"open");
        EXPECT_TRUE(c.parametersNull);
        EXPECT_TRUE(c.directoryNull);
    }
}

TEST(AboutDialog, LinkHandlersUseTheClickedLabelsCurrentTextAndRequireALabel) {
    ShellRecorder shell;
    ui::TFormAbout dlg(nullptr);
    fw::Label other(nullptr);
    other.SetText(L"someone@orvalis.example");
    // The handler takes the address from the label it is given, here one outside the dialog, and
    // prefixes it with mailto:.
    dlg.LabelSupportEmailClick(other);
    dlg.LabelWeb().SetText(L"https://www.orvalis.example/changed");
    // The web handler reads the label's current text, so the changed text is what opens.
    dlg.LabelWebClick(dlg.LabelWeb());
    ASSERT_EQ(shell.Calls().size(), 2u);
    EXPECT_EQ(shell.Calls()[0].file, L"mailto:someone@orvalis.example");
    EXPECT_EQ(shell.Calls()[1].file, L"https://www.orvalis.example/changed");
    // A sender that is not a label throws runtime_error, and no shell call is made, as the
    // unchanged count shows.
    EXPECT_THROW(dlg.LabelWebClick(dlg.ButtonOK()), std::runtime_error);
    EXPECT_THROW(dlg.LabelSupportEmailClick(dlg.ImageLeft()), std::runtime_error);
    EXPECT_EQ(shell.Calls().size(), 2u);
}

} // namespace
