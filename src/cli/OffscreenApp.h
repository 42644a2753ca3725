#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "graphics/PrintServices.h"

class QGuiApplication;

// The Qt application the drawing commands need for fonts and painting; without a display it runs
// on the offscreen platform.
class OffscreenApp {
public:
    OffscreenApp(int argc, char** argv);
    ~OffscreenApp();

private:
    int argc_;
    std::unique_ptr<QGuiApplication> app_;
};

// The print job's messages on stderr; remembers that one was shown.
class StderrMessages : public gfx::MessageSink {
public:
    void ShowMessage(std::string_view text) override;
    bool Shown() const { return shown_; }

private:
    bool shown_ = false;
};

// Writes a rendered file; on failure prints the program's message. Returns the exit code.
int WriteOutput(const std::string& path, std::string_view bytes);
