// What the Windows build does not run, each with its reason, so that none is left out unseen.
#include <gtest/gtest.h>

TEST(LinuxOnly, ExportCommandThroughTheShell)
{
    GTEST_SKIP() << "Linux-only: runs the tool through a POSIX shell; the Windows tool's export is compared with "
                    "the Linux one byte for byte by the Windows test script";
}

TEST(LinuxOnly, ExportFailureReasons)
{
    GTEST_SKIP() << "Linux-only: a file size limit (setrlimit) in a forked child";
}
