#include "app/StartupWarmUp.h"

#include <system_error>

WarmUpThread::WarmUpThread(std::function<void()> work)
{
    try {
        thread_ = std::thread(std::move(work));
    } catch (const std::system_error&) {
        // No thread to be had: the work is done where it is first needed, as without this.
    }
}

WarmUpThread::~WarmUpThread() { Wait(); }

void WarmUpThread::Wait()
{
    if (thread_.joinable()) thread_.join();
}
