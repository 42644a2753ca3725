#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A FIFO made for a test, watched: a program that opens it as a file blocks until someone opens the
// other end, and would hang the whole test run. Once `patience` has passed, the watchdog opens both
// ends again and again, so that whoever is held goes on and its test fails instead.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const std::string& path, std::chrono::seconds patience = std::chrono::seconds(20));
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    bool Made() const { return made_; }
    // Whether the test was still running when patience ran out: something was held by the FIFO.
    bool HadToFree() const;

private:
    void Watch(std::string path, std::chrono::seconds patience);

    bool made_ = false;
    mutable std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    bool freed_ = false;
    std::thread thread_;
};

inline FifoWatchdog::FifoWatchdog(const std::string& path, std::chrono::seconds patience)
{
    made_ = ::mkfifo(path.c_str(), 0600) == 0;
    if (made_) thread_ = std::thread(&FifoWatchdog::Watch, this, path, patience);
}

inline FifoWatchdog::~FifoWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (thread_.joinable()) thread_.join();
}

inline bool FifoWatchdog::HadToFree() const
{
    const std::lock_guard lock(mutex_);
    return freed_;
}

inline void FifoWatchdog::Watch(std::string path, std::chrono::seconds patience)
{
    std::unique_lock lock(mutex_);
    if (stop_.wait_for(lock, patience, [this] { return stopping_; })) return;
    freed_ = true;
    // A writer freed here may write after the reading end is closed again.
    ::signal(SIGPIPE, SIG_IGN);
    while (!stop_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopping_; })) {
        const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        char buffer[4096];
        while (reader >= 0 && ::read(reader, buffer, sizeof buffer) > 0) {
        }
        if (writer >= 0) ::close(writer);
        if (reader >= 0) ::close(reader);
    }
}
