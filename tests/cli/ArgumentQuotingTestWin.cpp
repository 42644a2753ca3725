/*
 * Joins quoted arguments into one command line and has Windows split it again, so QuotedArgument
 * is held to the system's own rules.
 */
#include <gtest/gtest.h>

#include <windows.h>
// after windows.h, whose types it uses
#include <shellapi.h>

#include <string>
#include <vector>

#include "cli/ArgumentQuoting.h"
#include "io/WideText.h"

// The system's own reading of a command line gives every argument back.
TEST(ArgumentQuoting, TheSystemReadsTheArgumentsBack)
{
    // The first entry is a plain path because Windows reads the program name by simpler rules,
    // without backslash escapes.
    const std::vector<std::string> args = {"C:\\dunmalet-cli-draw.exe", "scheme", "C:\\Мои проекты\\дом.dml", "",
                                           "a\"b", "a\\\"b c", "C:\\Мои проекты\\", "trailing\\\\", "-o", "-"};
    std::string line;
    for (const std::string& a : args) {
        if (!line.empty()) line += ' ';
        line += QuotedArgument(a);
    }
    int n = 0;
    LPWSTR* read = CommandLineToArgvW(dunmalet::WideFromUtf8(line).c_str(), &n);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(static_cast<size_t>(n), args.size()) << line;
    for (int i = 0; i < n; ++i) EXPECT_EQ(dunmalet::Utf8FromWide(read[i]), args[static_cast<size_t>(i)]) << line;
    // The array and its strings are one block, released by one call.
    LocalFree(read);
}
