#include <gtest/gtest.h>

// The cases of the drawing tests that need what only a POSIX system has.
TEST(LinuxOnly, DrawingCases)
{
    GTEST_SKIP() << "Linux-only: the tool's drawing commands run through the POSIX shell (CliPrintTestPosix, "
                    "DrawingCommandTestPosix; on Windows their outputs are compared with Linux's by the Windows "
                    "check), and printing to a file made read-only by its mode (PrintToFileTestPosix)";
}
