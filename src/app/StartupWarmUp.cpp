#include "app/StartupWarmUp.h"

#include <fontconfig/fontconfig.h>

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

void LoadFontConfiguration()
{
    // Safe against a second caller: the toolkit's font database calls it again and gets the
    // configuration loaded here.
    FcInit();
}
