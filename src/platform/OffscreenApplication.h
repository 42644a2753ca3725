#pragma once

#include <memory>

class QGuiApplication;

// The Qt application that painting needs (fonts, image and PDF devices) for a program without
// windows: the command-line tool and the benchmarks. Without a display, and unless the platform was
// chosen explicitly, it runs on the offscreen platform. Nothing is created when an application
// already exists. The toolkit's warnings are not printed, its errors are.
class OffscreenApplication {
public:
    OffscreenApplication(int argc, char** argv);
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    int argc_;   // Qt keeps a reference to it
    std::unique_ptr<QGuiApplication> app_;
};
