/*
 * Checks how an export hands out its bytes, reports progress and ends when it is stopped or its
 * output fails. The outputs and the progress listener defined here record the calls they get and
 * can be told to refuse at a chosen one. Projects of 1000 sections are used where the drawing must
 * go out in several writes, so that a failure can come after some output was accepted. The last
 * test exports to a real folder to see what is left on disk.
 */
#include <gtest/gtest.h>

#include <random>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "dxf/DxfTestSupport.h"
#include "dxf/DxfWriter.h"
#include "dxf/ExportDrawing.h"
#include "io/ByteOutput.h"
#include "model/Progress.h"

using dunmalet::BuildDrawing;
using dunmalet::ByteOutput;
using dunmalet::DrawingSheetCount;
using dunmalet::ExportDrawing;
using dunmalet::Progress;
using dunmalet::Project;
using dunmalet::WriteDrawing;
using dunmalet::kExportDone;
using dunmalet::kExportStopped;

namespace fs = std::filesystem;
using namespace dxftest;

namespace {

// Keeps every piece it is given; fails from the given write on.
class PieceOutput : public ByteOutput {
public:
    // failFrom counts from zero: 1 accepts one piece and refuses the second. A refused piece is
    // not stored, so the size stays put and later writes are refused too. The default is never
    // reached.
    explicit PieceOutput(size_t failFrom = SIZE_MAX) : failFrom_(failFrom) {}
    bool Write(std::string_view bytes) override
    {
        if (pieces.size() >= failFrom_) return false;
        pieces.emplace_back(bytes);
        return true;
    }
    std::string Joined() const
    {
        std::string all;
        for (const auto& p : pieces) all += p;
        return all;
    }
    std::vector<std::string> pieces;

private:
    size_t failFrom_;
};

// Lists every report; asks to stop at the report with done == stopAt.
class ListedProgress : public Progress {
public:
    explicit ListedProgress(size_t stopAt = SIZE_MAX) : stopAt_(stopAt) {}
    bool Advance(size_t done, size_t total) override
    {
        reports.emplace_back(done, total);
        // The report is stored before the answer is given, so the one that asks to stop is the
        // last in the list if the export obeys.
        return done != stopAt_;
    }
    std::vector<std::pair<size_t, size_t>> reports;

private:
    size_t stopAt_;
};

// Sections with distinct numbers, so that each has a cross-section drawing of its own.
void Fill(Project& p, int sections)
{
    // The flat cage count cycles through 2 to 6: section 1 gets 3, section 4 gets 6, section 5
    // gets 2.
    for (int i = 1; i <= sections; ++i) AddDoneSection(p, i, 2 + i % 5);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(DrawingStream, ALargeDrawingGoesOutInBlocksOfAFewMegabytesThatMakeTheSameFile)
{
    Project p;
    Fill(p, 1000);
    PieceOutput out;
    ASSERT_TRUE(WriteDrawing(p, out));
    ASSERT_GT(out.pieces.size(), 2u);
    // The limit is 5,242,880 bytes for a piece. With the count above, it shows that the drawing is
    // not collected whole before it is written.
    for (const auto& piece : out.pieces) EXPECT_LE(piece.size(), size_t{5} << 20);
    EXPECT_EQ(out.Joined(), BuildDrawing(p));
}

TEST(DrawingStream, AnOutputThatThrowsWhileABlockIsWrittenReachesTheExport)
{
    struct Throwing : ByteOutput {
        int writes = 0;
        bool Write(std::string_view) override
        {
            // Two blocks are accepted and the third throws, so the exception comes in the middle
            // of the export.
            if (++writes > 2) throw std::bad_alloc();
            return true;
        }
    } out;
    Project p;
    Fill(p, 1000);
    // The exception must arrive with its own type; turning it into a false result would fail here.
    EXPECT_THROW(WriteDrawing(p, out), std::bad_alloc);
}

TEST(DrawingStream, AFailedWriteFailsTheExport)
{
    Project p;
    Fill(p, 1000);
    PieceOutput out(1);
    EXPECT_FALSE(WriteDrawing(p, out));
}

// The section counts lie on both sides of sheet limits: 13 fill one cage sheet and 14 need two,
// while 36 pass the 35 rows of the first element sheet.
TEST(DrawingStream, ProgressCountsTheSheetsAsTheyAreMade)
{
    // Sheets: cage sheets of 13, element sheets of 35 + 38 + 38 rows and more, cross-section sheets.
    for (int n : {1, 13, 14, 36, 150}) {
        Project p;
        Fill(p, n);
        ListedProgress progress;
        PieceOutput out;
        ASSERT_TRUE(WriteDrawing(p, out, &progress)) << n;
        const size_t sheets = static_cast<size_t>(DrawingSheetCount(p));
        // One report as each sheet begins and one at the end.
        ASSERT_EQ(progress.reports.size(), sheets + 1) << n;
        // The total must stay the same throughout. A drawing of one sheet reports (0, 1) and then
        // (1, 1).
        for (size_t k = 0; k <= sheets; ++k) EXPECT_EQ(progress.reports[k], std::make_pair(k, sheets)) << n;
        // Every sheet has one border line along its top edge at y 0 or -450, 594 long.
        const auto entities = EntitiesOfFile(out.Joined());
        size_t borders = 0;
        // Adds one for each line that is level, 594 long and at one of the two heights. The
        // heights are compared as text, so the borders must be written as integers: "0.00" would
        // not count.
        for (const auto& e : entities)
            borders += e.type == "LINE" && (e.Get("20") == "0" || e.Get("20") == "-450") && e.Get("20") == e.Get("21") &&
                       e.Int("11") - e.Int("10") == 594;
        EXPECT_EQ(borders, sheets) << n;
    }
}

TEST(DrawingStream, AStoppedExportLeavesThePreviousFileAndNothingBesideIt)
{
    const fs::path dir = fs::temp_directory_path() / ("dxf-stream-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const fs::path target = dir / "drawing.dxf";
    // The temporary stream closes at the end of this statement, so the old content is in the file
    // before the export starts.
    std::ofstream(target, std::ios::binary) << "previous";

    Project p;
    Fill(p, 40);
    const size_t sheets = static_cast<size_t>(DrawingSheetCount(p));
    // Stops at the first report, partway, and at the closing one, when the sheets are all made but
    // the target must still not be replaced.
    for (size_t stopAt : {size_t{0}, size_t{3}, sheets}) {
        ListedProgress progress(stopAt);
        EXPECT_EQ(ExportDrawing(p, target.string(), &progress), kExportStopped) << stopAt;
        EXPECT_EQ(progress.reports.back().first, stopAt);
        EXPECT_EQ(ReadFile(target), "previous");
        // The one entry is the target itself, so a temporary file left behind would make two.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << stopAt;
    }
    ListedProgress goOn;
    EXPECT_EQ(ExportDrawing(p, target.string(), &goOn), kExportDone);
    EXPECT_EQ(ReadFile(target), BuildDrawing(p));
    fs::remove_all(dir);
}
