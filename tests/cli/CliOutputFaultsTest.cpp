// The command-line tool under hostile conditions: standard output that cannot be written, values
// with terminal control characters, and too little memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "support/RunCommand.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;
using dunmalet::Section;
using dunmalet::SectionCalculator;
using dunmalet::SerializeProject;
using dunmalet::kSectionRecordSize;

namespace fs = std::filesystem;

namespace {

const std::string kCli = "'" DUNMALET_CLI "'";
const std::string kExample = "'" DUNMALET_SOURCE_DIR "/examples/with-errors.dml'";

class CliFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("cli-faults-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A one-section project with the given order number.
    std::string SaveProject(const std::string& name, const std::string& orderNumber)
    {
        Project p;
        p.settings.orderNumber = orderNumber;
        p.ComputeMaterialValues();
        Section& s = p.AppendSection();
        s = MakeSection(kTypical);
        SectionCalculator::Calculate(p, s);
        const std::string path = (dir / name).string();
        EXPECT_EQ(SaveProjectToPath(p, path), SaveOutcome::Written);
        return path;
    }

    fs::path dir;
};

TEST_F(CliFaults, AnUnwritableStandardOutputIsAFailure)
{
    for (const std::string& args : {"calc " + kExample, "calc " + kExample + " --json",
                                   "report " + kExample + " --row 1", std::string("--help")}) {
        // stderr to the pipe, stdout to a device that refuses every write.
        const CommandResult r = RunCommand(kCli + " " + args + " 2>&1 >/dev/full");
        EXPECT_EQ(r.status, 1) << args;
        // One line that says so: the command's own, or the tool's when the final flush fails.
        EXPECT_FALSE(r.out.empty()) << args;
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
    }
}

TEST_F(CliFaults, ControlCharactersOfAnOrderNumberArePrintedAsBlanks)
{
    const std::string path = SaveProject("esc.dml", "A\x1b[2JB\aC\rD\nE\tF");
    const CommandResult r = RunCommand(kCli + " calc '" + path + "'");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Заказ A [2JB C D E F, бетон B15, сторона сваи 30 см\n", 0), 0u) << r.out;

    // A path in a message on stderr is text for the terminal too.
    const CommandResult missing = RunCommand(kCli + " calc \"$(printf '/no/such/\\033[2J.dml')\" 2>&1 >/dev/null");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out.find('\x1b'), std::string::npos) << missing.out;
    EXPECT_NE(missing.out.find("/no/such/ [2J.dml"), std::string::npos) << missing.out;
}

TEST_F(CliFaults, TooLittleMemoryEndsTheCommandWithAMessage)
{
    // 500,000 sections need far more than 150 MB of address space just to be read; an ordinary
    // project needs far less.
    Project p;
    p.ComputeMaterialValues();
    p.AppendSection() = MakeSection(kTypical);
    p.Recount();
    const std::string one = SerializeProject(p);
    const int count = 500000;
    std::string big = one.substr(0, one.size() - kSectionRecordSize);
    std::memcpy(big.data() + 10, &count, 4);
    for (int i = 0; i < count; ++i) big.append(one, one.size() - kSectionRecordSize, kSectionRecordSize);
    const std::string path = (dir / "big.dml").string();
    std::ofstream(path, std::ios::binary) << big;

    const std::string limit = "ulimit -v 153600; ";
    const CommandResult small = RunCommand(limit + kCli + " calc " + kExample + " >/dev/null 2>&1");
    ASSERT_EQ(small.status, 0) << "the limit leaves room for an ordinary project";
    for (const char* command : {"calc", "report", "export"}) {
        const std::string what = command;
        const std::string out = what == "export" ? " -o '" + (dir / "big.dxf").string() + "'"
                                : what == "report" ? " --row 1" : "";
        const CommandResult r =
            RunCommand(limit + kCli + " " + command + " '" + path + "'" + out + " 2>&1 >/dev/null");
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_EQ(r.out, "Недостаточно памяти\n") << command;
    }
    EXPECT_FALSE(fs::exists(dir / "big.dxf"));
}

}  // namespace
