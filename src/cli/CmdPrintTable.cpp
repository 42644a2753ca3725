#include "cli/CliCommon.h"
#include "cli/Commands.h"

#ifdef DUNMALET_WITH_QT

#include "cli/OffscreenApp.h"
#include "graphics/PrintSectionTable.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "platform/QtImageDevices.h"

int RunPrintTable(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o", "--pages"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    if (!args || args->positional.size() != 1 || !args->flags.empty() || !out) {
        PrintError("usage: dunmalet-cli print-table FILE.dml -o OUT.pdf [--pages A-B]");
        return kExitUsage;
    }
    const auto pages = PagesArgument(*args);
    if (!pages) return kExitUsage;
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    if (project.Sections().empty()) {
        PrintError("Нет исходных данных");
        return kExitFailure;
    }
    if (project.ErrorCount() > 0) {
        PrintError("Ошибки в расчете");
        return kExitFailure;
    }

    OffscreenApp app(argc, argv);
    QtPdfPrintTarget target(pages->from, pages->to);
    StderrMessages messages;
    gfx::PrintSectionTable(project, target, messages);
    if (target.RangeRefused()) {
        PrintError("--pages: the printout has " + fmt::Int(target.PageCount()) + " pages");
        return kExitUsage;
    }
    if (messages.Shown()) return kExitFailure;
    const QByteArray& bytes = target.Bytes();
    return WriteOutput(*out, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

#else

int RunPrintTable(int, char**, int)
{
    PrintError("print-table: not available in this build");
    return kExitFailure;
}

#endif
