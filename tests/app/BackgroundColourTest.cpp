// The odd-row colour and the 4-byte settings file that keeps it across runs.
#include "app/MainWindowFixture.h"
#include "app/SettingsFile.h"

using dunmalet::Project;

namespace {

// A missing file reads as an empty string, so the comparison in the test fails with a readable
// message.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Runs the command twice: first with the choice cancelled, which must leave the file unwritten and
// the selection on row 0, then with a colour.
TEST_F(MainWindowTest, AChosenColourRepaintsTheOddRowsAndIsWrittenAsFourBytes)
{
    OpenExample();
    services.colourAnswer = std::nullopt;
    window->OnBackgroundColour();
    EXPECT_FALSE(FileExists(services.exeDir + "/dunmalet.ini"));
    EXPECT_EQ(window->Table().SelectionMark(), 0);

    services.colourAnswer = gfx::Color{0x12, 0x34, 0x56};
    window->OnBackgroundColour();
    ASSERT_EQ(services.colourPresets.size(), 2u);
    EXPECT_EQ(services.colourPresets[1], (gfx::Color{240, 240, 255}));
    EXPECT_EQ(window->Table().GetColours().oddBack, (gfx::Color{0x12, 0x34, 0x56}));
    // The explicit length keeps the last byte, a zero, which a plain C string would lose. The file
    // holds the three colour components in order, then that zero.
    EXPECT_EQ(ReadAll(services.exeDir + "/dunmalet.ini"), std::string("\x12\x34\x56\0", 4));
    // The rows were rebuilt: nothing stays selected.
    EXPECT_EQ(window->Table().RowCount(), 8);
    EXPECT_EQ(window->Table().SelectionMark(), -1);
    // No temporary file may be left beside the settings after the write.
    EXPECT_FALSE(FileExists(services.exeDir + "/dunmalet.ini.tmp"));
}

TEST_F(MainWindowTest, TheNextStartReadsTheColourAndAMissingFileGivesTheDefault)
{
    // The fixture's window was built before any settings file existed, so it shows the default.
    EXPECT_EQ(window->Table().GetColours().oddBack, settingsfile::kDefaultOddRowColour);
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the next dialog reads them.
    std::ofstream(services.exeDir + "/dunmalet.ini", std::ios::binary) << std::string("\x80\x80\x80\0", 4);
    Project other;
    // A second dialog over the same services stands for the next start of the program.
    CCalcDialog next(other, services);
    EXPECT_EQ(next.Table().GetColours().oddBack, (gfx::Color{0x80, 0x80, 0x80}));
    EXPECT_EQ(next.Table().GetColours().evenBack, gfx::kWhite);
}

TEST_F(MainWindowTest, WithoutAWritableProgramFolderTheColourLivesInTheConfigFolder)
{
    // This folder is never created, so the file cannot be written there and has to go to the
    // config folder.
    services.exeDir = Path("not-there");
    services.colourAnswer = gfx::Color{1, 2, 3};
    window->OnBackgroundColour();
    EXPECT_EQ(ReadAll(services.configDir + "/dunmalet.ini"), std::string("\x01\x02\x03\0", 4));
    Project other;
    // The next start must look in the config folder too, not only write there.
    CCalcDialog next(other, services);
    EXPECT_EQ(next.Table().GetColours().oddBack, (gfx::Color{1, 2, 3}));
}
