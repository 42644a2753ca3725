#include "platform/OffscreenApplication.h"

#include <QGuiApplication>

#include <cstdio>

#include "platform/HeadlessPlatform.h"
#include "platform/ShippedFiles.h"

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
    PreferHeadlessPlatform();
    qInstallMessageHandler(ToolkitErrorsOnly);
    app_ = std::make_unique<QGuiApplication>(argc_, argv);
    LoadShippedFonts();
}

OffscreenApplication::~OffscreenApplication() = default;
