// The table reader's memory: it follows the rows accepted, whatever a hostile text holds.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <string>
#include <string_view>

#include "io/SectionTableText.h"
#include "support/AddressSpaceLimit.h"

namespace tabletext = dunmalet::tabletext;

namespace {

tabletext::Parsed Parse(std::string_view text) { return tabletext::Parse(text, dunmalet::ProjectSettings{}); }

// Memory follows what is accepted: texts that once took gigabytes are read under an address-space
// limit a little above the text itself.
TEST(SectionTableTextLimits, HostileTextsAreRefusedWithinLittleMemory)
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
        const LimitedRun run = RunWithinMemory(256u << 20, [&] { return Parse(text).error == c.message; });
        EXPECT_EQ(run, LimitedRun::Passed) << c.what << (run == LimitedRun::OutOfMemory ? ": out of memory" : "");
    }
    // One cap for the clipboard and for files; a text past it is not read at all.
    const size_t over = tabletext::kMaxTextBytes + 1;
    void* pages = mmap(nullptr, over, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    EXPECT_EQ(Parse(std::string_view(static_cast<const char*>(pages), over)).error, "Таблица больше 256 МБ");
    munmap(pages, over);
}

}  // namespace
