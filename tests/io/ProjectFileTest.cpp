/*
 * Checks that a project survives saving and opening, that its bytes keep a fixed layout, and that
 * damaged input is refused without touching the project being loaded into. Most tests fill a
 * project with three sections, serialize it, patch bytes at known offsets and load the result,
 * either straight from memory or through a file in the fixture's folder. The offsets rest on one
 * layout: a header of 123 bytes plus the order number's text, then 92 bytes for each section. A
 * change to that layout has to be carried into the patching tests as well as the layout test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "model/Cp1251.h"
#include "model/Project.h"
#include "io/ProjectFileFixture.h"
#include "support/SectionFixtures.h"

using dunmalet::LoadProjectFromBytes;
using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;
using dunmalet::Section;
using dunmalet::SectionCalculator;
using dunmalet::SerializeProject;
namespace cp1251 = dunmalet::cp1251;

namespace fs = std::filesystem;

namespace {

using projectfiletest::ExpectSameSections;
using projectfiletest::ProjectFileTest;

TEST_F(ProjectFileTest, SaveAndOpenGiveTheSameSettingsInputsAndResults)
{
    Project saved;
    Fill(saved);
    ASSERT_EQ(SaveProjectToPath(saved, Path("objekt.dml")), SaveOutcome::Written);
    // Saving also updates the project it is given: the name is kept without its folder, and
    // opening does the same below.
    EXPECT_EQ(saved.fileName, "objekt.dml");

    Project opened;
    ASSERT_EQ(OpenProjectFromPath(opened, Path("objekt.dml")), OpenOutcome::Read);
    EXPECT_EQ(opened.settings, saved.settings);
    EXPECT_EQ(opened.fileName, "objekt.dml");
    EXPECT_EQ(opened.sectionCount, 3);
    // The material values must be ready after an open, with the saved gamma_b of 1.1 applied: 14.5
    // * 1.1 = 15.95.
    EXPECT_DOUBLE_EQ(opened.tables.rb, 14.5 * 1.1);
    ExpectSameSections(saved, opened);
}

// A layout that fails in calculation is not a format error: the file reads as valid, and each
// section carries its own message and stays not done.
TEST_F(ProjectFileTest, ASectionThatCannotBeBuiltOpensAndShowsItsFailure)
{
    Project saved;
    Section& ends = saved.AppendSection();
    ends = MakeSection(kTypical, 1);
    ends.cageLength = 1000;
    // The free ends add up to 900 + 900 = 1800 against a cage of 1000, which gives the
    // longitudinal message expected below.
    ends.freeEndX = ends.freeEndY = 900;
    Section& rows = saved.AppendSection();
    rows = MakeSection({0, 40, 50, 25, 150, 5, 100, 100, 2500, 0, 0, 2}, 2);
    saved.Recount();
    ASSERT_EQ(SaveProjectToPath(saved, Path("old.dml")), SaveOutcome::Written);

    Project opened;
    ASSERT_EQ(OpenProjectFromPath(opened, Path("old.dml")), OpenOutcome::Read);
    ASSERT_EQ(opened.sectionCount, 2);
    EXPECT_EQ(opened.SectionAt(0)->longitudinalMessage,
              "В продольном направлении:\nСумма выпусков X и Y не меньше длины каркаса");
    EXPECT_EQ(opened.SectionAt(1)->transverseMessage,
              "В поперечном направлении:\nРяды свай не помещаются в ширине ростверка");
    EXPECT_FALSE(opened.SectionAt(0)->IsDone());
    EXPECT_FALSE(opened.SectionAt(1)->IsDone());
}

TEST_F(ProjectFileTest, LayoutOfHeaderAndRecords)
{
    Project p;
    Fill(p);
    // With no order number the header has its shortest length, so the offsets below are plain
    // constants.
    p.settings.orderNumber = "";
    const std::string b = Bytes(p);
    // 123 + 3 * 92 = 399 bytes, with no padding between fields or records and nothing after the
    // last one.
    ASSERT_EQ(b.size(), 123u + 3 * 92);
    EXPECT_EQ(std::memcmp(b.data(), "dml1.0b\0\0\0", 10), 0);
    // Copied out with memcpy because fields are packed: offsets such as 19 and 23 are not aligned
    // for a direct read.
    auto i32 = [&](size_t at) {
        std::int32_t v;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    auto f64 = [&](size_t at) {
        double v;
        std::memcpy(&v, b.data() + at, 8);
        return v;
    };
    EXPECT_EQ(i32(10), 3);
    EXPECT_EQ(i32(14), 0);
    // The text's closing zero is written even when its length is 0, and is not counted in that
    // length.
    EXPECT_EQ(b[18], '\0');
    EXPECT_EQ(i32(19), 3);             // concrete class
    EXPECT_EQ(f64(23), 1.1);           // gamma_b
    EXPECT_EQ(f64(95), 80);            // vertical minimum spacing, the tenth real
    // Eleven reals of 8 bytes start at 23, so the integers begin at 23 + 88 = 111.
    EXPECT_EQ(i32(111), 4);            // the integers follow the reals
    EXPECT_EQ(i32(115), 0);
    EXPECT_EQ(i32(119), 5);
    EXPECT_EQ(i32(123), 1);            // first record: number
    EXPECT_EQ(f64(123 + 20), 180);     // pile spacing
    EXPECT_EQ(i32(123 + 88), 2);       // pile rows
    EXPECT_EQ(i32(123 + 92 + 44), 102);  // second record: mark

    p.settings.orderNumber = "№1";
    const std::string named = Bytes(p);
    // The text is two bytes in Windows-1251, though its first character alone takes three in
    // UTF-8, so the header grows from 123 to 125 and the closing zero moves to 18 + 2 = 20.
    EXPECT_EQ(named.size(), 125u + 3 * 92);
    EXPECT_EQ(static_cast<unsigned char>(named[18]), 0xB9);  // № in Windows-1251
    EXPECT_EQ(named[20], '\0');
}

TEST_F(ProjectFileTest, MagicIsTheTextUpToTheFirstZeroByte)
{
    Project p;
    Fill(p);
    const std::string good = Bytes(p);
    struct Case {
        size_t at;
        char byte;
        bool accepted;
    };
    // The text is seven characters with its zero at byte 7, so bytes 8 and 9 may hold anything.
    // Overwriting byte 7 itself lengthens the text to "dml1.0b1", which no longer matches.
    const Case cases[] = {{8, 'x', true}, {9, '\x7f', true}, {0, 'D', false},
                          {6, 'c', false}, {7, '1', false}};
    for (const auto& c : cases) {
        std::string b = good;
        b[c.at] = c.byte;
        Project q;
        EXPECT_EQ(LoadProjectFromBytes(q, reinterpret_cast<const std::uint8_t*>(b.data()), b.size()), c.accepted)
            << "byte " << c.at;
    }
}

TEST_F(ProjectFileTest, TruncatedOrOutOfRangeFilesAreWrongFormat)
{
    Project p;
    Fill(p);
    const std::string good = Bytes(p);
    // Measured after conversion, since the file holds Windows-1251 bytes; the UTF-8 length would
    // put every later offset wrong for a Cyrillic order number.
    const size_t L = cp1251::FromUtf8(p.settings.orderNumber).size();
    const size_t rec = 123 + L;
    // The string is taken by value, so each case damages its own copy and the good bytes stay
    // intact for the next.
    auto set32 = [](std::string b, size_t at, std::int32_t v) {
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    auto set64 = [](std::string b, size_t at, double v) {
        std::memcpy(b.data() + at, &v, 8);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case breaks one thing, so a refusal points to a single check. The count at 10 and the
    // text length at 14 come before the text and do not move; later header fields shift by L, and
    // record fields are counted from rec. Several values sit just past a limit, such as width 29
    // where 30 is the least. A count of 4 asks for 92 bytes more than the three records supply.
    const Case cases[] = {
        {"empty", ""},
        {"header only in part", good.substr(0, 40)},
        {"last record cut", good.substr(0, good.size() - 1)},
        {"negative count", set32(good, 10, -1)},
        {"count beyond the data", set32(good, 10, 4)},
        {"huge count", set32(good, 10, 0x7fffffff)},
        {"negative text length", set32(good, 14, -5)},
        {"text longer than the file", set32(good, 14, 1 << 30)},
        {"concrete class 5", set32(good, 19 + L, 5)},
        {"gamma_b NaN", set64(good, 23 + L, std::nan(""))},
        {"pile side 61", set64(good, 31 + L, 61)},
        {"bar index 10", set32(good, 111 + L, 10)},
        {"bedding material 2", set32(good, 115 + L, 2)},
        {"drawing scale 6", set32(good, 119 + L, 6)},
        {"drawing scale -1", set32(good, 119 + L, -1)},
        {"span flag 2", set32(good, rec + 4, 2)},
        {"width 29", set32(good, rec + 8, 29)},
        {"pile spacing 14.9", set64(good, rec + 20, 14.9)},
        {"21 flat cages", set32(good, rec + 28, 21)},
        {"1 flat cage", set32(good, rec + 28, 1)},
        {"11 pile rows", set32(good, rec + 88, 11)},
        {"0 pile rows", set32(good, rec + 88, 0)},
        {"infinite wall load", set64(good, rec + 52, INFINITY)},
        {"staggered 3", set32(good, rec + 84, 3)},
    };
    for (const auto& c : cases) {
        Project q;
        EXPECT_FALSE(LoadProjectFromBytes(q, reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()))
            << c.what;
    }

    // Values the dialogs cannot check are accepted: the number, the mark, and a pile spacing outside the
    // current pile side's range.
    for (const std::string& b : {set32(good, rec, -7), set32(good, rec + 44, 5000), set64(good, rec + 20, 600),
                                 good + "trailing bytes"}) {
        Project q;
        EXPECT_TRUE(LoadProjectFromBytes(q, reinterpret_cast<const std::uint8_t*>(b.data()), b.size()));
    }
}

TEST_F(ProjectFileTest, AnOrderNumberLongerThanTheDialogTakesIsWrongFormat)
{
    // The letter N is one byte in Windows-1251 as in UTF-8, so these lengths are also byte counts:
    // 255 is the last accepted and 256 the first refused.
    for (const auto& [length, accepted] : {std::pair{255, true}, std::pair{256, false}}) {
        Project p;
        Fill(p);
        p.settings.orderNumber = std::string(static_cast<size_t>(length), 'N');
        const std::string b = Bytes(p);
        Project q;
        EXPECT_EQ(LoadProjectFromBytes(q, reinterpret_cast<const std::uint8_t*>(b.data()), b.size()), accepted)
            << length;
        // The same bytes go through a file too, because reading from a path and loading from
        // memory must agree on the limit.
        WriteRaw(Path("long.dml"), b);
        EXPECT_EQ(OpenProjectFromPath(q, Path("long.dml")), accepted ? OpenOutcome::Read : OpenOutcome::WrongFormat);
    }
}

TEST_F(ProjectFileTest, NoMoreIsReadThanTheHeaderSays)
{
    Project p;
    Fill(p);
    const std::string good = Bytes(p);
    // Bytes after the last record are ignored; a header that claims more than the file holds is
    // refused without reading or allocating what it claims.
    WriteRaw(Path("tail.dml"), good + std::string(1 << 20, '\xff'));
    Project q;
    EXPECT_EQ(OpenProjectFromPath(q, Path("tail.dml")), OpenOutcome::Read);
    EXPECT_EQ(q.Sections().size(), 3u);
    std::string huge = good;
    const std::int32_t count = 0x7fffffff;
    // The claim is now 2,147,483,647 records, about 198 GB at 92 bytes each, over data for three.
    std::memcpy(huge.data() + 10, &count, 4);
    WriteRaw(Path("huge.dml"), huge);
    EXPECT_EQ(OpenProjectFromPath(q, Path("huge.dml")), OpenOutcome::WrongFormat);
    // These are the sections read from the file with the tail; the refused open must not clear
    // them.
    EXPECT_EQ(q.Sections().size(), 3u);
}

TEST_F(ProjectFileTest, ZeroSectionsOpenAsAnEmptyProject)
{
    Project p;
    Fill(p);
    p.ClearSections();
    // Serialized directly, since saving to a path refuses a project without sections.
    const std::string b = Bytes(p);
    Project q;
    // The target starts with three sections, so a count of 0 afterwards proves that loading
    // replaces the old ones rather than adding to them.
    Fill(q);
    ASSERT_TRUE(LoadProjectFromBytes(q, reinterpret_cast<const std::uint8_t*>(b.data()), b.size()));
    EXPECT_EQ(q.sectionCount, 0);
}

TEST_F(ProjectFileTest, AFailedOpenLeavesTheProjectAsItWas)
{
    Project p;
    Fill(p);
    p.fileName = "before.dml";
    // Name and pile side are set after filling, so an open that overwrote either before failing
    // would show in the checks at the end.
    p.settings.pileSide = 40;
    const ProjectSettings settings = p.settings;
    // Only the last letter of the magic differs, which is enough to refuse the file.
    WriteRaw(Path("bad.dml"), "dml1.0c and more bytes than a header needs ......................");
    EXPECT_EQ(OpenProjectFromPath(p, Path("bad.dml")), OpenOutcome::WrongFormat);
    EXPECT_EQ(OpenProjectFromPath(p, Path("missing.dml")), OpenOutcome::CannotOpen);
    // A folder is reported like a missing file, as something that cannot be opened, and not as a
    // file of the wrong format.
    EXPECT_EQ(OpenProjectFromPath(p, dir.string()), OpenOutcome::CannotOpen);
    // Only regular files are opened: an endless device is refused before a byte is read.
    EXPECT_EQ(OpenProjectFromPath(p, "/dev/zero"), OpenOutcome::CannotOpen);
    // Checked once after all four failures, so a change made by any of them is caught here.
    EXPECT_EQ(p.sectionCount, 3);
    EXPECT_EQ(p.Sections().size(), 3u);
    EXPECT_EQ(p.settings, settings);
    EXPECT_EQ(p.fileName, "before.dml");
}

TEST_F(ProjectFileTest, NothingToSaveWithoutSections)
{
    Project p;
    EXPECT_EQ(SaveProjectToPath(p, Path("x.dml")), SaveOutcome::NothingToSave);
    // The refusal must come without leaving an empty file under the requested name.
    EXPECT_FALSE(fs::exists(Path("x.dml")));
}

}  // namespace
