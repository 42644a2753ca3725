// What the Windows build does not run, each with its reason, so that none is left out unseen.
#include <gtest/gtest.h>

TEST(LinuxOnly, BashCompletion)
{
    GTEST_SKIP() << "Linux-only: CliCompletionTest sources the bash completion scripts into bash";
}

TEST(LinuxOnly, CommandLineToolThroughTheShell)
{
    GTEST_SKIP() << "Linux-only: CliTest, CliCheckTest, CliConventionsTest, CliOutputFaultsTest, CliTableTest and "
                    "CliImportHostileTest run "
                    "the tool through a POSIX shell (quoting, redirections, /dev/full, terminals); the Windows "
                    "tool's outputs are compared with the Linux ones byte for byte by the Windows test script";
}
