#include "io/TemporaryFileCleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <mutex>

namespace dunmalet {

namespace tmpcleanup {
namespace {

// Fixed storage: the handler may only touch memory that is always there and calls that are
// async-signal-safe (unlinkat, sigaction, raise).
constexpr int kSlots = 32;
constexpr size_t kNameMax = 64;
struct Slot {
    volatile sig_atomic_t used;
    int dirFd;
    char name[kNameMax];
};
Slot g_slots[kSlots];
std::mutex g_mutex;
bool g_installed = false;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnSignal(int sig)
{
    for (Slot& s : g_slots)
        if (s.used) unlinkat(s.dirFd, s.name, 0);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    raise(sig);
}

void InstallOnce()
{
    if (g_installed) return;
    g_installed = true;
    for (int sig : kSignals) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0) continue;
        // Only where the signal would end the process: an ignored or handled one stays as it is.
        if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL) {
            struct sigaction act {};
            act.sa_handler = OnSignal;
            sigemptyset(&act.sa_mask);
            for (int other : kSignals) sigaddset(&act.sa_mask, other);
            sigaction(sig, &act, nullptr);
        }
    }
}

}  // namespace

int Register(int dirFd, const std::string& name)
{
    if (name.size() >= kNameMax) return -1;
    std::lock_guard lock(g_mutex);
    InstallOnce();
    for (int i = 0; i < kSlots; ++i) {
        Slot& s = g_slots[i];
        if (s.used) continue;
        s.dirFd = dirFd;
        std::memcpy(s.name, name.c_str(), name.size() + 1);
        s.used = 1;
        return i;
    }
    return -1;
}

void Release(int slot)
{
    if (slot < 0 || slot >= kSlots) return;
    std::lock_guard lock(g_mutex);
    g_slots[slot].used = 0;
}

}  // namespace tmpcleanup

}  // namespace dunmalet
