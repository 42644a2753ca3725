#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/DrawScheme.h"
#include "graphics/PrintSheet.h"
#include "graphics/RecordingSurface.h"
#include "model/Project.h"

using dunmalet::Project;
using dunmalet::SchemeValues;
using dunmalet::Section;

using gfx::DrawCall;

namespace {

// A section with L0 = 240, h = 50, d = 30 on a client area 660 high: s = (660 − 410) / 200 = 1.25.
struct Scheme : ::testing::Test {
    Project project;
    Section section;
    SchemeValues scheme;
    gfx::RecordingSurface rec;
    gfx::Rect client{0, 0, 507, 660};

    void SetUp() override
    {
        section.number = 4;
        section.height = 50;
        section.pileSpacing = 240;
        section.wallLoad = 100;
        project.settings.pileSide = 30;
        SchemeValues& v = scheme;
        v.loadCase = 1;
        v.a = 60;
        v.clearSpan = 210;
        v.designSpan = 220.5;
        v.supportMoment = 20;
        v.spanMoment = 10;
        v.shear = 50;
    }
    void Draw()
    {
        rec.Clear();
        gfx::DrawScheme(rec, gfx::ScreenSchemeLayout(client, section), section, project.settings, scheme);
    }
    std::vector<std::vector<gfx::Point>> Polygons() const
    {
        std::vector<std::vector<gfx::Point>> polys;
        for (const auto* c : rec.Of(DrawCall::Op::Polygon)) polys.push_back(c->points);
        return polys;
    }
    // The lines drawn after the text `title`, up to the next text.
    std::vector<std::pair<gfx::Point, gfx::Point>> LinesAfter(std::string_view title) const
    {
        std::vector<std::pair<gfx::Point, gfx::Point>> lines;
        bool in = false;
        for (const auto& c : rec.calls) {
            if (c.op == DrawCall::Op::TextOut) {
                if (in) break;
                in = c.text == title;
            } else if (in && c.op == DrawCall::Op::LineTo) {
                lines.emplace_back(c.points[0], c.points[1]);
            }
        }
        return lines;
    }
    // The supports of the design span: X0 + s (1.5 d − (L0 − Lр) / 2) = 69.7 and 69 + Lр s = 344.6.
    static constexpr int kLeftSupport = 69;
    static constexpr int kRightSupport = 344;
};

}  // namespace

TEST_F(Scheme, LoadPolygonsPerLoadCase)
{
    // Pile faces at X0 + 1.5 d s = 76.25 and X0 + (1.5 d + Lсв) s = 338.75; Yg = 112, H = 50.
    const int f1 = 76, f2 = 338, yg = 112, top = 62;
    const struct { int loadCase; std::vector<std::vector<gfx::Point>> polygons; std::string p0; } cases[] = {
        {1, {{{f1, yg}, {f1, top}, {151, yg}}, {{f2, yg}, {f2, top}, {263, yg}}}, "p0=367.5кН/м"},
        {3, {{{f1, yg}, {f1, top}, {151, yg}}, {{f2, yg}, {f2, top}, {263, yg}}}, "p0=367.5кН/м"},
        {4, {{{f1, yg}, {f1, top}, {f2, top}, {f2, yg}}}, "p0=100.0кН/м"},
        {5, {{{f1, yg}, {f1, top}, {101, top}, {101, yg}}, {{313, yg}, {313, top}, {f2, top}, {f2, yg}}},
         "p0=551.2кН/м"},
    };
    scheme.openingDistance = 20;
    for (const auto& c : cases) {
        scheme.loadCase = c.loadCase;
        Draw();
        EXPECT_EQ(Polygons(), c.polygons) << "case " << c.loadCase;
        const DrawCall* label = rec.FindTextStartingWith("p0=");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, c.p0);
        EXPECT_EQ(label->points[0], (gfx::Point{f1, yg - 70}));
        // Filled with the red vertical hatch and outlined with the red pen.
        for (const auto* p : rec.Of(DrawCall::Op::Polygon)) {
            EXPECT_EQ(p->brush, (gfx::Brush{gfx::BrushStyle::HatchVertical, gfx::Color{255, 0, 0}}));
            EXPECT_EQ(p->pen, (gfx::Pen{gfx::Color{255, 0, 0}, 1}));
        }
        EXPECT_NE(rec.FindText("Эпюра M, кН*м"), nullptr);
        EXPECT_NE(rec.FindText("Эпюра Q, кН"), nullptr);
    }
}

