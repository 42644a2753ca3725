/*
 * A background thread waits on a condition variable and, if the test has not ended within the
 * patience, frees whatever is stuck on the FIFO. The constructor starts the thread only when the
 * FIFO could be made; the destructor sets the stop flag, wakes the thread and joins it. The mutex
 * guards both flags.
 */
#include "app/FifoWatchdog.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

FifoWatchdog::FifoWatchdog(const std::string& path, std::chrono::seconds patience)
{
    made_ = ::mkfifo(path.c_str(), 0600) == 0;
    if (made_) thread_ = std::thread(&FifoWatchdog::Watch, this, path, patience);
}

FifoWatchdog::~FifoWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool FifoWatchdog::HadToFree() const
{
    const std::lock_guard lock(mutex_);
    return freed_;
}

void FifoWatchdog::Watch(std::string path, std::chrono::seconds patience)
{
    std::unique_lock lock(mutex_);
    if (stop_.wait_for(lock, patience, [this] { return stopping_; })) return;
    freed_ = true;
    // A writer freed here may write after the reading end is closed again.
    ::signal(SIGPIPE, SIG_IGN);
    while (!stop_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopping_; })) {
        // The reading end comes first: a non-blocking open for writing fails while the FIFO has no
        // reader.
        const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        char buffer[4096];
        // Emptying the pipe lets a writer held by a full buffer go on; the loop ends at end of
        // file or when nothing is waiting.
        while (reader >= 0 && ::read(reader, buffer, sizeof buffer) > 0) {
        }
        if (writer >= 0) ::close(writer);
        if (reader >= 0) ::close(reader);
    }
}
