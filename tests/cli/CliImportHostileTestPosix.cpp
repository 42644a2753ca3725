// `import` of tables that are not what they claim: each is refused with its message, exit 1, and
// no project is written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunCommand.h"

namespace fs = std::filesystem;

// The cases share one input and one output path. The input is rewritten each time, while the
// output is never removed between cases, since none of them may create it.
TEST(CliImportHostile, EachIsRefusedWithItsMessageAndWritesNothing)
{
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("cli-import-hostile-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string csv = (dir / "t.csv").string();
    const std::string out = (dir / "out.dml").string();
    struct Case {
        const char* what;
        std::string text;
        std::uintmax_t sparseSize;  // grown to this size with zeros, when not 0
        // In the first case the comma of 90,5 splits one value into two cells, 19 in place of 18.
        // A file of zeros has no separator or line end, so it reads as one row of one cell. The
        // last size is one byte over 256 MB.
        std::string message;
    } const cases[] = {
        {"an unquoted decimal comma in a comma-separated row",
         "1,однопрол.,60,50,51,300,прямоуг.,1,3,4450,25,25,1,4,200,90,5,0,2500\n", 0,
         "Строка 1: число ячеек 19, а нужно 18 или 31"},
        {"a pile distance of half a pile side",
         "1;однопрол.;60;50;51;15;прямоуг.;1;3;4450;25;25;1;4;200;90;0;2500\n", 0,
         "Строка 1, столбец «Расст. между осями свай»: Введите число между 45 и 300"},
        {"a caption row, then a shifted row",
         "№;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q\n1;однопрол.;60;50;51;300;прямоуг.;1;3;4450;25;25;1;4;200;90;0\n", 0,
         "Строка 2: число ячеек 17, а в строке заголовка 18"},
        {"200 MB of zeros", "", std::uintmax_t{200} << 20, "Строка 1: число ячеек 1, а нужно 18 или 31"},
        {"more than the table reader takes", "", (std::uintmax_t{256} << 20) + 1,
         "Невозможно открыть файл. " + csv + ": File too large"},
    };
    for (const Case& c : cases) {
        std::ofstream(csv, std::ios::binary | std::ios::trunc) << c.text;
        // The stream above is a temporary, closed at the end of its statement, so the file is
        // complete before it is grown.
        if (c.sparseSize) fs::resize_file(csv, c.sparseSize);
        const CommandResult r = RunCommand("LC_ALL=C '" DUNMALET_CLI "' import '" + csv + "' -o '" + out + "' 2>&1");
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.out, c.message + "\n") << c.what;
        EXPECT_FALSE(fs::exists(out)) << c.what;
    }
    fs::remove_all(dir);
}
