/*
 * Loads the system libraries the framework calls into only when one of their functions is first
 * used, and resolves each function with GetProcAddress. Every library handle and function pointer
 * is a function-local static, so each load and lookup happens once per process and later calls
 * reuse it. Where the loader has SetDefaultDllDirectories, libraries are loaded with the
 * system-folder search flag; otherwise they are loaded by full system-folder path, except
 * comctl32, which is always loaded by name. Each wrapper returns a failure value when its library
 * or function is missing.
 */
#include "SystemLibraries.h"

#include <string>

namespace fw::syslib {

namespace {

// Missing before the loader update of Windows 7 and Vista: the loader then
// cannot search the system folder alone by flag, and libraries are asked for
// by full path.
using SetDefaultDllDirectoriesFn = BOOL WINAPI(DWORD);
// kernel32 is loaded in every process, so no load is needed. The pointer is null where the
// function is missing.
SetDefaultDllDirectoriesFn* SetDefaultDllDirectoriesProc() noexcept {
    static auto* fn =
        Proc<SetDefaultDllDirectoriesFn>(::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
    return fn;
}

bool SearchFlagsWork() noexcept {
    return SetDefaultDllDirectoriesProc() != nullptr;
}

HMODULE Comctl32() {
    // By name, not by path: the manifest's side-by-side redirection to version 6
    // comes before any folder is searched, so the system-folder search keeps it.
    static const HMODULE lib = SearchFlagsWork()
                                   ? ::LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)
                                   : ::LoadLibraryW(L"comctl32.dll");
    // A failed load is not tried again: the static stays null, and every comctl32 wrapper then
    // reports failure.
    return lib;
}

HMODULE UxTheme() {
    static const HMODULE lib = LoadSystemLibrary(L"uxtheme.dll");
    return lib;
}

HMODULE Oleacc() {
    static const HMODULE lib = LoadSystemLibrary(L"oleacc.dll");
    return lib;
}

HMODULE Oleaut32() {
    static const HMODULE lib = LoadSystemLibrary(L"oleaut32.dll");
    return lib;
}

} // namespace

bool RestrictLibrarySearch() noexcept {
    auto* set = SetDefaultDllDirectoriesProc();
    // Returns false when the function is missing or the call fails.
    return set && set(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE LoadSystemLibrary(const wchar_t* name) noexcept {
    if (SearchFlagsWork())
        return ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    wchar_t path[MAX_PATH];
    // The fallback path is the system folder, a backslash and the name, and it must fit together
    // with its terminator. For instance, a 19-character folder and an 11-character name need 19 +
    // 1 + 11 = 31 characters plus one, well within MAX_PATH.
    const UINT n = ::GetSystemDirectoryW(path, MAX_PATH);
    const size_t length = std::char_traits<wchar_t>::length(name);
    // n is 0 on failure, and larger than the buffer when the buffer was too small; the length
    // check refuses that case too.
    if (n == 0 || n + 1 + length >= MAX_PATH)
        return nullptr;
    path[n] = L'\\';
    // Copying length + 1 characters brings the terminator along.
    std::char_traits<wchar_t>::copy(path + n + 1, name, length + 1);
    return ::LoadLibraryW(path);
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc) {
    // The first call loads comctl32 and looks the function up; each wrapper below follows the same
    // pattern.
    static auto* fn = Proc<BOOL WINAPI(const INITCOMMONCONTROLSEX*)>(Comctl32(), "InitCommonControlsEx");
    return fn ? fn(icc) : FALSE;
}

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow) {
    static auto* fn = Proc<HIMAGELIST WINAPI(int, int, UINT, int, int)>(Comctl32(), "ImageList_Create");
    return fn ? fn(cx, cy, flags, initial, grow) : nullptr;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
    static auto* fn = Proc<int WINAPI(HIMAGELIST, HBITMAP, HBITMAP)>(Comctl32(), "ImageList_Add");
    return fn ? fn(list, image, mask) : -1;
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) {
    static auto* fn = Proc<int WINAPI(HIMAGELIST, HBITMAP, COLORREF)>(Comctl32(), "ImageList_AddMasked");
    return fn ? fn(list, image, mask) : -1;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    static auto* fn = Proc<BOOL WINAPI(HIMAGELIST, int, HDC, int, int, UINT)>(Comctl32(), "ImageList_Draw");
    return fn ? fn(list, index, dc, x, y, style) : FALSE;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    static auto* fn = Proc<BOOL WINAPI(HIMAGELIST)>(Comctl32(), "ImageList_Destroy");
    return fn ? fn(list) : FALSE;
}

BOOL IsAppThemed() {
    static auto* fn = Proc<BOOL WINAPI()>(UxTheme(), "IsAppThemed");
    return fn ? fn() : FALSE;
}

BOOL IsThemeActive() {
    static auto* fn = Proc<BOOL WINAPI()>(UxTheme(), "IsThemeActive");
    return fn ? fn() : FALSE;
}

HRESULT DrawThemeParentBackground(HWND wnd, HDC dc, const RECT* rect) {
    static auto* fn = Proc<HRESULT WINAPI(HWND, HDC, const RECT*)>(UxTheme(), "DrawThemeParentBackground");
    return fn ? fn(wnd, dc, rect) : E_NOTIMPL;
}

LRESULT LresultFromObject(REFIID riid, WPARAM wParam, IUnknown* object) {
    static auto* fn = Proc<LRESULT WINAPI(REFIID, WPARAM, IUnknown*)>(Oleacc(), "LresultFromObject");
    // E_NOTIMPL cast to an LRESULT is negative, as LresultFromObject's own failures are.
    return fn ? fn(riid, wParam, object) : static_cast<LRESULT>(E_NOTIMPL);
}

HRESULT CreateStdAccessibleObject(HWND wnd, LONG objectId, REFIID riid, void** object) {
    static auto* fn = Proc<HRESULT WINAPI(HWND, LONG, REFIID, void**)>(Oleacc(), "CreateStdAccessibleObject");
    // The out pointer is cleared first, so it is null on every failure, even when oleacc is
    // missing.
    if (object)
        *object = nullptr;
    return fn ? fn(wnd, objectId, riid, object) : E_NOTIMPL;
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    static auto* fn = Proc<BSTR WINAPI(const OLECHAR*, UINT)>(Oleaut32(), "SysAllocStringLen");
    return fn ? fn(text, length) : nullptr;
}

HRESULT RegisterApplicationRestart(const wchar_t* commandLine, DWORD flags) {
    // Looked up in kernel32 in the same way as SetDefaultDllDirectories; the pointer is null where
    // the system has no such function.
    static auto* fn = Proc<HRESULT WINAPI(PCWSTR, DWORD)>(::GetModuleHandleW(L"kernel32.dll"),
                                                          "RegisterApplicationRestart");
    return fn ? fn(commandLine, flags) : E_NOTIMPL;
}

} // namespace fw::syslib
