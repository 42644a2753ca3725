/*
 * Replaces the program's global allocation operators with ones over malloc and free that can make
 * one chosen allocation throw. FailNthAllocation sets a shared countdown, Allocate takes one off
 * for each request from outside Qt, and StopFailingAllocations clears it and tells whether the
 * throw happened.
 */
#include "app/AllocationFailure.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/AllocationCaller.h"

namespace {
std::atomic<long> g_countdown{0};
std::atomic<bool> g_thrown{false};

void* Allocate(std::size_t size, const void* caller)
{
    // The countdown is tested first, so the module lookup is skipped while nothing is armed.
    // fetch_sub returns the value before the subtraction: armed with 3, the counted requests see
    // 3, 2 and 1, and the one that sees 1 throws.
    if (g_countdown.load(std::memory_order_relaxed) > 0 && !MadeByQt(caller) && g_countdown.fetch_sub(1) == 1) {
        g_thrown = true;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, but operator new must return a usable pointer, so an empty
    // request asks for one byte.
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

// The return address is taken here, in the operator itself, so that it points into the code that
// asked for memory; taken inside Allocate it could point back to this operator.
void* operator new(std::size_t size) { return Allocate(size, __builtin_return_address(0)); }
void* operator new[](std::size_t size) { return Allocate(size, __builtin_return_address(0)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// A nothrow allocation is the caller's own fallback (a sort's temporary buffer): not injected.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
