/*
 * Answers the informational options with text on the caller's stream, and separately puts a filter
 * in front of the toolkit's message handler. The filter matches one note by its opening words and
 * hands the rest to the handler it displaced.
 */
#include "app/CommandLine.h"

#include <QMessageLogContext>
#include <QString>

#include <cstring>

#include "cli/BuildVersion.h"

namespace {

const char* const kUsage =
    "Использование:\n"
    "  dunmalet [FILE.dml]          окно программы; файл FILE.dml открывается при запуске\n"
    "  dunmalet --version | --help\n"
    "Расчет, отчеты, чертеж и печать из командной строки: dunmalet-cli --help\n";

QtMessageHandler previousHandler = nullptr;

void FilterRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (previousHandler) previousHandler(type, context, message);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, std::FILE* out)
{
    // Only the first argument is looked at: an option after a file name has no effect here.
    if (argc < 2) return std::nullopt;
    const char* first = argv[1];
    if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0) {
        std::fputs(kUsage, out);
        return 0;
    }
    if (std::strcmp(first, "--version") == 0 || std::strcmp(first, "-V") == 0) {
        std::fprintf(out, "Дунмалет 1.3\ndunmalet %s\n", kBuildVersion);
        return 0;
    }
    return std::nullopt;
}

void QuietenRuntimeFolderNote()
{
    const QtMessageHandler installed = qInstallMessageHandler(FilterRuntimeFolderNote);
    // A second call gets the filter itself back; storing that would make it call itself without
    // end.
    if (installed != FilterRuntimeFolderNote) previousHandler = installed;
}
