// The drawing export of a 1,000-section project, against copying the file it writes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "LargeProject.h"
#include "dxf/DrawingSink.h"
#include "dxf/ExportDrawing.h"
#include "io/ByteOutput.h"

using dunmalet::BuildDrawing;
using dunmalet::ExportDrawing;
using dunmalet::Project;

namespace fs = std::filesystem;

namespace {

// The folder is made on the first call and its path is kept for later ones. A folder left by an
// earlier run is no error, as create_directories accepts one that exists.
fs::path Folder()
{
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "dunmalet-bench-dxf";
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void BM_BuildDrawing(benchmark::State& state)
{
    // Fetched before the loop: the first benchmark to ask builds and calculates the 1,000
    // sections, and that must not count as drawing time.
    Project& p = SharedThousandSections();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string file = BuildDrawing(p);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    // The library divides this total by the measured time to show a throughput. With a 5 MB
    // drawing and 20 passes it is given 100 MB.
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_BuildDrawing)->Unit(benchmark::kMillisecond);

void BM_ExportDrawing(benchmark::State& state)
{
    Project& p = SharedThousandSections();
    const std::string path = (Folder() / "export.dxf").string();
    // Each pass writes to the same path, so all but the first replace a file that is already
    // there.
    for (auto _ : state)
        if (ExportDrawing(p, path) != 0) state.SkipWithError("export failed");
}
BENCHMARK(BM_ExportDrawing)->Unit(benchmark::kMillisecond);

// The layout alone, into a sink that keeps nothing: what no formatting can take away.
void BM_LayOutOnly(benchmark::State& state)
{
    // Every call of the layout lands in an empty body, so what is left to measure is working out
    // the coordinates and texts, plus the virtual calls themselves.
    struct Discard : dunmalet::DrawingSink {
        void AddLine(int, int, int, int) override {}
        void AddLine(double, double, double, double) override {}
        void AddText(int, int, double, std::string_view) override {}
        void AddTextVertical(int, int, double, std::string_view) override {}
        void AddTextFit(int, int, int, double, std::string_view) override {}
        void AddWideSegment(int, int, int, int, double) override {}
        void AddWideSegment(double, double, double, double, double) override {}
        void AddRing(int, int, double, double) override {}
        void AddRing(double, double, double, double) override {}
        void OnSheet(int, int) override {}
    } sink;
    Project& p = SharedThousandSections();
    for (auto _ : state) dunmalet::LayOutDrawing(p, sink);
}
BENCHMARK(BM_LayOutOnly)->Unit(benchmark::kMillisecond);

// The whole export into an output that drops the bytes: layout and formatting, without the disk.
void BM_WriteDrawingNowhere(benchmark::State& state)
{
    struct Nowhere : dunmalet::ByteOutput {
        // True reports the piece as written, so the export sees no failure and carries on to the
        // end of the drawing.
        bool Write(std::string_view) override { return true; }
    } out;
    Project& p = SharedThousandSections();
    for (auto _ : state) dunmalet::WriteDrawing(p, out);
}
BENCHMARK(BM_WriteDrawingNowhere)->Unit(benchmark::kMillisecond);

// The yardstick: copying the file the export wrote.
void BM_CopyExportedFile(benchmark::State& state)
{
    const fs::path source = Folder() / "source.dxf";
    // The source is exported once before timing, under a name of its own, so the copy reads a file
    // of the size the export really produces.
    if (ExportDrawing(SharedThousandSections(), source.string()) != 0) state.SkipWithError("export failed");
    const fs::path target = Folder() / "copy.dxf";
    // From the second pass on the target exists, and without overwrite_existing copy_file would
    // throw.
    for (auto _ : state) fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}
BENCHMARK(BM_CopyExportedFile)->Unit(benchmark::kMillisecond);

}  // namespace