TEST_F(Scheme, UnknownLoadCaseEndsAfterTheCalculationScheme)
{
    scheme.loadCase = 2;
    Draw();
    EXPECT_TRUE(Polygons().empty());
    EXPECT_EQ(rec.FindText("Эпюра M, кН*м"), nullptr);
    EXPECT_EQ(rec.FindTextStartingWith("p0="), nullptr);
    EXPECT_NE(rec.FindTextStartingWith("Lр="), nullptr);
    EXPECT_EQ(rec.calls.back().op, DrawCall::Op::SelectPen);
    EXPECT_EQ(rec.calls.back().pen, (gfx::Pen{gfx::kBlack, 1}));
}

TEST_F(Scheme, HingesOnlyForASingleSpan)
{
    for (int single : {0, 1}) {
        section.singleSpan = single;
        Draw();
        const auto ellipses = rec.Of(DrawCall::Op::Ellipse);
        ASSERT_EQ(ellipses.size(), single ? 2u : 0u);
        if (!single) continue;
        const int beam = 380;  // the beam line, 40 below the elevation's bottom at 90 + 200 s
        EXPECT_EQ(ellipses[0]->rect, (gfx::Rect{kLeftSupport - 5, beam - 5, kLeftSupport + 5, beam + 5}));
        EXPECT_EQ(ellipses[1]->rect, (gfx::Rect{kRightSupport - 5, beam - 5, kRightSupport + 5, beam + 5}));
    }
    // The support hatches: black, not outlined.
    const auto fills = rec.Of(DrawCall::Op::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->brush, (gfx::Brush{gfx::BrushStyle::HatchBDiagonal, gfx::kBlack}));
    EXPECT_EQ(fills[0]->rect.right, kLeftSupport);
    EXPECT_EQ(fills[1]->rect.left, kRightSupport + 1);
}

TEST_F(Scheme, LabelsAndTheirPlaces)
{
    section.singleSpan = 1;
    scheme.supportMoment = 0;
    Draw();
    // The caption comes first, after the clearing rectangle.
    ASSERT_EQ(rec.calls[1].op, DrawCall::Op::Rectangle);
    EXPECT_EQ(rec.calls[1].rect, client);
    EXPECT_EQ(rec.calls[2].text, "Сечение №4");
    EXPECT_EQ(rec.calls[2].points[0], (gfx::Point{10, 5}));

    // The axis distance is shown, not the clear span; centred with a real half width.
    const DrawCall* axis = rec.FindTextStartingWith("L\u0441\u0432=");
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->text, "Lсв=240.0см");
    // 55 left of the middle of 150 s, 17 above the dimension line at 50 + 200 s + 20.
    EXPECT_EQ(axis->points[0], (gfx::Point{152, 303}));
    EXPECT_NE(rec.FindText("a=60.0см"), nullptr);
    EXPECT_NE(rec.FindText("Lр=220.5см"), nullptr);

    const DrawCall* moments = rec.FindTextStartingWith("Моп=");
    ASSERT_NE(moments, nullptr);
    EXPECT_EQ(moments->text, "Моп=0.0, Мпр=10.0");
    EXPECT_NE(rec.FindText("Qmin=-50.0 ,Qmax=50.0"), nullptr);
}

TEST_F(Scheme, UniformLoadCurveEndsOnTheRightSupport)
{
    scheme.loadCase = 4;
    Draw();
    const auto moment = LinesAfter("Эпюра M, кН*м");
    // The baseline, the joint at the support, 100 steps and the closing line.
    ASSERT_GE(moment.size(), 100u);
    EXPECT_EQ(moment[0].first, (gfx::Point{kRightSupport, moment[0].first.y}));
    EXPECT_EQ(moment[0].second.x, kLeftSupport);
    const int baseline = moment[0].first.y;
    EXPECT_EQ(moment.back().second, (gfx::Point{kRightSupport, baseline}));
    EXPECT_EQ(moment[moment.size() - 2].second.x, kRightSupport);
    // The support moment of 20 at kM = 40 / 30 stands 26.7 above the baseline, truncated to 27.
    EXPECT_EQ(moment[1].second.y, baseline - 27);
}

TEST_F(Scheme, SectionWithoutLoadDrawsFlatBaselines)
{
    SchemeValues& v = scheme;
    v.supportMoment = v.spanMoment = v.shear = 0;
    section.wallLoad = 0;
    for (int loadCase : {1, 3, 4, 5}) {
        v.loadCase = loadCase;
        Draw();
        EXPECT_EQ(LinesAfter("Эпюра M, кН*м").size(), 1u) << loadCase;
        EXPECT_EQ(LinesAfter("Эпюра Q, кН").size(), 1u) << loadCase;
        EXPECT_NE(rec.FindText("Моп=0.0, Мпр=0.0"), nullptr);
        EXPECT_NE(rec.FindText("Qmin=-0.0 ,Qmax=0.0"), nullptr);
    }
}

