/* Plays the taskbar's, the session's and an installer's part in the end-to-end
 * tests: sends the launcher the requests they send (which work while a dialog
 * has the launcher disabled or a menu is open, unlike a window manager's).
 *
 *   orvalis_syscommand minimize|restore   posts that window-menu command to the
 *                                         application window (the taskbar button)
 *   orvalis_syscommand sysclose           the taskbar's Close: SC_CLOSE, likewise
 *   orvalis_syscommand close              WM_CLOSE to the application window
 *   orvalis_syscommand closemain          WM_CLOSE to the launcher window
 *   orvalis_syscommand mode WIDTHxHEIGHT  switches the display to that size, as the
 *                                         display settings do (the mode must exist)
 *   orvalis_syscommand endsession         asks every top-level window of the
 *                                         launcher's process whether the session may
 *                                         end, then tells it that it ends, as the
 *                                         restart manager does to close a program
 *
 * Exit code 0 when delivered (and, for endsession, every window said yes). */
#include <windows.h>

#include <wchar.h>

#ifndef ENDSESSION_CLOSEAPP
#define ENDSESSION_CLOSEAPP 0x00000001
#endif

typedef struct {
    DWORD pid;
    HWND windows[64];
    int count;
} ProcessWindows;

static BOOL CALLBACK CollectWindow(HWND window, LPARAM lp) {
    ProcessWindows* found = (ProcessWindows*)lp;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == found->pid && found->count < 64)
        found->windows[found->count++] = window;
    return TRUE;
}

static int EndSession(HWND application) {
    ProcessWindows found = {0};
    GetWindowThreadProcessId(application, &found.pid);
    EnumWindows(CollectWindow, (LPARAM)&found);
    int allYes = 1;
    for (int i = 0; i < found.count; ++i) {
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(found.windows[i], WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP,
                                 SMTO_ABORTIFHUNG, 5000, &answer) ||
            !answer)
            allYes = 0;
    }
    for (int i = 0; i < found.count; ++i) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(found.windows[i], WM_ENDSESSION, allYes, ENDSESSION_CLOSEAPP, SMTO_ABORTIFHUNG,
                            5000, &ignored);
    }
    return allYes ? 0 : 3;
}

static int ChangeMode(const wchar_t* size) {
    DEVMODEW mode = {0};
    mode.dmSize = sizeof mode;
    if (swscanf(size, L"%lux%lu", &mode.dmPelsWidth, &mode.dmPelsHeight) != 2)
        return 2;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return ChangeDisplaySettingsW(&mode, 0) == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show) {
    (void)instance;
    (void)previous;
    (void)show;
    if (wcsncmp(commandLine, L"mode ", 5) == 0)
        return ChangeMode(commandLine + 5);
    HWND application = FindWindowW(L"OrvalisApplication", NULL);
    if (!application)
        return 1;
    if (wcscmp(commandLine, L"minimize") == 0)
        return PostMessageW(application, WM_SYSCOMMAND, SC_MINIMIZE, 0) ? 0 : 1;
    if (wcscmp(commandLine, L"restore") == 0)
        return PostMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
    if (wcscmp(commandLine, L"sysclose") == 0)
        return PostMessageW(application, WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
    if (wcscmp(commandLine, L"close") == 0)
        return PostMessageW(application, WM_CLOSE, 0, 0) ? 0 : 1;
    if (wcscmp(commandLine, L"closemain") == 0) {
        HWND launcher = FindWindowW(L"OrvalisForm", L"Orvalis");
        return launcher && PostMessageW(launcher, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (wcscmp(commandLine, L"endsession") == 0)
        return EndSession(application);
    return 2;
}
