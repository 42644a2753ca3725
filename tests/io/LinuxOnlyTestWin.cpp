// What the Windows build does not run, each with its reason, so that none is left out unseen.
#include <gtest/gtest.h>

TEST(LinuxOnly, AtomicFileModesAclsLinksAndSignals)
{
    GTEST_SKIP() << "Linux-only: file modes, owners, ACLs and extended attributes, hard and symbolic links, "
                    "O_TMPFILE, file size limits and signals are POSIX; AtomicFileTestWin holds the Windows cases";
}

TEST(LinuxOnly, ProjectFileFifoModesAndLinks)
{
    GTEST_SKIP() << "Linux-only: a FIFO, folder and file modes and symbolic links; ProjectFileTestWin refuses "
                    "devices and pipes instead";
}

TEST(LinuxOnly, SectionTableTextUnderAnAddressSpaceLimit)
{
    GTEST_SKIP() << "Linux-only: an address-space limit (setrlimit) in a forked child, and a reserve-only mapping";
}

TEST(LinuxOnly, ProjectFileSparseUnderAnAddressSpaceLimit)
{
    GTEST_SKIP() << "Linux-only: a sparse file of gigabytes opened under an address-space limit (setrlimit) in a "
                    "forked child";
}
