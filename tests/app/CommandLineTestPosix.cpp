// The window program run from a shell with no display.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

// The program itself, with no display to open a window on.
TEST(CommandLine, TheProgramPrintsItsHelpWithNoDisplay)
{
    const std::string program = std::filesystem::path(DUNMALET_CLI).parent_path() / "dunmalet";
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "no window program in this build";
    for (const char* option : {"--help", "--version"}) {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program + "' " + option;
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string text;
        for (int c; (c = std::fgetc(pipe)) != EOF;) text += static_cast<char>(c);
        EXPECT_EQ(pclose(pipe), 0) << option;
        EXPECT_NE(text.find("dunmalet"), std::string::npos) << option << ": " << text;
    }
}
