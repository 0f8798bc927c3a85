/*
 * Builds the Active Accessibility object for a window's client area and handles the requests
 * around it. AccessibleObjectOf creates one AccessibleObject per WinControl on first demand and
 * caches it in the control's accessible_, which holds the first reference. AnswerObjectRequest
 * marshals that object for WM_GETOBJECT. DisconnectAccessible cuts it off, so later calls fail
 * with CO_E_OBJNOTCONNECTED while clients may still hold it. Child ids are 1-based positions in
 * the list Children rebuilds on each call, and the posted default action and NotifyAccessibleEvent
 * use the same ids.
 */
#include "AccessibleObject.h"

#include "SystemLibraries.h"
#include "WinControl.h"

#include <new>
#include <string>
#include <vector>

namespace fw {

// Roles and states reach clients through plain casts, so the build stops if any value differs from
// the system constant.
static_assert(static_cast<long>(AccRole::Client) == ROLE_SYSTEM_CLIENT);
static_assert(static_cast<long>(AccRole::Link) == ROLE_SYSTEM_LINK);
static_assert(static_cast<long>(AccRole::Graphic) == ROLE_SYSTEM_GRAPHIC);
static_assert(static_cast<long>(AccRole::StaticText) == ROLE_SYSTEM_STATICTEXT);
static_assert(static_cast<long>(AccRole::Text) == ROLE_SYSTEM_TEXT);
static_assert(static_cast<long>(AccRole::PushButton) == ROLE_SYSTEM_PUSHBUTTON);
static_assert(static_cast<long>(AccRole::MenuButton) == ROLE_SYSTEM_BUTTONMENU);
static_assert(acc::Unavailable == STATE_SYSTEM_UNAVAILABLE && acc::Focused == STATE_SYSTEM_FOCUSED &&
              acc::Pressed == STATE_SYSTEM_PRESSED && acc::ReadOnly == STATE_SYSTEM_READONLY &&
              acc::HotTracked == STATE_SYSTEM_HOTTRACKED && acc::Invisible == STATE_SYSTEM_INVISIBLE &&
              acc::Focusable == STATE_SYSTEM_FOCUSABLE && acc::Linked == STATE_SYSTEM_LINKED &&
              acc::HasPopup == STATE_SYSTEM_HASPOPUP);

namespace {

// The window's reported children: windowless controls with a role, and child windows.
std::vector<Control*> Children(const WinControl& w) {
    // The order follows Controls(): the control at position i has child id i + 1. Windowless
    // controls with role None are left out and take no id.
    std::vector<Control*> list;
    for (const auto& c : w.Controls())
        if (c->IsWindowed() || c->AccessibleRole() != AccRole::None)
            list.push_back(c.get());
    return list;
}

// True when the window needs our object: it has a role of its own, or it is not a subclassed
// system control and holds at least one windowless child with a role.
bool AnswersForItself(const WinControl& w) {
    if (w.AccessibleRole() != AccRole::None)
        return true;
    if (w.SubclassesSystemClass())
        return false; // the system's object knows its own controls
    for (const auto& c : w.Controls())
        if (!c->IsWindowed() && c->AccessibleRole() != AccRole::None)
            return true;
    return false;
}

BSTR MakeBstr(const std::wstring& s) {
    // The length is passed explicitly; a null result means the allocation failed.
    return syslib::SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
}

// As VariantInit does, without loading its library for one assignment.
void ClearVariant(VARIANT* v) {
    // Only the type tag is set; with VT_EMPTY the other members do not matter.
    v->vt = VT_EMPTY;
}

// A text property: S_FALSE with no string when the control has none.
HRESULT TextResult(const std::wstring& s, BSTR* out) {
    *out = nullptr;
    if (s.empty())
        return S_FALSE;
    *out = MakeBstr(s);
    // A failed allocation returns E_OUTOFMEMORY with *out left null.
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

// One object per window. Children are looked up on each call, so the object stores nothing about
// them.
class AccessibleObject final : public IAccessible, public IOleWindow {
public:
    // owner_ holds no reference on the control.
    explicit AccessibleObject(WinControl& owner) : owner_(&owner) {}
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    // From here on, Answer and Resolve return CO_E_OBJNOTCONNECTED, so queries fail without
    // touching the control.
    void Disconnect() noexcept { owner_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out)
            return E_POINTER;
        // IUnknown and IDispatch both come back through the IAccessible base, so every query for
        // IUnknown yields the same pointer, as COM identity requires.
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible))
            *out = static_cast<IAccessible*>(this);
        else if (riid == __uuidof(IOleWindow))
            *out = static_cast<IOleWindow*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    // n is returned because the object may already be deleted; the private destructor leaves
    // Release as the only way to delete it.
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG n = --refs_;
        if (n == 0)
            delete this;
        return n;
    }

