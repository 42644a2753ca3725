/*
 * Draws the calculation scheme of one table row as a PNG, SVG or PDF. After the arguments, the
 * project and the row are settled, WritePicture is given a fixed size and a callback that paints
 * the scheme on the surface it receives.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "cli/DrawingOutput.h"
#include "graphics/DrawScheme.h"
#include "model/Project.h"
#include "platform/OffscreenApplication.h"
#include "platform/QtImageDevices.h"

using dunmalet::Project;
using dunmalet::SchemeValues;
using dunmalet::Section;

int RunScheme(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"--row", "-o"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    if (!args || args->positional.size() != 1 || !args->flags.empty() || !out) {
        PrintError("Использование: dunmalet-cli scheme FILE.dml --row K -o OUT.png|OUT.svg|OUT.pdf");
        return kExitUsage;
    }
    if (!OutputNameFits("scheme", *out, {".png", ".svg", ".pdf"})) return kExitUsage;
    // Standard output gets a PNG picture.
    const auto format = *out == kStdoutName ? PictureFormat::Png : PictureFormatOfPath(*out);
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    if (!HasSections(project)) return kExitFailure;
    // HasSections comes first, so an empty project is refused as such and not as a wrong row.
    const auto row = RowArgument(project, *args);
    if (!row) return kExitUsage;

    // Has to exist before the drawing below and stay alive until WritePicture returns.
    OffscreenApplication app(argc, argv);
    const Section& section = *project.SectionAt(*row);
    // The view draws the scheme the section's calculation left, a failed section's too.
    const SchemeValues& scheme = section.scheme;
    // The size is that of the scheme view whatever the format, so the layout is computed for the
    // same rectangle each time.
    const gfx::Rect client{0, 0, gfx::kSchemeViewWidth, gfx::kSchemeViewHeight};
    return WritePicture(*format, client.Width(), client.Height(), *out, [&](gfx::Surface& g) {
        gfx::DrawScheme(g, gfx::ScreenSchemeLayout(client, section), section, project.settings, scheme);
    });
}
