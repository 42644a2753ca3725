#include <gtest/gtest.h>

// The cases of the window's tests that need what only a POSIX system has.
TEST(LinuxOnly, WindowCases)
{
    GTEST_SKIP() << "Linux-only: a FIFO in place of the settings file (BackgroundColourTestPosix), hostile "
                    "configuration files and Qt's dialog state as FIFOs and by file mode "
                    "(HostileConfigFilesTestPosix, QtDialogStateTestPosix), the program's help printed with no display, "
                    "run through the POSIX shell (CommandLineTestPosix)";
}
