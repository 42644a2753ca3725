#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace dunmalet {

// Waits until ready() holds: first by looking again for a short while, then asleep on the
// condition. The rounds of the export follow each other within a millisecond or two, and waking a
// sleeping thread on a virtual machine can take a good part of that; ready() must read only atomics
// and the condition be notified under the mutex.
template <typename Ready>
void SpinThenWait(std::mutex& mutex, std::condition_variable& condition, Ready ready)
{
    constexpr auto kSpin = std::chrono::microseconds(1500);
    const auto until = std::chrono::steady_clock::now() + kSpin;
    for (unsigned i = 1; !ready(); ++i) {
        if (i % 64 == 0) {
            if (std::chrono::steady_clock::now() > until) break;
            std::this_thread::yield();
        }
    }
    std::unique_lock lock(mutex);
    condition.wait(lock, ready);
}

}  // namespace dunmalet
