// The project file on Windows: devices and pipes refused at once, as a FIFO is elsewhere.
#include <gtest/gtest.h>

#include <windows.h>

#include "io/ProjectFileFixture.h"
#include "io/WideText.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;

namespace {

using projectfiletest::ProjectFileTest;

TEST_F(ProjectFileTest, ADeviceOrAPipeIsRefusedAtOnce)
{
    // A pipe with a server waiting: opening it would succeed, reading it would wait for ever.
    const wchar_t* pipeName = L"\\\\.\\pipe\\dunmalet-project-test";
    const HANDLE server = CreateNamedPipeW(pipeName, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0,
                                           nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    Project p;
    for (const char* path : {"NUL", "CON", "\\\\.\\pipe\\dunmalet-project-test"})
        EXPECT_EQ(OpenProjectFromPath(p, path), OpenOutcome::CannotOpen) << path;
    CloseHandle(server);
}

TEST_F(ProjectFileTest, SavesAndOpensUnderACyrillicName)
{
    Project p;
    Fill(p);
    const std::string path = dunmalet::Utf8FromWide((dir / L"Заказ 17-Б.dml").wstring());
    ASSERT_EQ(SaveProjectToPath(p, path), SaveOutcome::Written);
    Project q;
    ASSERT_EQ(OpenProjectFromPath(q, path), OpenOutcome::Read);
    EXPECT_EQ(Bytes(q), Bytes(p));
}

}  // namespace
