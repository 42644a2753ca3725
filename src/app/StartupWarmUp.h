#pragma once

#include <functional>
#include <thread>

// Start-up work that the main window will need but that does not depend on it: run on a thread of
// its own while the main thread connects to the display and builds the window, so that the first
// use finds it done. Wait() (or the destructor) joins the thread.
class WarmUpThread {
public:
    explicit WarmUpThread(std::function<void()> work);
    ~WarmUpThread();
    WarmUpThread(const WarmUpThread&) = delete;
    WarmUpThread& operator=(const WarmUpThread&) = delete;

    void Wait();

private:
    std::thread thread_;
};

// Parses the system's font configuration: the largest single step before the first text can be
// measured. Needs no application object.
void LoadFontConfiguration();
