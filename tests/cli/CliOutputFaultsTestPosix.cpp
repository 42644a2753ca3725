// The command-line tool under hostile conditions: standard output that cannot be written, values
// with terminal control characters, and too little memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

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

    // A project of `count` calculated sections.
    std::string SaveSections(const std::string& name, int count)
    {
        Project p;
        p.ComputeMaterialValues();
        for (int i = 1; i <= count; ++i) p.AppendSection() = MakeSection(kTypical, i);
        p.Recount();
        for (const auto& s : p.Sections()) SectionCalculator::Calculate(p, *s);
        const std::string path = (dir / name).string();
        EXPECT_EQ(SaveProjectToPath(p, path), SaveOutcome::Written);
        return path;
    }

    fs::path dir;
};

TEST_F(CliFaults, AnUnwritableStandardOutputIsAFailure)
{
    const std::string done = "'" DUNMALET_SOURCE_DIR "/examples/example.dml'";
    for (const std::string& args : {"calc " + kExample, "calc " + kExample + " --json",
                                   "report " + kExample + " --row 1", std::string("--help"),
                                   "export " + done + " -o -", "drawing " + done + " -o -"}) {
        // stderr to the pipe, stdout to a device that refuses every write.
        const CommandResult r = RunCommand(kCli + " " + args + " 2>&1 >/dev/full");
        EXPECT_EQ(r.status, 1) << args;
        // One line that says so: the command's own, or the tool's when the final flush fails.
        EXPECT_FALSE(r.out.empty()) << args;
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
        EXPECT_NE(r.out.find("Не удалось записать в стандартный вывод: "), std::string::npos) << r.out;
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

    // Whatever the tool echoes is one line of blanked text: an unknown command, a path with a line
    // feed that would otherwise forge a message of its own.
    const std::string garbage = (dir / "a\nb.dml").string();
    std::ofstream(garbage) << "not a project";
    const std::pair<std::string, std::string> echoes[] = {
        {"\"$(printf 'x\033]0;title\007y')\"", "Неизвестная команда: x ]0;title y\n"},
        {"calc \"$(printf '/no/such/a\nНевозможно.dml')\"", "Невозможно открыть файл. /no/such/a Невозможно.dml: "},
        {"calc '" + garbage + "'", "Неправильный формат файла. " + (dir / "a b.dml").string() + "\n"},
    };
    for (const auto& [args, line] : echoes) {
        const CommandResult r = RunCommand("LC_ALL=C " + kCli + " " + args + " 2>&1 >/dev/null");
        EXPECT_EQ(r.out.rfind(line, 0), 0u) << args << "\n" << r.out;
        // The next line, if any, is the usage the tool adds.
        const std::string rest = r.out.substr(r.out.find('\n') + 1);
        EXPECT_TRUE(rest.empty() || rest.rfind("Использование:\n", 0) == 0) << r.out;
    }
}

// A file size limit stands for a full disk. Over it, a write fails with the system's reason, on one
// core as on the several that the drawing's parallel formatting uses, where the failing write is
// made on another thread.
TEST_F(CliFaults, AWriteOverTheFileSizeLimitFailsWithItsReason)
{
    const std::string project = "'" + SaveSections("big.dml", 150) + "'";
    const std::string dxf = (dir / "big.dxf").string();

    // 16 blocks of the shell's ulimit: past the drawing's prelude, short of its first round of entities.
    const struct {
        std::string args;
        bool toFile;  // standard output to the file
        std::string message;
    } cases[] = {
        {"export " + project + " -o '" + dxf + "'", false, "Не удалось создать файл :( " + dxf + ": File too large\n"},
        {"export " + project + " -o -", true, "Не удалось записать в стандартный вывод: File too large\n"},
        {"table " + project + " -o -", true, "Не удалось записать в стандартный вывод: File too large\n"},
    };
    for (const char* cores : {"0", "0-3"}) {
        if (std::string(cores) == "0-3" && std::thread::hardware_concurrency() < 4) continue;
        for (const auto& c : cases) {
            const CommandResult r = RunCommand("ulimit -f 16; LC_ALL=C taskset -c " + std::string(cores) + " " + kCli +
                                               " " + c.args + " 2>&1" + (c.toFile ? " >'" + dxf + "'" : ""));
            EXPECT_EQ(r.status, 1) << cores << " " << c.args;
            EXPECT_EQ(r.out, c.message) << cores << " " << c.args;
            fs::remove(dxf);
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary is left";
}

// Standard output is written as a file is, piece by piece: 8,000 sections make a drawing of about
// 180 MB and a PDF of about 100 MB, which an address space of 150 MB could not hold whole.
TEST_F(CliFaults, StandardOutputNeedsNoMoreMemoryThanAFile)
{
    const std::string path = SaveSections("big.dml", 8000);
    for (const char* command : {"export", "drawing"}) {
        const CommandResult r = RunCommand("ulimit -v 153600; " + kCli + " " + command + " '" + path +
                                           "' -o - 2>&1 >/dev/null; echo $?");
        EXPECT_EQ(r.out, "0\n") << command;
    }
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