    // IDispatch: clients of this interface call the IAccessible methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // Reporting no type information tells IDispatch clients there is nothing to reach through
        // Invoke.
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IOleWindow: how clients find the window of an object.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* wnd) override {
        if (const HRESULT hr = Answer(wnd); hr != S_OK)
            return hr;
        *wnd = owner_->HandleIfAllocated();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
        if (const HRESULT hr = Answer(out); hr != S_OK)
            return hr;
        // A parent window that reports its children itself is the parent; else
        // the system's object of this window's frame.
        if (WinControl* parent = owner_->Parent()) {
            // AccessibleObjectOf hands over a reference, which is dropped once QueryInterface has
            // added the caller's own.
            if (IAccessible* acc = AccessibleObjectOf(*parent)) {
                const HRESULT hr = acc->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(out));
                acc->Release();
                return hr;
            }
        }
        // The system object for OBJID_WINDOW of this window is its frame, which holds this client
        // area.
        return syslib::CreateStdAccessibleObject(owner_->HandleIfAllocated(), OBJID_WINDOW,
                                                 __uuidof(IDispatch), reinterpret_cast<void**>(out));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (const HRESULT hr = Answer(count); hr != S_OK)
            return hr;
        *count = static_cast<long>(Children(*owner_).size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        Control* c = nullptr;
        if (const HRESULT hr = Resolve(id, c); FAILED(hr))
            return hr;
        // CHILDID_SELF names this object itself, which is not its own child.
        if (c == owner_)
            return E_INVALIDARG;
        return ChildDispatch(*c, out);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* out) override {
        return Text(id, out, [](const Control& c) { return c.AccessibleName(); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        Control* c = nullptr;
        if (const HRESULT hr = Resolve(id, c); FAILED(hr))
            return hr;
        const std::wstring v = c->AccessibleValue();
        // An empty value is reported as unsupported, not as S_FALSE the way an empty name is.
        if (v.empty())
            return DISP_E_MEMBERNOTFOUND;
        return TextResult(v, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* out) override {
        return Text(id, out, [](const Control& c) { return c.AccessibleDescription(); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* out) override {
        if (!out)
            return E_POINTER;
        ClearVariant(out);
        Control* c = nullptr;
        if (const HRESULT hr = Resolve(id, c); FAILED(hr))
            return hr;
        long role = static_cast<long>(c->AccessibleRole());
        // Role None can reach here only for this window or for a child window, because Children
        // leaves out windowless controls without a role; the first counts as a client area and the
        // second as a window.
        if (role == 0)
            role = c == owner_ ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_WINDOW;
        out->vt = VT_I4;
        out->lVal = role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* out) override {
        if (!out)
            return E_POINTER;
        ClearVariant(out);
        Control* c = nullptr;
        if (const HRESULT hr = Resolve(id, c); FAILED(hr))
            return hr;
        out->vt = VT_I4;
        out->lVal = static_cast<long>(c->AccessibleStates());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // Help, help topics, shortcuts and selection are never provided; a disconnected object
        // answers CO_E_OBJNOTCONNECTED instead.
        return owner_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (!file || !topic)
            return E_POINTER;
        *file = nullptr;
        *topic = 0;
        return owner_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return owner_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
        if (const HRESULT hr = Answer(out); hr != S_OK)
            return hr;
        HWND focus = ::GetFocus();
        HWND self = owner_->HandleIfAllocated();
        // S_FALSE with VT_EMPTY means the focus is not within this object.
        if (!focus || !self)
            return S_FALSE;
        if (focus == self) {
            out->vt = VT_I4;
            out->lVal = CHILDID_SELF;
            return S_OK;
        }
        const std::vector<Control*> children = Children(*owner_);
        // Windowless children have no HWND and are skipped; focus in a descendant of a child
        // window is credited to that child.
        for (size_t i = 0; i < children.size(); ++i) {
            const WinControl* w = children[i]->AsWinControl();
            HWND h = w ? w->HandleIfAllocated() : nullptr;
            if (h && (h == focus || ::IsChild(h, focus)))
                return ChildVariant(static_cast<long>(i + 1), out);
        }
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
        if (!out)
            return E_POINTER;
        ClearVariant(out);
        return owner_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* out) override {
        return Text(id, out, [](const Control& c) { return c.AccessibleDefaultAction(); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT id) override {
        Control* c = nullptr;
        if (const HRESULT hr = Resolve(id, c); FAILED(hr))
            return hr;
        WinControl* w = c->AsWinControl();
        // Only taking focus is supported, and only for windowed controls, this window included.
        if (flags != SELFLAG_TAKEFOCUS || !w)
            return DISP_E_MEMBERNOTFOUND;
        // S_FALSE leaves the focus where it is when the control cannot take it or is not a tab
        // stop.
        if (!w->CanFocus() || !w->TabStop())
            return S_FALSE;
        w->SetFocus();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT id) override {
        if (!x || !y || !w || !h)
            return E_POINTER;
        *x = *y = *w = *h = 0;
        Control* c = nullptr;
        if (const HRESULT hr = Resolve(id, c); FAILED(hr))
            return hr;
        // Width and height come from the exclusive right and bottom edges: left 10 and right 40
        // give a width of 30.
        const RECT r = c->AccessibleBounds();
        *x = r.left;
        *y = r.top;
        *w = r.right - r.left;
        *h = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
        if (!out)
            return E_POINTER;
        ClearVariant(out);
        Control* c = nullptr;
        if (const HRESULT hr = Resolve(start, c); FAILED(hr))
            return hr;
        const long count = static_cast<long>(Children(*owner_).size());
        long target = 0;
        switch (direction) {
        case NAVDIR_FIRSTCHILD:
        case NAVDIR_LASTCHILD:
            // First and last child exist only from this object itself.
            if (c != owner_)
                return E_INVALIDARG;
            // With no children, LASTCHILD gives 0 and FIRSTCHILD gives 1 > 0, and both end in
            // S_FALSE below.
            target = direction == NAVDIR_FIRSTCHILD ? 1 : count;
            break;
        case NAVDIR_NEXT:
        case NAVDIR_PREVIOUS:
            // Beside this object itself lie the objects of the parent, not ours.
            if (c == owner_)
                return S_FALSE;
            // Resolve has already proved start to be a valid child id. From child 3 of 5, NEXT
            // gives 4; from child 1, PREVIOUS gives 0 and so S_FALSE.
            target = start.lVal + (direction == NAVDIR_NEXT ? 1 : -1);
            break;
        default:
            // Spatial directions such as up or left are not handled.
            return E_NOTIMPL;
        }
        if (target < 1 || target > count)
            return S_FALSE;
        return ChildVariant(target, out);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
        if (const HRESULT hr = Answer(out); hr != S_OK)
            return hr;
        const POINT p{x, y};
        const RECT self = owner_->AccessibleBounds();
        // A point outside this object's bounds is not answered, even where a child's bounds reach
        // it.
        if (!::PtInRect(&self, p))
            return S_FALSE;
        const std::vector<Control*> children = Children(*owner_);
        // The later child lies on top.
        for (size_t i = children.size(); i-- > 0;) {
            const Control& c = *children[i];
            const RECT r = c.AccessibleBounds();
            // Invisible children are passed over, and a point on no child hits the object itself.
            if (c.Visible() && ::PtInRect(&r, p))
                return ChildVariant(static_cast<long>(i + 1), out);
        }
        out->vt = VT_I4;
        out->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
        Control* c = nullptr;
        if (const HRESULT hr = Resolve(id, c); FAILED(hr))
            return hr;
        // A control without a default action name has no action to run.
        if (c->AccessibleDefaultAction().empty())
            return DISP_E_MEMBERNOTFOUND;
        // Run from the window's queue: the client's call returns at once, even
        // when the action opens a menu or a dialog that runs its own loop.
        if (!::PostMessageW(owner_->HandleIfAllocated(), AccessibleActionMessage(),
                            static_cast<WPARAM>(c == owner_ ? 0 : id.lVal), 0))
            return E_FAIL;
        return S_OK;
    }
    // Names and values cannot be set by clients.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so only the last Release destroys the object.
    ~AccessibleObject() = default;

    // The start of every query: a place for the answer, emptied, and a control
    // still alive to answer from.
    template <typename T> HRESULT Answer(T* out) const noexcept {
        if (!out)
            return E_POINTER;
        *out = T{};
        return owner_ ? S_OK : CO_E_OBJNOTCONNECTED;
    }
    // A VARIANT* argument selects this overload over the template, because a non-template exact
    // match is preferred.
    HRESULT Answer(VARIANT* out) const noexcept {
        if (!out)
            return E_POINTER;
        ClearVariant(out);
        return owner_ ? S_OK : CO_E_OBJNOTCONNECTED;
    }

    // The control a child id names: the window's own for CHILDID_SELF.
    HRESULT Resolve(const VARIANT& id, Control*& out) const {
        if (!owner_)
            return CO_E_OBJNOTCONNECTED;
        // Only 32-bit integer ids are accepted.
        if (id.vt != VT_I4)
            return E_INVALIDARG;
        if (id.lVal == CHILDID_SELF) {
            out = owner_;
            return S_OK;
        }
        const std::vector<Control*> children = Children(*owner_);
        // Ids are 1-based: with three children, 3 gives children[2], while 4 or a negative id
        // gives E_INVALIDARG.
        if (id.lVal < 1 || static_cast<size_t>(id.lVal) > children.size())
            return E_INVALIDARG;
        out = children[static_cast<size_t>(id.lVal) - 1];
        return S_OK;
    }

    // Shared by the text properties; an empty string comes back as S_FALSE with *out null.
    template <typename Get> HRESULT Text(const VARIANT& id, BSTR* out, Get get) const {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        Control* c = nullptr;
        if (const HRESULT hr = Resolve(id, c); FAILED(hr))
            return hr;
        return TextResult(get(*c), out);
    }

    // A child window's object: our own where the window has one, else the system's.
    static HRESULT ChildDispatch(Control& c, IDispatch** out) {
        WinControl* w = c.AsWinControl();
        // S_FALSE with *out null tells the client to address the element by its child id.
        if (!w)
            return S_FALSE; // a simple element: its parent answers for it
        if (IAccessible* acc = AccessibleObjectOf(*w)) {
            const HRESULT hr = acc->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(out));
            acc->Release();
            return hr;
        }
        // A child window with no handle yet has no system object to give.
        if (!w->HandleAllocated())
            return E_FAIL;
        return syslib::CreateStdAccessibleObject(w->HandleIfAllocated(), OBJID_WINDOW, __uuidof(IDispatch),
                                                 reinterpret_cast<void**>(out));
    }

    // A child as a navigation or hit-test result: its object, or its id.
    HRESULT ChildVariant(long childId, VARIANT* out) const {
        // Callers pass ids already checked to lie between 1 and the child count.
        Control* c = Children(*owner_)[static_cast<size_t>(childId) - 1];
        IDispatch* dispatch = nullptr;
        // A windowed child whose object is obtained goes out as VT_DISPATCH, and its reference
        // passes to the client; anything else falls back to the plain id.
        if (c->IsWindowed() && ChildDispatch(*c, &dispatch) == S_OK && dispatch) {
            out->vt = VT_DISPATCH;
            out->pdispVal = dispatch;
            return S_OK;
        }
        out->vt = VT_I4;
        out->lVal = childId;
        return S_OK;
    }

    // The first reference belongs to the control's accessible_ and is dropped by
    // DisconnectAccessible.
    ULONG refs_ = 1;
    WinControl* owner_;
};

IAccessible* AccessibleObjectOf(WinControl& control) {
    // No object exists without a window handle, or for a window that does not answer for itself.
    if (!control.HandleAllocated() || !AnswersForItself(control))
        return nullptr;
    if (!control.accessible_)
        control.accessible_ = new (std::nothrow) AccessibleObject(control);
    if (!control.accessible_)
        return nullptr;
    // The caller receives its own reference and must Release it.
    control.accessible_->AddRef();
    return control.accessible_;
}

// Requests for any object id other than OBJID_CLIENT return false, so the system's default
// handling answers them.
bool AnswerObjectRequest(WinControl& control, WPARAM wp, LPARAM lp, LRESULT& result) {
    // lParam is a 32-bit object id, whatever the width of LPARAM.
    if (static_cast<LONG>(static_cast<DWORD>(lp)) != OBJID_CLIENT)
        return false;
    IAccessible* acc = AccessibleObjectOf(control);
    if (!acc)
        return false;
    // LresultFromObject takes a reference of its own for the client, so the one from
    // AccessibleObjectOf is released at once.
    result = syslib::LresultFromObject(__uuidof(IAccessible), wp, acc);
    acc->Release();
    return true;
}

void DisconnectAccessible(AccessibleObject*& object) noexcept {
    if (!object)
        return;
    // The control's pointer is cleared first, so a later AccessibleObjectOf builds a fresh object
    // instead of returning this one.
    AccessibleObject* o = std::exchange(object, nullptr);
    // Clients still holding the object in this process now get CO_E_OBJNOTCONNECTED.
    o->Disconnect();
    // Clients in other processes hold it through COM's stubs: those go now too.
    ::CoDisconnectObject(static_cast<IAccessible*>(o), 0);
    // Drops the control's reference; the object lives on while clients hold theirs.
    o->Release();
}

UINT AccessibleActionMessage() noexcept {
    // Registered on first use and kept; the same string gives the same message id in every
    // process.
    static const UINT msg = ::RegisterWindowMessageW(L"Orvalis.AccessibleDefaultAction");
    return msg;
}

// Child ids follow Children as it stands when the message arrives, and an id beyond the current
// list is ignored.
void RunAccessibleAction(WinControl& control, WPARAM childId) {
    if (childId == 0) {
        control.AccessibleDoDefaultAction();
        return;
    }
    const std::vector<Control*> children = Children(control);
    if (childId <= children.size())
        children[childId - 1]->AccessibleDoDefaultAction();
}

// Returns 0 for a control the window does not report, and NotifyAccessibleEvent then raises no
// event.
long AccessibleChildId(const WinControl& parent, const Control& child) {
    const std::vector<Control*> children = Children(parent);
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] == &child)
            return static_cast<long>(i + 1);
    return 0;
}

void NotifyAccessibleEvent(const Control& control, DWORD event) noexcept {
    // A windowed control reports on its own client object.
    if (const WinControl* w = control.AsWinControl()) {
        if (HWND h = w->HandleIfAllocated())
            ::NotifyWinEvent(event, h, OBJID_CLIENT, CHILDID_SELF);
        return;
    }
    // A windowless control is announced as a child element of its parent window's client object.
    const WinControl* parent = control.Parent();
    if (!parent || !parent->HandleAllocated())
        return;
    // Building the child list may throw, and this function is noexcept, so the exception stops
    // here.
    try {
        if (const long id = AccessibleChildId(*parent, control))
            ::NotifyWinEvent(event, parent->HandleIfAllocated(), OBJID_CLIENT, id);
    } catch (...) {
        // Without memory for the child list the event is only left out.
    }
}

} // namespace fw
