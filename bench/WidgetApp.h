#pragma once

#include <QApplication>

#include "ui/DialogUnits.h"

// The widget application a window benchmark needs, on the offscreen platform, made once; with
// withDialogFont the widgets take the program's dialog font, as the program sets it.
inline void EnsureWidgetApp(bool withDialogFont)
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    if (withDialogFont) QApplication::setFont(du::DialogFont());
}
