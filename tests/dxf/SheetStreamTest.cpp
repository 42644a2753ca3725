/*
 * Compares two ways to a PDF: laying out the whole drawing and writing all its sheets, or handing
 * each finished sheet to the PDF writer as soon as it is laid out. Both must give identical bytes,
 * for a small project and for one that fills many sheets. Real font data is needed, so the test is
 * skipped where the font is not installed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dxf/DrawingRecorder.h"
#include "dxf/DxfTestSupport.h"
#include "dxf/SheetStream.h"
#include "graphics/DrawingPdf.h"
#include "io/ByteOutput.h"
#include "io/StringOutput.h"
#include "io/ProjectFile.h"

using dunmalet::BuildDrawingModel;
using dunmalet::LayOutSheetBySheet;
using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::StringOutput;

using namespace dxftest;

namespace {

// A missing file leaves the string empty; the caller skips the test when no font comes back.
std::optional<gfx::TrueTypeFont> SheetFont()
{
    std::ifstream in("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return gfx::TrueTypeFont::Parse(s.str());
}

}  // namespace

TEST(SheetStream, SheetByFinishedSheetMakesTheSameDocumentAsTheWholeModel)
{
    const auto font = SheetFont();
    if (!font) GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation)";
    Project example;
    ASSERT_EQ(OpenProjectFromPath(example, std::string(DUNMALET_SOURCE_DIR) + "/tests/dxf/data/example-done.dml"),
              OpenOutcome::Read);
    Project many;  // three cage sheets, two sheets of elements, cross-sections
    // The flat cage counts run from 2 to 6, which gives five different cross-sections.
    for (int i = 1; i <= 40; ++i) AddDoneSection(many, i, 2 + i % 5);

    for (Project* p : {&example, &many}) {
        gfx::Drawing whole;
        ASSERT_TRUE(BuildDrawingModel(*p, whole));
        StringOutput fromModel;
        std::vector<size_t> all;
        for (size_t i = 0; i < whole.sheets.size(); ++i) all.push_back(i);
        ASSERT_TRUE(gfx::WriteDrawingPdf(whole, all, *font, fromModel));

        StringOutput streamed;
        gfx::DrawingPdfWriter pdf(*font, streamed);
        size_t expected = 0;
        size_t largest = 0;
        // Each call must bring exactly one sheet, in order and at its place in the whole model. A
        // failed ASSERT leaves only the lambda, so that sheet would be missing from the PDF and
        // the byte comparison would fail too.
        ASSERT_TRUE(LayOutSheetBySheet(*p, [&](const gfx::Drawing& sheet, size_t k) {
            EXPECT_EQ(k, expected++);
            ASSERT_EQ(sheet.sheets.size(), 1u);
            EXPECT_EQ(sheet.sheets[0].x, whole.sheets[k].x);
            EXPECT_EQ(sheet.sheets[0].y, whole.sheets[k].y);
            largest = std::max(largest, sheet.lines.size() + sheet.texts.size());
            pdf.AddSheet(sheet, 0);
        }));
        ASSERT_TRUE(pdf.Finish());
        EXPECT_EQ(expected, whole.sheets.size());
        // Shows that no call received the whole drawing, which would also pass the byte comparison
        // for a single sheet.
        EXPECT_LT(largest, whole.lines.size() + whole.texts.size());
        EXPECT_EQ(streamed.text, fromModel.text);
    }
}
