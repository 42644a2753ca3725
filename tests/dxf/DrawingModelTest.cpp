/*
 * Builds the same project as exchange file text and as an in-memory model, and checks that the two
 * hold the same entities. Both sides are reduced to tuples of strings, one by parsing the file
 * text and the other by reading the model's vectors, then sorted, so the order of output does not
 * matter. A second test lays out 14 sections and checks where the sheets stand and that the index
 * ranges of a sheet's part point at lines starting inside that sheet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "dxf/DrawingRecorder.h"
#include "dxf/DxfTestSupport.h"
#include "dxf/ExportDrawing.h"
#include "io/ProjectFile.h"

using dunmalet::BuildDrawing;
using dunmalet::BuildDrawingModel;
using dunmalet::DrawingSheetCount;
using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;

using namespace dxftest;

namespace {

const std::string kDoneExample = std::string(DUNMALET_SOURCE_DIR) + "/tests/dxf/data/example-done.dml";

// A number as the file writes it, in hundredths.
long long Cents(double v)
{
    // Printing first puts the model's value through a two-decimal rounding, as the file's text has
    // been. Rounding v * 100 directly can differ near a tie: 2.675 is stored slightly low and
    // prints as 2.67, giving 267, while 2.675 * 100 comes out as 267.5 and would round to 268.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::llround(std::stod(std::string(buf, r.ptr)) * 100);
}
// Integer and real spellings meet here: "594" and "594.00" both give 59400, and stod skips the
// blank in " 3.00". An absent group arrives as an empty string, on which stod throws and so fails
// the test.
long long Cents(const std::string& v) { return std::llround(std::stod(v) * 100); }

using Key = std::vector<std::string>;

std::string N(long long cents) { return std::to_string(cents); }

// Every entity of a kind as the same tuple of numbers and strings, from the file and from the model,
// sorted: equal lists mean the same entities with the same coordinates and strings.
struct Keys {
    // OfFile and OfModel must fill the tuples in the same order: two points for a line; kind,
    // width and two points for a polyline; position, height, fitted end, angle and string for a
    // text.
    std::vector<Key> lines, polylines, texts;
    void Sort()
    {
        // The order is that of strings, not of numbers ("1000" sorts before "200"), which is
        // enough because both sides are sorted alike.
        for (auto* v : {&lines, &polylines, &texts}) std::sort(v->begin(), v->end());
    }
};

Keys OfFile(const std::string& file)
{
    Keys k;
    const auto all = EntitiesOfFile(file);
    // Goes by index because a polyline reads the records after it. Its VERTEX and SEQEND records
    // then match no branch and are passed over.
    for (size_t i = 0; i < all.size(); ++i) {
        const Entity& e = all[i];
        if (e.type == "LINE") {
            k.lines.push_back({N(Cents(e.Get("10"))), N(Cents(e.Get("20"))), N(Cents(e.Get("11"))), N(Cents(e.Get("21")))});
        } else if (e.type == "TEXT") {
            // Group 72 marks a fitted text, whose group 11 is the x of its far end. The "-" keeps
            // the tuple the same length for the others.
            const std::string fitEnd = e.Has("72") ? N(Cents(e.Get("11"))) : "-";
            k.texts.push_back({N(Cents(e.Get("10"))), N(Cents(e.Get("20"))), N(Cents(e.Get("40"))), fitEnd,
                               e.Has("50") ? e.Get("50") : "0", e.String()});
        } else if (e.type == "POLYLINE") {
            // Relies on the two vertices following their POLYLINE directly. Group 70 is present
            // for a ring and absent for an open segment.
            const Entity& v1 = all[i + 1];
            const Entity& v2 = all[i + 2];
            k.polylines.push_back({e.Has("70") ? "ring" : "open", N(Cents(e.Get("40"))), N(Cents(v1.Get("10"))),
                                   N(Cents(v1.Get("20"))), N(Cents(v2.Get("10"))), N(Cents(v2.Get("20")))});
        }
    }
    k.Sort();
    return k;
}

Keys OfModel(const gfx::Drawing& d)
{
    Keys k;
    for (const auto& l : d.lines) k.lines.push_back({N(Cents(l.x1)), N(Cents(l.y1)), N(Cents(l.x2)), N(Cents(l.y2))});
    // The model keeps a width where the file keeps an end point, so the end is worked out here: x
    // 415 with fitWidth 8 gives 42300.
    for (const auto& t : d.texts)
        k.texts.push_back({N(Cents(t.x)), N(Cents(t.y)), N(Cents(t.height)), t.fitWidth > 0 ? N(Cents(t.x + t.fitWidth)) : "-",
                           t.angle == 90 ? "90" : "0", t.text});
    for (const auto& s : d.segments)
        k.polylines.push_back({"open", N(Cents(s.width)), N(Cents(s.x1)), N(Cents(s.y1)), N(Cents(s.x2)), N(Cents(s.y2))});
    // A ring is compared by the two ends of its horizontal diameter, as the file stores it: centre
    // 62 and diameter 0.6 give 61.70 and 62.30 at the same y.
    for (const auto& r : d.rings)
        k.polylines.push_back({"ring", N(Cents(r.width)), N(Cents(r.x - r.diameter / 2)), N(Cents(r.y)),
                               N(Cents(r.x + r.diameter / 2)), N(Cents(r.y))});
    k.Sort();
    return k;
}

}  // namespace

TEST(DrawingModel, HoldsEveryEntityOfTheExchangeFileWithItsCoordinatesAndStrings)
{
    Project p;
    ASSERT_EQ(OpenProjectFromPath(p, kDoneExample), OpenOutcome::Read);
    const std::string file = BuildDrawing(p);
    gfx::Drawing d;
    ASSERT_TRUE(BuildDrawingModel(p, d));

    const auto entities = EntitiesOfFile(file);
    EXPECT_EQ(d.lines.size(), static_cast<size_t>(Count(entities, "LINE")));
    // Segments and rings both become POLYLINE records, so their sum is compared.
    EXPECT_EQ(d.segments.size() + d.rings.size(), static_cast<size_t>(Count(entities, "POLYLINE")));
    EXPECT_EQ(d.texts.size(), static_cast<size_t>(Count(entities, "TEXT")));

    const Keys inFile = OfFile(file);
    const Keys inModel = OfModel(d);
    EXPECT_EQ(inModel.lines, inFile.lines);
    EXPECT_EQ(inModel.polylines, inFile.polylines);
    EXPECT_EQ(inModel.texts, inFile.texts);

    // A few texts of each variant where the layout puts them (x, y, height, fitted end, angle in
    // hundredths of a millimetre and degrees).
    const Key cases[] = {
        {"27000", "-1200", "300", "-", "0", "СПЕЦИФИКАЦИЯ АРМАТУРЫ"},
        {"3000", "-86000", "300", "-", "0", "1.Номера сечений взяты из 1 столбца таблицы исходных данных."},
        {"400", "-32900", "250", "-", "90", "Согласовано"},
        {"41500", "-38400", "250", "42300", "0", "Кол.уч."},
    };
    // Exactly one match is wanted, so a text drawn twice fails as well as a missing one.
    for (const auto& c : cases)
        EXPECT_EQ(std::count(inModel.texts.begin(), inModel.texts.end(), c), 1) << c.back();
}

TEST(DrawingModel, SheetsInTheOrderOfTheLayoutEachHoldingWhatStartsOnIt)
{
    Project p;
    // One section more than the 13 a cage sheet takes, so that a second cage sheet is needed.
    for (int i = 1; i <= 14; ++i) AddDoneSection(p, i);
    gfx::Drawing d;
    ASSERT_TRUE(BuildDrawingModel(p, d));
    // Two cage sheets, one sheet of the specification of elements, then the cross-sections.
    ASSERT_EQ(d.sheets.size(), static_cast<size_t>(DrawingSheetCount(p)));
    ASSERT_GE(d.sheets.size(), 4u);
    // Sheets in a row start 600 apart, and the cross-sections open a new row 450 lower.
    EXPECT_EQ(std::make_pair(d.sheets[0].x, d.sheets[0].y), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(d.sheets[1].x, d.sheets[1].y), std::make_pair(600, 0));
    EXPECT_EQ(std::make_pair(d.sheets[2].x, d.sheets[2].y), std::make_pair(1200, 0));
    EXPECT_EQ(std::make_pair(d.sheets[3].x, d.sheets[3].y), std::make_pair(0, -450));

    // The parts come in the order of the sheets with one more after them, which the loop below
    // leaves out as it has no sheet to be compared with.
    ASSERT_EQ(d.Parts().size(), d.sheets.size() + 1);
    for (size_t s = 0; s < d.sheets.size(); ++s) {
        const auto& part = d.Parts()[s];
        const auto sheet = d.sheets[s].Bounds();
        ASSERT_FALSE(part.empty);
        // The range is half-open and indexes d.lines. The start point alone is checked, since that
        // is what places a line on a sheet.
        for (size_t i = part.lines.begin; i < part.lines.end; ++i) {
            EXPECT_GE(d.lines[i].x1, sheet.left);
            EXPECT_LE(d.lines[i].x1, sheet.right);
            EXPECT_GE(d.lines[i].y1, sheet.bottom);
            EXPECT_LE(d.lines[i].y1, sheet.top);
        }
    }
    // The steel schedule, emitted before its sheet's frame, belongs to that sheet all the same.
    const auto& third = d.Parts()[2];
    bool found = false;
    for (size_t i = third.texts.begin; i < third.texts.end; ++i) found |= d.texts[i].text == "ВЕДОМОСТЬ РАСХОДА СТАЛИ НА ЭЛЕМЕНТ";
    EXPECT_TRUE(found);
}
