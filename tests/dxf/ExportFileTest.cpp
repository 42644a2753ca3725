/*
 * Checks that an export puts the same bytes on disk as BuildDrawing returns, that a refusal and an
 * I/O failure have different return values, and that numbers do not change with the locale. Two
 * tests draw the sheet frame alone through a DxfWriter and parse its text back into entities to
 * compare coordinates and the designation. The last test guards the test data itself: the fixture
 * of finished sections must stay in step with the example project, or tests built on it would
 * describe something else.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dxf/DxfTestSupport.h"
#include "dxf/DxfWriter.h"
#include "dxf/ExportDrawing.h"
#include "dxf/SheetFrame.h"
#include "io/ProjectFile.h"
#include "support/TempFolder.h"

using dunmalet::BuildDrawing;
using dunmalet::DrawDxfSheetFrame;
using dunmalet::DxfWriter;
using dunmalet::ExportDrawing;
using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::SerializeProject;

namespace fs = std::filesystem;
using namespace dxftest;

namespace {

const std::string kSource = DUNMALET_SOURCE_DIR;
const std::string kExample = kSource + "/examples/with-errors.dml";
const std::string kDoneExample = kSource + "/tests/dxf/data/example-done.dml";

using TempDir = TempFolder;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ExportDrawing, WritesTheWholeFileAndReportsWhatHappened)
{
    TempDir dir;
    // A project with nothing to draw gives 1, distinct from the -1 of a failed write, and must not
    // leave a file behind.
    Project empty;
    EXPECT_EQ(ExportDrawing(empty, dir / "none.dxf"), 1);
    EXPECT_FALSE(fs::exists(dir / "none.dxf"));

    Project p;
    AddDoneSection(p, 1);
    ASSERT_EQ(ExportDrawing(p, dir / "a.dxf"), 0);
    const std::string bytes = ReadFile(dir / "a.dxf");
    EXPECT_EQ(bytes, BuildDrawing(p));
    // A search limited to position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(bytes.rfind(DxfWriter::HeaderText(1), 0), 0u);
    EXPECT_TRUE(bytes.ends_with(DxfWriter::TrailerText()));

    int error = 0;
    EXPECT_EQ(ExportDrawing(p, dir / "missing-folder/a.dxf", nullptr, &error), -1);
    EXPECT_EQ(error, ENOENT);
    // The regular file a.dxf stands where a folder is needed, so the export fails, and the drawing
    // written earlier must keep its contents.
    EXPECT_EQ(ExportDrawing(p, dir / "a.dxf/b.dxf"), -1);
    EXPECT_EQ(ReadFile(dir / "a.dxf"), bytes);
}

TEST(ExportDrawing, NumbersDoNotFollowTheUserLocale)
{
    Project p;
    // The fractional weight puts a decimal separator into the drawing, which a Russian locale
    // would turn from a point into a comma.
    AddDoneSection(p, 1).cageWeight = 12.25;
    const std::string plain = BuildDrawing(p);
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the string the pointer
    // refers to.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 locale not installed";
    const std::string russian = BuildDrawing(p);
    // Restored before the comparison, so that later tests in this process run under the former
    // locale whatever the result.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(plain, russian);
}

TEST(SheetFrame, SameEntitiesAtEveryOriginWithTheOrderDesignation)
{
    DxfWriter a;
    // The origin is the top left corner of a 594 by 420 frame: 1200 + 594 = 1794. The line break
    // in the order must come out as a space.
    DrawDxfSheetFrame(a, 1200, 0, "24-117\nКорпус 2");
    DxfWriter b;
    DrawDxfSheetFrame(b, 0, -450, "");
    const auto ea = ParseEntities(a.Text());
    const auto eb = ParseEntities(b.Text());
    EXPECT_EQ(ea.size(), eb.size());
    // Equal next handles, like equal entity counts, show that neither the origin nor an empty
    // order adds or drops an entity.
    EXPECT_EQ(a.NextHandle(), b.NextHandle());
    EXPECT_TRUE(HasLine(ea, 1200, 0, 1794, 0));
    EXPECT_TRUE(HasLine(ea, 1794, 0, 1794, -420));
    EXPECT_TRUE(HasLine(eb, 0, -870, 594, -870));
    EXPECT_EQ(TextsNamed(ea, "24-117 Корпус 2-АС").size(), 1u);
    EXPECT_EQ(TextsNamed(eb, "-АС").size(), 1u);
    EXPECT_EQ(TextsNamed(eb, "-АС")[0]->Get("40"), " 3.00");
}

// The designation keeps its place; only one too long for its cell becomes a text fitted to end one
// unit before the frame.
TEST(SheetFrame, ALongDesignationIsFittedIntoItsCell)
{
    const std::pair<std::string, bool> cases[] = {
        {"24-117", false}, {"24-117 Корпус 2", false}, {"24-117 Жилой дом по ул. Садовой", true}};
    for (const auto& [order, fitted] : cases) {
        DxfWriter w;
        DrawDxfSheetFrame(w, 600, 0, order);
        const auto entities = ParseEntities(w.Text());
        const auto texts = TextsNamed(entities, order + "-АС");
        ASSERT_EQ(texts.size(), 1u) << order;
        EXPECT_EQ(texts[0]->Get("10"), "1140") << order;
        EXPECT_EQ(texts[0]->Get("20"), "-366") << order;
        // In DXF, 72 = 5 means text fitted between two points, and group 11 is the x of the
        // second. Plain text has neither group, so Get gives an empty string.
        EXPECT_EQ(texts[0]->Get("72"), fitted ? "5" : "") << order;
        EXPECT_EQ(texts[0]->Get("11"), fitted ? "1188" : "") << order;
    }
}

TEST(ExportFixture, IsTheExampleWithoutItsFailedSections)
{
    Project example;
    ASSERT_EQ(OpenProjectFromPath(example, kExample), OpenOutcome::Read);
    Project done;
    ASSERT_EQ(OpenProjectFromPath(done, kDoneExample), OpenOutcome::Read);
    EXPECT_EQ(done.ErrorCount(), 0);
    EXPECT_EQ(done.settings, example.settings);
    // Counts the fixture's sections while the loop walks the example's, so the finished ones must
    // match in order as well as in content.
    size_t k = 0;
    for (const auto& s : example.Sections()) {
        if (!s->IsDone()) continue;
        ASSERT_LT(k, done.Sections().size());
        EXPECT_TRUE(done.Sections()[k++]->SameInputs(*s));
    }
    EXPECT_EQ(k, done.Sections().size());
    // Without a failed section in the example, the comparison would not show that any are left
    // out.
    EXPECT_GT(example.ErrorCount(), 0);
}
