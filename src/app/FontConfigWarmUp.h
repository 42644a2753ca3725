#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own while the connection to the display
// is made. Parsing that configuration is the largest single step before the first text can be
// measured, and the connection does not need it; the first font the window asks for then finds it
// ready. Wait() (or the destructor) joins the thread; call it before anything measures text.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void Wait();

private:
    std::thread thread_;
};
