/*
 * Wraps the system tab control, whose items mirror pages_: the tab at index i is pages_[i].
 * Adding, removing or renaming a sheet updates both while the window exists, and CreateWnd inserts
 * every tab when the window is made later. A TabSheet registers itself with the PageControl it is
 * parented to and unregisters when it is reparented or destroyed. active_ is the shown sheet:
 * ShowActivePage selects its tab, sizes every sheet to the display area and hides the rest. A tab
 * click arrives as a reflected TCN_SELCHANGE, and Ctrl+Tab cycles the pages.
 */
#include "PageControl.h"

#include "Contrast.h"
#include "Form.h"

#include <algorithm>

namespace fw {

PageControl::PageControl(Control* owner) : WinControl(owner) {
    SetTabStop(true);
}

PageControl::~PageControl() {
    // The sheets go first (they unregister themselves), then the window, then its font.
    DestroyChildren();
    DestroyHandle();
}

TabSheet* PageControl::Page(int index) const noexcept {
    // An index out of range, including -1, gives null.
    return index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

int PageControl::ActivePageIndex() const noexcept {
    // Returns -1 when no page is active.
    const auto it = std::find(pages_.begin(), pages_.end(), active_);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

void PageControl::CreateParamsFor(CreateParams& p) {
    // The tab classes are registered before the window class is used.
    InitCommonControlClasses(ICC_TAB_CLASSES);
    WinControl::CreateParamsFor(p);
    p.systemClass = WC_TABCONTROLW;
    p.style |= WS_CLIPCHILDREN | WS_TABSTOP;
    p.caption.clear();
}

void PageControl::CreateWnd() {
    HWND h = HandleIfAllocated();
    font_.Apply(h, GetFont());
    for (size_t i = 0; i < pages_.size(); ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        // TCITEMW's pszText is not const, but inserting an item only reads it.
        item.pszText = const_cast<wchar_t*>(pages_[i]->Text().c_str());
        TabCtrl_InsertItem(h, static_cast<int>(i), &item);
    }
    // Tabs added before the window existed get the active selection now.
    if (active_)
        TabCtrl_SetCurSel(h, ActivePageIndex());
}

void PageControl::FontChanged() {
    if (HWND h = HandleIfAllocated()) {
        font_.Apply(h, GetFont());
        PlaceSheets(); // the tab height follows the font
    }
}

RECT PageControl::DisplayRect() {
    RECT r = ClientRect();
    if (HWND h = HandleIfAllocated())
        TabCtrl_AdjustRect(h, FALSE, &r);
    return r;
}

void PageControl::AddPage(TabSheet* page) {
    pages_.push_back(page);
    if (HWND h = HandleIfAllocated()) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(page->Text().c_str());
        // The new tab goes last, at the same index it has in pages_.
        TabCtrl_InsertItem(h, PageCount() - 1, &item);
    }
    // The first page is shown until another is chosen.
    if (!active_)
        active_ = page;
    // Called even when active_ is unchanged, so that the new sheet is sized and hidden.
    ShowActivePage();
}

void PageControl::RemovePage(TabSheet* page) noexcept {
    const auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end())
        return;
    const int index = static_cast<int>(it - pages_.begin());
    pages_.erase(it);
    if (HWND h = HandleIfAllocated())
        TabCtrl_DeleteItem(h, index);
    if (active_ == page) {
        // The page now at the removed index takes over, or else the new last page. Removing the
        // active C from A, B, C gives min(2, 1) = 1, so B.
        active_ = pages_.empty() ? nullptr : pages_[static_cast<size_t>(std::min(index, PageCount() - 1))];
        // RemovePage is noexcept and runs from a sheet's destructor, so nothing may escape it.
        try {
            ShowActivePage();
        } catch (...) {
            // Only window calls below; nothing to undo while a sheet goes away.
        }
    }
}

void PageControl::PageTextChanged(TabSheet* page) {
    HWND h = HandleIfAllocated();
    const auto it = std::find(pages_.begin(), pages_.end(), page);
    if (!h || it == pages_.end())
        return;
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(page->Text().c_str());
    TabCtrl_SetItem(h, static_cast<int>(it - pages_.begin()), &item);
    // The display area is measured again after a tab's text changes.
    PlaceSheets();
}

void PageControl::SetActivePage(TabSheet* page) {
    // Null is allowed and shows no page. A sheet that belongs to another PageControl is ignored.
    if (page == active_ || (page && page->GetPageControl() != this))
        return;
    // The focus must not stay on a sheet that is about to be hidden.
    Form* form = ParentForm();
    if (active_ && form && form->FocusedControl()) {
        // Walks up the parents from the focused control. If the active sheet is among them, the
        // focus moves to this control, when it can take it.
        for (const Control* c = form->FocusedControl(); c; c = c->Parent())
            if (c == active_) {
                if (CanFocus())
                    SetFocus();
                break;
            }
    }
    active_ = page;
    ShowActivePage();
}

void PageControl::SelectNextPage(bool forward) {
    if (pages_.empty())
        return;
    const int n = PageCount();
    const int i = ActivePageIndex();
    // Wraps in both directions. With 3 pages, going back from 0 gives ((0 - 1) % 3 + 3) % 3 = 2,
    // and going forward from 2 gives 0. With no active page, the first page is chosen.
    SetActivePage(Page(((i < 0 ? 0 : i + (forward ? 1 : -1)) % n + n) % n));
}

void PageControl::ShowActivePage() {
    // The selection is set only when it differs, so a change that came from the tab control itself
    // is not sent back to it.
    if (HWND h = HandleIfAllocated(); h && active_ && TabCtrl_GetCurSel(h) != ActivePageIndex())
        TabCtrl_SetCurSel(h, ActivePageIndex());
    PlaceSheets();
    // Show the new sheet before hiding the old one, so nothing behind them flashes.
    if (active_)
        active_->SetVisible(true);
    for (TabSheet* p : pages_)
        if (p != active_)
            p->SetVisible(false);
}

void PageControl::PlaceSheets() {
    // Without a window there is nothing to place; sheets take the display area when they are
    // created.
    if (!HandleAllocated())
        return;
    const RECT r = DisplayRect();
    for (TabSheet* p : pages_)
        p->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

bool PageControl::DialogKey(WORD key, ShiftState shift) {
    if (key == VK_TAB && (shift & ssCtrl) && HandleAllocated()) {
        HWND focus = ::GetFocus();
        // Ctrl+Tab goes forward and Ctrl+Shift+Tab goes back, but only while the focus is on this
        // control or inside it.
        if (focus == HandleIfAllocated() || ::IsChild(HandleIfAllocated(), focus)) {
            SelectNextPage(!(shift & ssShift));
            return true;
        }
    }
    return WinControl::DialogKey(key, shift);
}

LRESULT PageControl::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SIZE) {
        // Default handling runs first, so the tab control's new size is in place before the
        // display area is measured.
        const LRESULT r = WinControl::WndProc(msg, wp, lp);
        PlaceSheets();
        return r;
    }
    return WinControl::WndProc(msg, wp, lp);
}

