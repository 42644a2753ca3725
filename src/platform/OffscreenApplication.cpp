#include "platform/OffscreenApplication.h"

#include <QGuiApplication>

#include <cstdlib>

OffscreenApplication::OffscreenApplication(int argc, char** argv) : argc_(argc)
{
    if (QGuiApplication::instance()) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app_ = std::make_unique<QGuiApplication>(argc_, argv);
}

OffscreenApplication::~OffscreenApplication() = default;
