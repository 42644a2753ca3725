#pragma once

#include <sys/stat.h>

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
