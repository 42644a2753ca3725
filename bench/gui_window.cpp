// Speed of the main window: the first painted window against an empty one, opening and filling a
// 10,000-section project, and repainting the table while scrolling.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

#include "WidgetApp.h"
#include "app/CCalcDialog.h"
#include "io/AtomicFile.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "platform/UiServices.h"
#include "ui/DialogUnits.h"

using dunmalet::OpenProjectFromPath;
using dunmalet::Progress;
using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SerializeProject;
using dunmalet::WriteFileAtomically;

namespace {

// Services that never ask anything: the benchmarks run no dialog.
class SilentServices : public UiServices {
public:
    // Cancel, like the empty paths and Rejected below, is the answer of a user who backs out, so a
    // question that does come up returns at once and cannot block the run.
    Answer ShowMessage(std::string_view, Buttons, Icon) override { return Answer::Cancel; }
    std::optional<std::string> AskOpenPath(const FileType&, const std::string&) override { return std::nullopt; }
    std::optional<std::string> AskSavePath(const FileType&, const std::string&) override { return std::nullopt; }
    std::optional<SaveChoice> AskSavePathOfType(const std::vector<FileType>&, std::size_t, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<gfx::Color> AskColour(gfx::Color) override { return std::nullopt; }
    void ShellOpen(const std::string&) override {}
    // This and the configuration folder are the same temporary directory, which keeps the
    // benchmarks away from the user's own settings. It is deleted along with the services object.
    std::string ExecutableDir() override { return dir.path().toStdString(); }
    std::string ConfigDir() override { return dir.path().toStdString(); }
    // The clipboard is a plain string in this object, so a paste gets back exactly what the window
    // last copied, and the desktop's clipboard is neither read nor changed.
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    // A reference has to be returned and there is no print dialog to refer to, so a benchmark that
    // gets here stops the program.
    gfx::PrintDialog& PrintDialog() override { std::abort(); }
    int RunModal(QDialog&) override { return QDialog::Rejected; }
    std::unique_ptr<Progress> BeginProgress(std::string_view) override { return nullptr; }
    QTemporaryDir dir;
    std::string clipboard;
};

const std::string kExample = DUNMALET_SOURCE_DIR "/examples/with-errors.dml";

// A project file of 10,000 sections: the example's sections over and over.
const std::string& LargeProjectFile()
{
    // Static, because the file must outlive the first benchmark that asks for it; the directory
    // removes itself when the program ends.
    static QTemporaryDir dir;
    static std::string path;
    // An empty path means the file has not been written yet; later calls only return the path.
    if (path.empty()) {
        Project example;
        OpenProjectFromPath(example, kExample);
        Project large;
        std::vector<std::unique_ptr<Section>> sections;
        for (int i = 0; i < 10000; ++i) {
            auto s = std::make_unique<Section>();
            s->CopyInputsFrom(*example.Sections()[i % example.Sections().size()]);
            // Set after the inputs are copied, so the numbers run from 1 to 10,000 even though the
            // example's sections repeat.
            s->number = i + 1;
            sections.push_back(std::move(s));
        }
        large.ReplaceSections(std::move(sections));
        path = dir.path().toStdString() + "/large.dml";
        WriteFileAtomically(path, SerializeProject(large));
    }
    return path;
}

// The baseline for the main window below: what Qt alone needs to create a dialog and paint it.
void EmptyWindowFirstPaint(benchmark::State& state)
{
    EnsureWidgetApp(true);
    for (auto _ : state) {
        QDialog window;
        window.setFixedSize(1124, 650);
        // grab() paints the window into a pixmap without showing it, so no event loop has to run.
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(EmptyWindowFirstPaint)->Unit(benchmark::kMillisecond);

void MainWindowWithExampleFirstPaint(benchmark::State& state)
{
    EnsureWidgetApp(true);
    SilentServices services;
    for (auto _ : state) {
        Project project;
        // Project and window are made anew in each pass, as a first paint happens only once per
        // window. The project is declared first because the window refers to it and must be
        // destroyed before it.
        CCalcDialog window(project, services);
        window.OpenAtStartup(kExample);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(MainWindowWithExampleFirstPaint)->Unit(benchmark::kMillisecond);

// One window serves all passes, so from the second pass on the time includes replacing the 10,000
// rows already shown.
void OpenAndFill10000Sections(benchmark::State& state)
{
    EnsureWidgetApp(true);
    SilentServices services;
    Project project;
    CCalcDialog window(project, services);
    // Called before the loop, so that writing the file on first use is not measured.
    const std::string& path = LargeProjectFile();
    for (auto _ : state) {
        window.OpenAtStartup(path);
        benchmark::DoNotOptimize(window.Table().RowCount());
    }
    if (window.Table().RowCount() != 10000) state.SkipWithError("the table should have 10,000 rows");
}
BENCHMARK(OpenAndFill10000Sections)->Unit(benchmark::kMillisecond);

// One frame: scroll by a page and paint the table's visible rows.
void ScrollFrameOf10000Rows(benchmark::State& state)
{
    EnsureWidgetApp(true);
    SilentServices services;
    Project project;
    CCalcDialog window(project, services);
    window.OpenAtStartup(LargeProjectFile());
    CMyListCtrl& table = window.Table();
    QImage frame(table.viewport()->size(), QImage::Format_RGB32);
    QScrollBar* bar = table.verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        // The remainder keeps the position between 0 and the maximum and wraps round at the end.
        // With a page step of 20 and a maximum of 9980, position 9980 goes on to 10000 % 9981 =
        // 19.
        position = (position + bar->pageStep()) % (bar->maximum() + 1);
        bar->setValue(position);
        table.viewport()->render(&frame);
    }
    // kIsRate divides the number of passes by the elapsed time, and one pass is one frame.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ScrollFrameOf10000Rows)->Unit(benchmark::kMillisecond);

// Ctrl+V of 10,000 rows copied from a spreadsheet: read, checked, calculated, shown as one step.
void PasteOf10000Rows(benchmark::State& state)
{
    EnsureWidgetApp(true);
    SilentServices services;
    Project project;
    CCalcDialog window(project, services);
    window.OpenAtStartup(LargeProjectFile());
    window.Table().SetSelectionMark(-1);
    // The copied text stays in the services' clipboard, so it survives the new project below. It
    // has to hold all 10,000 rows for the row count in the loop to be right.
    window.OnCopyToClipboard();
    // Empties the table, so that the rows counted after a paste are the pasted ones alone.
    window.OnNewProject();
    for (auto _ : state) {
        window.OnPasteFromClipboard();
        // The row count and the undo are kept out of the time. The undo takes the pasted rows out
        // again; without it the second pass would end with 20,000 rows.
        state.PauseTiming();
        if (window.Table().RowCount() != 10000) state.SkipWithError("the table should have 10,000 rows");
        window.OnUndo();
        state.ResumeTiming();
    }
}
BENCHMARK(PasteOf10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
