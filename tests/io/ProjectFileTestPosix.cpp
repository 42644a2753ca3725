// The project file on the POSIX systems: FIFOs, modes and symbolic links.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "io/ProjectFileFixture.h"

using dunmalet::LoadProjectFromBytes;
using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;
using dunmalet::Section;
using dunmalet::SectionCalculator;
using dunmalet::SerializeProject;

namespace fs = std::filesystem;

namespace {

using projectfiletest::ProjectFileTest;

TEST_F(ProjectFileTest, AFifoIsRefusedAtOnceWithoutBlocking)
{
    const std::string fifo = Path("pipe.dml");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // In a child with an alarm: a blocking open() would wait for a writer for ever.
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(5);
        Project p;
        _exit(OpenProjectFromPath(p, fifo) == OpenOutcome::CannotOpen ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the alarm: open() blocked";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}


TEST_F(ProjectFileTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    Project p;
    Fill(p);
    EXPECT_EQ(SaveProjectToPath(p, (dir / "no-such-folder" / "x.dml").string()), SaveOutcome::CannotCreate);
    EXPECT_EQ(p.fileName, "");

    const std::string target = Path("old.dml");
    WriteRaw(target, "previous contents");
    if (geteuid() != 0) {
        chmod(dir.c_str(), 0500);  // the folder refuses new files
        EXPECT_EQ(SaveProjectToPath(p, target), SaveOutcome::CannotCreate);
        chmod(dir.c_str(), 0700);
        // A file made read-only is kept although its folder would take a new file.
        chmod(target.c_str(), 0444);
        EXPECT_EQ(SaveProjectToPath(p, target), SaveOutcome::CannotCreate);
        chmod(target.c_str(), 0644);
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "previous contents");
    }
    // A target that is a folder cannot be replaced either.
    fs::create_directory(Path("folder.dml"));
    EXPECT_EQ(SaveProjectToPath(p, Path("folder.dml")), SaveOutcome::CannotCreate);
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 2u) << "only old.dml and folder.dml";
}


TEST_F(ProjectFileTest, SavingOverAFileKeepsItsPermissionsAndFollowsLinks)
{
    Project p;
    Fill(p);
    const std::string target = Path("real.dml");
    WriteRaw(target, "x");
    chmod(target.c_str(), 0640);
    fs::create_symlink("real.dml", Path("link.dml"));
    ASSERT_EQ(SaveProjectToPath(p, Path("link.dml")), SaveOutcome::Written);
    EXPECT_TRUE(fs::is_symlink(Path("link.dml")));
    EXPECT_EQ(fs::file_size(target), Bytes(p).size());
    struct stat st {};
    stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
