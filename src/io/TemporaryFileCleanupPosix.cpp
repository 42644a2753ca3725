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
// Every signal whose default action ends the process (the real-time ones are added below);
// SIGXFSZ is ignored instead, so that a write over the file size limit fails with its reason.
constexpr int kSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                            SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,   SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM,
                            SIGPROF, SIGIO,   SIGSYS,  SIGSTKFLT, SIGPWR};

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

// Whether the process leaves sig as the system has it.
bool AtDefault(int sig, struct sigaction& old)
{
    return sigaction(sig, nullptr, &old) == 0 && !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL;
}

void Catch(int sig)
{
    struct sigaction old {};
    // Only where the signal would end the process: an ignored or handled one stays as it is.
    if (!AtDefault(sig, old)) return;
    struct sigaction act {};
    act.sa_handler = OnSignal;
    // No second signal interrupts the removal.
    sigfillset(&act.sa_mask);
    sigaction(sig, &act, nullptr);
}

}  // namespace

void InstallHandlers()
{
    std::lock_guard lock(g_mutex);
    if (g_installed) return;
    g_installed = true;
    for (int sig : kSignals) Catch(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Catch(sig);
    struct sigaction old {};
    if (AtDefault(SIGXFSZ, old)) signal(SIGXFSZ, SIG_IGN);
}

int Register(int dirFd, const std::string& name)
{
    if (name.size() >= kNameMax) return -1;
    InstallHandlers();
    std::lock_guard lock(g_mutex);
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
