#include "io/TemporaryFileCleanup.h"

#include <windows.h>

#include <array>
#include <mutex>

#include "io/WideText.h"

namespace dunmalet::tmpcleanup {

namespace {

constexpr size_t kSlots = 64;
std::mutex g_lock;
std::array<std::wstring, kSlots> g_files;  // an empty name is a free slot

// Ctrl+C, Ctrl+Break, the console closed, the session ending: the temporaries go, then the
// default handler ends the process. The files are open with FILE_SHARE_DELETE, so the delete
// takes effect as the process closes them.
BOOL WINAPI OnConsoleEvent(DWORD)
{
    const std::lock_guard<std::mutex> hold(g_lock);
    for (std::wstring& file : g_files) {
        if (file.empty()) continue;
        DeleteFileW(file.c_str());
        file.clear();
    }
    return FALSE;
}

}  // namespace

void InstallHandlers()
{
    static const bool installed = SetConsoleCtrlHandler(OnConsoleEvent, TRUE) != 0;
    (void)installed;
}

int Register(int, const std::string& name)
{
    InstallHandlers();
    std::wstring wide = WideFromUtf8(name);
    const std::lock_guard<std::mutex> hold(g_lock);
    for (size_t i = 0; i < kSlots; ++i) {
        if (!g_files[i].empty()) continue;
        g_files[i] = std::move(wide);
        return static_cast<int>(i);
    }
    return -1;
}

void Release(int slot)
{
    if (slot < 0 || static_cast<size_t>(slot) >= kSlots) return;
    const std::lock_guard<std::mutex> hold(g_lock);
    g_files[static_cast<size_t>(slot)].clear();
}

}  // namespace dunmalet::tmpcleanup
