#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/MainWindowFixture.h"
#include "app/Utf8Path.h"

// An installed program: bin/ beside share/dunmalet/, the help page in share/dunmalet/help/ and the
// settings in the user's configuration folder, even with a writable bin/.
TEST_F(MainWindowTest, AnInstalledProgramUsesTheSharedHelpAndTheConfigFolder)
{
    const std::string shared = Path("share/dunmalet/help");
    std::filesystem::create_directories(shared);
    std::ofstream(Utf8Path(shared + "/О программе.htm")) << "<html></html>";
    window->OnShowHelp();
    EXPECT_EQ(services.shellOpened, std::vector<std::string>{Path("share/dunmalet/help/О программе.htm")});

    services.colourAnswer = gfx::Color{1, 2, 3};
    window->OnBackgroundColour();
    EXPECT_TRUE(std::filesystem::exists(services.configDir + "/dunmalet.ini"));
    EXPECT_FALSE(std::filesystem::exists(services.exeDir + "/dunmalet.ini"));

    // A page beside the executable still comes first.
    std::filesystem::create_directories(services.exeDir + "/Help");
    std::ofstream(Utf8Path(services.exeDir + "/Help/О программе.htm")) << "<html></html>";
    services.shellOpened.clear();
    window->OnShowHelp();
    EXPECT_EQ(services.shellOpened, std::vector<std::string>{services.exeDir + "/Help/О программе.htm"});
}

// A build folder or a portable copy keeps its settings beside the executable.
TEST_F(MainWindowTest, APortableCopyKeepsItsSettingsBesideIt)
{
    std::filesystem::create_directories(Path("share/other"));
    services.colourAnswer = gfx::Color{4, 5, 6};
    window->OnBackgroundColour();
    EXPECT_TRUE(std::filesystem::exists(services.exeDir + "/dunmalet.ini"));
    EXPECT_FALSE(std::filesystem::exists(services.configDir + "/dunmalet.ini"));
}

// The Windows program's folder is flat; the uninstaller its installer left marks it installed, so
// its settings go to the configuration folder even when the folder is the user's own.
TEST_F(MainWindowTest, AFolderWithAnUninstallerIsInstalled)
{
    std::ofstream(services.exeDir + "/uninstall.exe") << "MZ";
    services.colourAnswer = gfx::Color{7, 8, 9};
    window->OnBackgroundColour();
    EXPECT_TRUE(std::filesystem::exists(services.configDir + "/dunmalet.ini"));
    EXPECT_FALSE(std::filesystem::exists(services.exeDir + "/dunmalet.ini"));
}
