// An allocation failure anywhere in a command ends that command with "Недостаточно памяти": the
// program goes on, the project and its unsaved edits stay, and it can still be saved.
#include <filesystem>
#include <fstream>

#include "app/AllocationFailure.h"
#include "app/MainWindowFixture.h"

using dunmalet::SerializeProject;

namespace {

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class OutOfMemoryTest : public MainWindowTest {
protected:
    // Runs the command with the n-th allocation failing, for n from the first allocation to past
    // the command's last; `check` is told whether the failure struck.
    template <class Setup, class Check>
    int RunUnderFailures(int command, Setup setup, Check check)
    {
        int struck = 0;
        for (long n = 1;; n += 1 + n / 3) {
            // A failure before a dialog leaves its scripted answer unused.
            services.answers.clear();
            services.savePaths.clear();
            services.openPaths.clear();
            setup();
            const size_t before = services.messages.size();
            FailNthAllocation(n);
            window->RunCommand(command);
            const bool thrown = StopFailingAllocations();
            SCOPED_TRACE("allocation " + std::to_string(n));
            int reports = 0;
            for (size_t i = before; i < services.messages.size(); ++i)
                reports += services.messages[i].text == "Недостаточно памяти";
            EXPECT_EQ(reports, thrown ? 1 : 0);
            check(thrown);
            if (!thrown) break;  // the command needed fewer allocations: every one of them has failed once
            ++struck;
        }
        return struck;
    }

    void ExpectProjectAsItWas(const std::string& bytes)
    {
        EXPECT_EQ(SerializeProject(project), bytes);
        EXPECT_EQ(project.modified, 1);
        EXPECT_EQ(window->Table().RowCount(), static_cast<int>(project.Sections().size()));
    }

    void ExpectStillSavable()
    {
        services.savePaths.push_back(Path("saved.dml"));
        window->RunCommand(cmd::kSaveProjectAs);
        EXPECT_EQ(Read(Path("saved.dml")), SerializeProject(project));
        EXPECT_EQ(project.modified, 0);
    }
};

TEST_F(OutOfMemoryTest, AnExportThatRunsOutOfMemoryKeepsTheProjectAndTheOldDrawing)
{
    window->OpenAtStartup(DUNMALET_SOURCE_DIR "/tests/dxf/data/example-done.dml");
    ASSERT_GT(project.Sections().size(), 0u);
    window->SetModified();  // unsaved edits
    const std::string bytes = SerializeProject(project);
    const std::string drawing = Path("drawing.dxf");
    const int struck = RunUnderFailures(
        cmd::kExportDxf,
        [&] {
            std::ofstream(drawing, std::ios::binary) << "old drawing";
            services.savePaths.push_back(drawing);
        },
        [&](bool) {
            // The old drawing or the whole new one (a failure after the write, in opening it), never a part.
            const std::string now = Read(drawing);
            const bool whole = now.rfind("  0\r\nSECTION\r\n", 0) == 0 && now.size() > 10 &&
                               now.compare(now.size() - 10, 10, "  0\r\nEOF\r\n") == 0;
            EXPECT_TRUE(now == "old drawing" || whole);
            ExpectProjectAsItWas(bytes);
        });
    EXPECT_GT(struck, 3);
    ExpectStillSavable();
}

TEST_F(OutOfMemoryTest, AnOpenThatRunsOutOfMemoryKeepsTheProject)
{
    OpenExample();
    window->SetModified();
    const std::string bytes = SerializeProject(project);
    // "Сохранить данные?" No: the open goes on and then fails.
    const int struck = RunUnderFailures(
        cmd::kOpenProject,
        [&] {
            services.answers.push_back(UiServices::Answer::No);
            services.openPaths.push_back(DUNMALET_SOURCE_DIR "/tests/dxf/data/example-done.dml");
        },
        [&](bool thrown) {
            if (thrown) {
                ExpectProjectAsItWas(bytes);
            }
        });
    EXPECT_GT(struck, 3);
    ExpectStillSavable();
}

// The rows of a paste are calculated aside and go into the project, the table and the history
// together: a failure anywhere leaves the project as the table shows it, with or without the whole
// paste and its one undo step.
TEST_F(OutOfMemoryTest, APasteThatRunsOutOfMemoryAppendsEveryRowWithItsUndoStepOrNone)
{
    OpenExample();
    window->Table().SetSelectionMark(-1);
    window->OnCopyToClipboard();
    const std::string copied = services.clipboard;
    const std::string rows = copied.substr(copied.find('\n') + 1);
    services.clipboard = copied;
    for (int k = 1; k < 5; ++k) services.clipboard += rows;  // 40 rows
    window->SetModified();
    const std::string bytes = SerializeProject(project);
    int whole = 0;
    const int struck = RunUnderFailures(
        cmd::kPasteTable, [] {},
        [&](bool) {
            EXPECT_EQ(window->Table().RowCount(), static_cast<int>(project.Sections().size()));
            if (project.Sections().size() == 8u) {
                EXPECT_TRUE(SerializeProject(project) == bytes);
                EXPECT_FALSE(window->IsCommandEnabled(cmd::kUndo));
                return;
            }
            ++whole;
            EXPECT_EQ(project.Sections().size(), 48u);
            EXPECT_TRUE(window->RunCommand(cmd::kUndo));
            EXPECT_EQ(project.Sections().size(), 8u);
            EXPECT_EQ(window->Table().RowCount(), 8);
            EXPECT_TRUE(SerializeProject(project) == bytes);
            EXPECT_FALSE(window->IsCommandEnabled(cmd::kUndo));
        });
    EXPECT_GT(struck, 3);
    EXPECT_GT(whole, 0);
    ExpectStillSavable();
}

}  // namespace
