// The section table reader's memory under an address-space limit, in a child process (POSIX).
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <new>
#include <string>

#include "io/ProjectFile.h"
#include "io/SectionTableText.h"
#include "model/Project.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
namespace tabletext = dunmalet::tabletext;

namespace {

// The size of this process's address space, from /proc/self/statm (in pages).
size_t VirtualBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

class SectionTableTextLimits : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(OpenProjectFromPath(example, DUNMALET_SOURCE_DIR "/examples/with-errors.dml"), OpenOutcome::Read);
    }
    // Read for the example's settings, as a paste into it reads.
    tabletext::Parsed Parse(std::string_view text) const { return tabletext::Parse(text, example.settings); }

    Project example;
};

// Memory follows what is accepted: texts that once took gigabytes are read under an address-space
// limit a little above the text itself, in a child so that the limit binds nothing else.
TEST_F(SectionTableTextLimits, HostileTextsAreRefusedWithinLittleMemory)
{
    constexpr size_t kSize = 64u << 20;
    struct Case {
        const char* what;
        std::string (*make)();
        const char* message;
    } const cases[] = {
        {"separators", [] { return std::string(kSize, ';'); }, "Строка 1: больше 1024 ячеек"},
        {"one quoted cell", [] { return std::string(kSize, '"'); }, "Строка 1: число ячеек 1, а нужно 18 или 31"},
        {"empty lines", [] { return std::string(kSize, '\n'); }, "Нет исходных данных"},
        {"rows of separators", [] {
             std::string t;
             while (t.size() < kSize) t += std::string(1000, ';') + "\r\n";
             return t;
         }, "Нет исходных данных"},
        {"a Windows-1251 cell", [] { return std::string(kSize, '\xE9'); }, "Строка 1: число ячеек 1, а нужно 18 или 31"},
    };
    for (const Case& c : cases) {
        const std::string text = c.make();
        const pid_t pid = fork();
        if (pid == 0) {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = VirtualBytes() + (256u << 20);
            setrlimit(RLIMIT_AS, &limit);
            try {
                _exit(Parse(text).error == c.message ? 0 : 1);
            } catch (const std::bad_alloc&) {
                _exit(2);
            }
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.what << (WEXITSTATUS(status) == 2 ? ": out of memory" : ": wrong message");
    }
    // One cap for the clipboard and for files; a text past it is not read at all.
    const size_t over = tabletext::kMaxTextBytes + 1;
    void* pages = mmap(nullptr, over, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    EXPECT_EQ(Parse(std::string_view(static_cast<const char*>(pages), over)).error, "Таблица больше 256 МБ");
    munmap(pages, over);
}

}  // namespace
