#include <gtest/gtest.h>

#include "cli/ArgumentQuoting.h"

// The drawing helper gets the tool's arguments through one Windows command line: each must come
// back as it was, paths with blanks, quotes and trailing backslashes among them.
TEST(ArgumentQuoting, EachArgumentReadsBackAsItWas)
{
    struct Case {
        const char* arg;
        const char* quoted;
    };
    const Case cases[] = {
        {"scheme", "scheme"},
        {"C:\\Проекты\\дом.dml", "C:\\Проекты\\дом.dml"},
        {"", "\"\""},
        {"C:\\Мои проекты\\дом.dml", "\"C:\\Мои проекты\\дом.dml\""},
        {"C:\\Мои проекты\\", "\"C:\\Мои проекты\\\\\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b c", "\"a\\\\\\\"b c\""},
        {"tab\there", "\"tab\there\""},
        {"--sheet=2", "--sheet=2"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuotedArgument(c.arg), c.quoted) << c.arg;
}
