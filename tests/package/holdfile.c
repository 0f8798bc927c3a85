/* Holds one file open so that no one else may write to it, as Windows does with
 * the program file of a running process, until its standard input ends. Prints
 * "holding" once the file is held. Exit code 1 when the file cannot be opened. */
#include <windows.h>

#include <stdio.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2)
        return 2;
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    puts("holding");
    fflush(stdout);
    char c;
    DWORD read;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &read, NULL) && read > 0) {
    }
    CloseHandle(file);
    return 0;
}
