#pragma once

#include "platform/OffscreenApplication.h"

// The Qt application a painting benchmark needs (fonts, image and PDF devices), made once.
inline void EnsureOffscreenApp()
{
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static OffscreenApplication app(1, argv);
}