TEST_F(Scheme, DegenerateValuesNeitherHangNorDrawAtTheOrigin)
{
    SchemeValues& v = scheme;
    const double inf = std::numeric_limits<double>::infinity();
    const struct { int loadCase; double a, designSpan; double opening; } cases[] = {
        {1, 0, 220.5, 0},      // a zero step
        {1, inf, 220.5, 0},    // no masonry modulus: an infinite load length
        {3, 60, 220.5, 0},     // overlapping triangles that do not overlap: a negative step
        {5, 60, 220.5, 0},     // no opening: l = 0
        {4, 60, -10, 0},       // a negative span
    };
    for (const auto& c : cases) {
        v.loadCase = c.loadCase;
        v.a = c.a;
        v.designSpan = c.designSpan;
        v.openingDistance = c.opening;
        Draw();
        for (const char* title : {"Эпюра M, кН*м", "Эпюра Q, кН"})
            for (const auto& [from, to] : LinesAfter(title)) {
                EXPECT_NE(to, (gfx::Point{0, 0})) << c.loadCase << " " << title;
                EXPECT_LT(LinesAfter(title).size(), 1000u);
            }
    }
    // A client area 410 high gives the scale 0: the elevation collapses onto y = 50.
    client = gfx::Rect{0, 0, 507, 410};
    v = SchemeValues{.loadCase = 1, .a = 60, .clearSpan = 210, .designSpan = 220.5, .supportMoment = 20,
                     .spanMoment = 10, .shear = 50};
    Draw();
    const auto boxes = rec.Of(DrawCall::Op::Rectangle);
    ASSERT_GE(boxes.size(), 5u);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(boxes[i]->rect, (gfx::Rect{20, 50, 20, 50}));
}

TEST_F(Scheme, SheetLayoutScalesWithThePrintableHeight)
{
    gfx::PrintSheet sheet;
    sheet.mm = 4960 / 210.0;
    sheet.frameTop = 118;
    sheet.vertRes = 6700;
    sheet.pen = gfx::Pen{gfx::kBlack, 11};
    const gfx::SchemeLayout L = gfx::SheetSchemeLayout(sheet);
    EXPECT_DOUBLE_EQ(L.s, 10);
    EXPECT_EQ(L.x0, 590);
    EXPECT_EQ(L.y0, 354);
    EXPECT_FALSE(L.clearArea.has_value());
    rec.Clear();
    gfx::DrawScheme(rec, L, section, project.settings, scheme);
    // No clearing rectangle: the caption is the first thing drawn.
    EXPECT_EQ(rec.calls[1].op, DrawCall::Op::TextOut);
    EXPECT_EQ(rec.calls[1].points[0], (gfx::Point{519, 141}));
    // Yg = trunc(T + 10 mm + 50 s) and the load height 45 s.
    EXPECT_EQ(Polygons()[0][0], (gfx::Point{590 + 450, 854}));
    EXPECT_EQ(Polygons()[0][1], (gfx::Point{590 + 450, 404}));
}

TEST_F(Scheme, AContinuedCurveDrawsItsFirstPointEvenPastItsEnd)
{
    // Case 5 with the opening beyond half the span: M5b continues where M5a stopped, just past l and
    // already beyond its own end Lр − l = 100.5. Its first point is still drawn, so the left curve
    // reaches l (without it the curve would stop one step short). The calculation takes such an
    // opening as none, but the drawing draws whatever values it is given.
    scheme.loadCase = 5;
    scheme.openingDistance = 120;
    Draw();
    const auto lines = LinesAfter("Эпюра M, кН*м");
    ASSERT_GT(lines.size(), 2u);
    const int z = lines[0].second.x;  // the baseline ends at the left support
    int rightmost = z;
    // The left curve runs on from the baseline's end until the pen is moved to the right support.
    for (size_t i = 1; i < lines.size() && lines[i].first == lines[i - 1].second; ++i)
        rightmost = std::max(rightmost, lines[i].second.x);
    EXPECT_EQ(rightmost, z + 150);  // l s = 120 × 1.25
}

