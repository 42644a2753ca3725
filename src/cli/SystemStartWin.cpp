#include "cli/SystemStart.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, whose types it uses
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "io/WideText.h"

using dunmalet::Utf8FromWide;

void StartOnThisSystem(int& argc, char**& argv)
{
    // The arguments as typed, whatever the code page: the narrow ones have lost what it lacks.
    int n = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n)) {
        static std::vector<std::string> args;
        static std::vector<char*> pointers;
        args.assign(static_cast<size_t>(n), std::string());
        for (int i = 0; i < n; ++i) args[static_cast<size_t>(i)] = Utf8FromWide(wide[i]);
        LocalFree(wide);
        pointers.clear();
        for (std::string& a : args) pointers.push_back(a.data());
        pointers.push_back(nullptr);
        argc = n;
        argv = pointers.data();
    }
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

// The C runtime's reasons are in English only; its character set stays "C", so that no text is
// converted on its way out.
void UseSystemMessageLanguage() {}
