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
// measured. Needs no application object. Windows has no such step.
void LoadFontConfiguration();

// Connects to the session bus, which the accessibility bridge asks when the first button gets its
// text. Windows has none.
void ConnectSessionBus();

// Gives every window the program's icon once the main window is on the screen: drawing it from its
// SVG loads the SVG modules. A Windows program's windows take it from the executable's resources.
void SetProgramIconLater();
