/*
 * Provides the Qt application for drawing commands, a message sink on stderr and the writing of
 * the result.
 */
#ifdef DUNMALET_WITH_QT

#include "cli/OffscreenApp.h"

#include <QGuiApplication>

#include <cstdlib>

#include "cli/CliCommon.h"
#include "io/AtomicFile.h"

OffscreenApp::OffscreenApp(int argc, char** argv) : argc_(argc)
{
    // Qt allows one application per process, so an existing one is reused and app_ stays empty.
    if (!QGuiApplication::instance()) {
        // A terminal or a CI job has no display; an explicit choice of platform is kept.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        app_ = std::make_unique<QGuiApplication>(argc_, argv);
    }
}

OffscreenApp::~OffscreenApp() = default;

void StderrMessages::ShowMessage(std::string_view text)
{
    shown_ = true;
    PrintError(std::string(text));
}

int WriteOutput(const std::string& path, std::string_view bytes)
{
    // An empty rendering counts as a failure and creates no file.
    if (bytes.empty() || !WriteFileAtomically(path, bytes)) {
        PrintError("Не удалось создать файл :(");
        return kExitFailure;
    }
    return kExitOk;
}

#endif
