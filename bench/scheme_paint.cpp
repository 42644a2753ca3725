// One paint of the scheme view at its template size: both calculations of the section and the
// whole drawing through QPainter, as every step of a border drag does it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "OffscreenApp.h"
#include "calc/SchemeFor.h"
#include "graphics/DrawScheme.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "platform/QtSurface.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::SchemeFor;
using dunmalet::Section;

namespace {

void SchemePaint(benchmark::State& state)
{
    EnsureOffscreenApp();
    Project project;
    if (OpenProjectFromPath(project, DUNMALET_SOURCE_DIR "/examples/with-errors.dml") != OpenOutcome::Read) {
        state.SkipWithError("example project missing");
        return;
    }
    const Section& section = *project.SectionAt(static_cast<int>(state.range(0)));
    const gfx::Rect client{0, 0, gfx::kSchemeViewWidth, gfx::kSchemeViewHeight};
    QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        QtSurface surface(painter);
        gfx::DrawScheme(surface, gfx::ScreenSchemeLayout(client, section), section, project.settings,
                        SchemeFor(project, section));
    }
}

}  // namespace

// Section 1: two triangles; 4: overlapping triangles; 5: loads beside an opening.
BENCHMARK(SchemePaint)->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);
