// The ifc command run through the shell, as a user runs it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

TEST(IfcCommand, RefusesFailedSectionsAndWritesTheModel)
{
    const std::string cli = DUNMALET_CLI;
    // The process id keeps runs at the same time apart. A path turns into std::string by itself
    // only on POSIX systems.
    const std::string dir = fs::temp_directory_path() / ("ifc-cli-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The old content shows below whether the refused export touched the file.
    std::ofstream(dir + "/x.ifc") << "old";
    const CommandResult failed =
        RunCommand(cli + " ifc " DUNMALET_SOURCE_DIR "/examples/with-errors.dml -o " + dir + "/x.ifc 2>&1");
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find("Ошибки в расчете"), std::string::npos) << failed.out;
    std::ifstream kept(dir + "/x.ifc");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");

    // An output name with the wrong ending gives status 2, distinct from the 1 of a failed
    // calculation.
    EXPECT_EQ(RunCommand(cli + " ifc " DUNMALET_SOURCE_DIR "/examples/example.dml -o " + dir + "/x.dxf 2>&1").status, 2);
    // SOURCE_DATE_EPOCH fixes the time in the header: 1766102400 seconds is midnight of 2025-12-19
    // UTC. Without it the text would change with each run.
    const CommandResult written = RunCommand("SOURCE_DATE_EPOCH=1766102400 " + cli + " ifc " DUNMALET_SOURCE_DIR
                                             "/examples/example.dml -o " + dir + "/x.ifc 2>&1");
    EXPECT_EQ(written.status, 0) << written.out;
    std::ifstream model(dir + "/x.ifc");
    const std::string text(std::istreambuf_iterator<char>(model), {});
    EXPECT_NE(text.find("FILE_NAME('x.ifc','2025-12-19T00:00:00',"), std::string::npos);
    // Error output is not merged here, since the model itself goes to standard output and its size
    // is compared.
    const CommandResult out = RunCommand("SOURCE_DATE_EPOCH=1766102400 " + cli + " ifc " DUNMALET_SOURCE_DIR
                                         "/examples/example.dml -o -");
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.out.size(), text.size() - 4);  // "x.ifc" named "-"
    fs::remove_all(dir);
}

}  // namespace
