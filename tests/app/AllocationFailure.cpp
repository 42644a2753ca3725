#include "app/AllocationFailure.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<long> g_countdown{0};
std::atomic<bool> g_thrown{false};

// Qt is not exception-safe (its destructors are noexcept), so a failure inside Qt's own code ends
// any Qt program: only allocations that the program's code and the C++ library make are failed.
bool MadeByQt(const void* caller)
{
    Dl_info info{};
    return dladdr(caller, &info) != 0 && info.dli_fname != nullptr && std::strstr(info.dli_fname, "libQt6") != nullptr;
}

void* Allocate(std::size_t size, const void* caller)
{
    if (g_countdown.load(std::memory_order_relaxed) > 0 && !MadeByQt(caller) && g_countdown.fetch_sub(1) == 1) {
        g_thrown = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void FailNthAllocation(long n)
{
    g_thrown = false;
    g_countdown = n;
}

bool StopFailingAllocations()
{
    g_countdown = 0;
    return g_thrown.exchange(false);
}

void* operator new(std::size_t size) { return Allocate(size, __builtin_return_address(0)); }
void* operator new[](std::size_t size) { return Allocate(size, __builtin_return_address(0)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// A nothrow allocation is the caller's own fallback (a sort's temporary buffer): not injected.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
