#include "cli/CliCommon.h"
#include "cli/Commands.h"

#ifdef DUNMALET_WITH_QT

#include "cli/OffscreenApp.h"
#include "graphics/PrintSectionCalculation.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "platform/QtImageDevices.h"

int RunPrintSection(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"--row", "-o", "--pages"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    if (!args || args->positional.size() != 1 || !args->flags.empty() || !out) {
        PrintError("usage: dunmalet-cli print-section FILE.dml --row K -o OUT.pdf [--pages A-B]");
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
    const auto row = RowArgument(project, *args);
    if (!row) return kExitUsage;
    Section& section = *project.SectionAt(*row);
    if (!section.IsDone()) {
        PrintError("Ошибки в расчете");
        return kExitFailure;
    }

    OffscreenApp app(argc, argv);
    QtPdfPrintTarget target(pages->from, pages->to);
    StderrMessages messages;
    gfx::PrintSectionCalculation(project, section, target, messages);
    if (target.RangeRefused()) {
        PrintError("--pages: the printout has " + fmt::Int(target.PageCount()) + " pages");
        return kExitUsage;
    }
    if (messages.Shown()) return kExitFailure;
    const QByteArray& bytes = target.Bytes();
    return WriteOutput(*out, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

#else

int RunPrintSection(int, char**, int)
{
    PrintError("print-section: not available in this build");
    return kExitFailure;
}

#endif