namespace {

// The rightmost device x of anything drawn.
int RightmostX(const gfx::RecordingSurface& rec)
{
    int right = std::numeric_limits<int>::min();
    for (const auto& c : rec.calls) {
        if (c.op == DrawCall::Op::SelectPen || c.op == DrawCall::Op::SelectBrush || c.op == DrawCall::Op::SelectFont)
            continue;
        for (const auto& p : c.points) right = std::max(right, p.x);
        if (c.op == DrawCall::Op::Rectangle || c.op == DrawCall::Op::Ellipse || c.op == DrawCall::Op::FillRect)
            right = std::max(right, c.rect.right);
    }
    return right;
}

std::vector<std::pair<DrawCall::Op, std::vector<gfx::Point>>> Geometry(const gfx::RecordingSurface& rec)
{
    std::vector<std::pair<DrawCall::Op, std::vector<gfx::Point>>> out;
    for (const auto& c : rec.calls) {
        auto points = c.points;
        points.push_back({c.rect.left, c.rect.top});
        points.push_back({c.rect.right, c.rect.bottom});
        out.emplace_back(c.op, points);
    }
    return out;
}

gfx::PrintSheet A4At600Dpi()
{
    gfx::PrintSheet sheet;
    sheet.mm = 4960 / 210.0;
    sheet.sheetWidth = 4960;
    sheet.frameTop = 118;
    sheet.vertRes = 6700;
    sheet.pen = gfx::Pen{gfx::kBlack, 11};
    return sheet;
}

}  // namespace

// A span too long for the view at the height's scale is drawn at the scale that fits its width,
// with the same margin on the right as on the left.
TEST_F(Scheme, ALongSpanIsScaledDownToTheViewsWidth)
{
    section.pileSpacing = 400;   // 20 + 1.25 × 460 = 595 would pass the 507-unit view
    const gfx::SchemeLayout L = gfx::ScreenSchemeLayout(client, section);
    EXPECT_DOUBLE_EQ(L.s, 1.25);
    EXPECT_DOUBLE_EQ(gfx::FittedScale(L, 460), 467.0 / 460);
    Draw();
    const auto elevation = rec.Of(DrawCall::Op::Rectangle)[1]->rect;   // after the clearing one
    EXPECT_EQ(elevation.left, 20);
    EXPECT_EQ(elevation.right, 487);
    EXPECT_LE(RightmostX(rec), client.right);

    gfx::PrintSheet sheet = A4At600Dpi();
    rec.Clear();
    gfx::DrawScheme(rec, gfx::SheetSchemeLayout(sheet), section, project.settings, scheme);
    EXPECT_NEAR(rec.Of(DrawCall::Op::Rectangle)[0]->rect.right, sheet.Right(10), 1);
    EXPECT_LT(RightmostX(rec), sheet.Right(5));   // inside the frame
}

// A span that fits is drawn exactly as at the height's scale alone.
TEST_F(Scheme, ASpanThatFitsKeepsTheHeightsScale)
{
    // 300 is the longest of them: 20 + 1.25 × 360 = 470 still fits.
    for (const double spacing : {90.0, 240.0, 300.0}) {
        section.pileSpacing = spacing;
        gfx::SchemeLayout fitted = gfx::ScreenSchemeLayout(client, section);
        gfx::SchemeLayout heightOnly = fitted;
        heightOnly.right.reset();
        rec.Clear();
        gfx::DrawScheme(rec, fitted, section, project.settings, scheme);
        const auto a = Geometry(rec);
        rec.Clear();
        gfx::DrawScheme(rec, heightOnly, section, project.settings, scheme);
        EXPECT_EQ(a, Geometry(rec)) << spacing;
    }
    gfx::PrintSheet sheet = A4At600Dpi();
    EXPECT_DOUBLE_EQ(gfx::FittedScale(gfx::SheetSchemeLayout(sheet), 2 * 30 + 240), 10);
}

// The support moment is labelled as a negative value, but a moment that shows as zero has no sign.
TEST_F(Scheme, SupportMomentLabelHasNoMinusBeforeZero)
{
    const struct { double moment; const char* label; } cases[] = {
        {20, "Моп=-20.0"}, {0.26, "Моп=-0.3"}, {0, "Моп=0.0"}, {0.04, "Моп=0.0"}, {-0.0, "Моп=0.0"}};
    for (const auto& c : cases) {
        scheme.supportMoment = c.moment;
        Draw();
        const DrawCall* label = rec.FindTextStartingWith("Моп=");
        ASSERT_NE(label, nullptr) << c.moment;
        EXPECT_EQ(label->text.substr(0, label->text.find(',')), c.label) << c.moment;
    }
}
