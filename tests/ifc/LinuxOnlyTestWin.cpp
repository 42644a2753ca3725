// What the Windows build does not run, each with its reason, so that none is left out unseen.
#include <gtest/gtest.h>

TEST(LinuxOnly, IfcCommandThroughTheShell)
{
    GTEST_SKIP() << "Linux-only: runs the tool through a POSIX shell (SOURCE_DATE_EPOCH, redirections); the Windows "
                    "tool's model is compared with the Linux one byte for byte by the Windows test script";
}
