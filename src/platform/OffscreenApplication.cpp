#include "platform/OffscreenApplication.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The toolkit's notes (a missing XDG_RUNTIME_DIR, font fallbacks) mean nothing to the user of a
// command and would mix with its own messages; only its errors are shown.
void ToolkitErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

OffscreenApplication::OffscreenApplication(int argc, char** argv) : argc_(argc)
{
    if (QGuiApplication::instance()) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(ToolkitErrorsOnly);
    app_ = std::make_unique<QGuiApplication>(argc_, argv);
}

OffscreenApplication::~OffscreenApplication() = default;