bool PageControl::Reflected(UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
    if (msg != WM_NOTIFY)
        return false;
    const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
    if (hdr->code == TCN_SELCHANGE) {
        // The tab control has already changed its selection by now. A selection of -1 gives a null
        // page.
        SetActivePage(Page(TabCtrl_GetCurSel(HandleIfAllocated())));
        result = 0;
        return true;
    }
    return false;
}

TabSheet::TabSheet(Control* owner) : WinControl(owner) {
    // Sheets start hidden; ShowActivePage shows only the active one.
    SetVisibleFlag(false);
}

TabSheet::~TabSheet() {
    DestroyChildren();
    DestroyHandle();
    // The sheet unregisters after its own window is gone, which may pick a new active page.
    if (pageControl_)
        pageControl_->RemovePage(this);
}

int TabSheet::PageIndex() const noexcept {
    if (!pageControl_)
        return -1;
    const auto& pages = pageControl_->pages_;
    const auto it = std::find(pages.begin(), pages.end(), this);
    return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

void TabSheet::SetParent(Control* parent) {
    // The sheet leaves its old PageControl before the parent changes.
    if (pageControl_)
        pageControl_->RemovePage(this);
    WinControl::SetParent(parent);
    // A parent that is not a PageControl leaves the sheet unregistered.
    pageControl_ = dynamic_cast<PageControl*>(parent);
    if (pageControl_)
        pageControl_->AddPage(this);
}

void TabSheet::CreateParamsFor(CreateParams& p) {
    WinControl::CreateParamsFor(p);
    p.className = L"OrvalisTabSheet";
    p.style |= WS_CLIPCHILDREN;
    if (pageControl_) {
        // A sheet starts on its PageControl's display area rather than being moved there
        // afterwards.
        const RECT r = pageControl_->DisplayRect();
        p.x = r.left;
        p.y = r.top;
        p.width = r.right - r.left;
        p.height = r.bottom - r.top;
    }
}

void TabSheet::EraseBackground(Canvas& canvas) {
    // A contrast theme's pages are its button face, whatever a visual style would draw.
    if (!pageControl_ || HighContrast() || !DrawThemedParentBackground(HandleIfAllocated(), canvas.Handle()))
        WinControl::EraseBackground(canvas);
}

void TabSheet::TextChanged() {
    // The tab's text follows the sheet's text.
    if (pageControl_)
        pageControl_->PageTextChanged(this);
}

} // namespace fw
