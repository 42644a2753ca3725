#include "graphics/DrawScheme.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/PrintSheet.h"
#include "model/NumberFormat.h"
#include "model/ProjectSettings.h"
#include "model/SchemeValues.h"
#include "model/Section.h"

using dunmalet::IsLoadCase;
using dunmalet::LoadCase;
using dunmalet::OpeningPiers;
using dunmalet::OverlappingTriangles;
using dunmalet::ProjectSettings;
using dunmalet::SchemeValues;
using dunmalet::Section;
using dunmalet::SeparateTriangles;
using dunmalet::UniformLoad;
namespace numberformat = dunmalet::numberformat;

namespace gfx {

namespace {

constexpr Color kRed{255, 0, 0};
// Curves have about a hundred points; the bound only stops a degenerate step from looping.
constexpr int kMaxCurvePoints = 10000;

std::string Label(std::string_view prefix, double value, std::string_view unit = {})
{
    std::string text(prefix);
    numberformat::AppendFixed(text, value, 1);
    text += unit;
    return text;
}

// A value labelled as negative ("Моп=-20.0"); one that shows as zero has no sign ("Моп=0.0").
std::string NegatedLabel(std::string_view name, double value)
{
    std::string digits;
    numberformat::AppendFixed(digits, value, 1);
    const bool zero = digits.find_first_not_of("-0.") == std::string::npos;
    return std::string(name) + (zero ? "0.0" : "-" + digits);
}

// The drawing state shared by the steps: the layout's mapping and the section's values.
struct Scheme {
    Surface& g;
    const SchemeLayout& L;
    double s, u;
    double d, L0, h, q, l;
    double a, clearSpan, designSpan, supportMoment, spanMoment, shear;
    int Z = 0, U = 0;

    int X(double x) const { return ToDevice(L.x0 + s * x); }
    int Y(double y) const { return ToDevice(L.y0 + s * y); }
    // A derived row: trunc(top + s (h + model) + fixed).
    int Row(double model, double fixed) const { return ToDevice(L.top + s * (h + model) + fixed); }

    void Line(int x1, int y1, int x2, int y2) const
    {
        g.MoveTo(x1, y1);
        g.LineTo(x2, y2);
    }
    void Box(double x1, double y1, double x2, double y2) const
    {
        g.Rectangle(Rect{X(x1), Y(y1), X(x2), Y(y2)});
    }
    // A title centred over the calculation span.
    void SpanTitle(std::string_view text, int y) const
    {
        const int width = g.TextWidth(text);
        g.TextOut(Z + (U - Z - width) / 2, y, text);
    }
};

// How a curve's value becomes a device point.
struct CurveMap {
    int origin;        // device x of x = 0
    int direction;     // +1 from the left support, −1 from the right
    int baseline;      // device y of the value 0
    double k;          // device units per value, upwards
    double s;

    bool Point(double x, double value, gfx::Point& p) const
    {
        const double y = baseline - k * value;
        if (!std::isfinite(y)) return false;   // a section without load has no shape to show
        p = gfx::Point{ToDevice(origin + direction * x * s), ToDevice(y)};
        return true;
    }
};

struct CurveEnd {
    double x;       // where the sampling stopped (past the end)
    double value;   // the last value drawn
};

// Draws f at `start`, then steps on while x ≤ end, each point a line from the pen's position: the
// first point is drawn even when a continued curve starts past its own end, so the pieces join.
// A negative end draws nothing; a step that cannot advance draws the first point only.
template <class F>
CurveEnd Curve(Surface& g, const CurveMap& map, double start, double end, double step, F f,
               double lastValue = 0)
{
    CurveEnd result{start, lastValue};
    if (end < 0 || !std::isfinite(start)) return result;
    double x = start;
    for (int i = 0; i < kMaxCurvePoints; ++i) {
        const double value = f(x);
        gfx::Point p;
        if (map.Point(x, value, p)) g.LineTo(p.x, p.y);
        result.value = value;
        if (!(step > 0) || !std::isfinite(step)) {
            x = std::max(x, end) + 1;
            break;
        }
        x += step;
        if (!(x <= end)) break;
    }
    result.x = x;
    return result;
}

struct Diagram {
    CurveMap left, right;
};

// The load intensities the diagram formulas share.
struct Intensity {
    double p0;   // at the support
    double a;    // length of the triangle
    double b;    // where the two triangles overlap (case 3): 2a − Lр
    double pu;   // the constant total load there: b × p0 / a

    Intensity(double p0_, double a_, double designSpan)
        : p0(p0_), a(a_), b(2 * a_ - designSpan), pu((2 * a_ - designSpan) * p0_ / a_)
    {
    }
    double At(double x) const { return p0 * (a - x) / a; }   // the triangle's intensity at x
};

void DrawMomentCurves(Scheme& sc, LoadCase loadCase, const Intensity& in, const Diagram& m, int Y0m)
{
    Surface& g = sc.g;
    const double a = sc.a, Lr = sc.designSpan, l = sc.l, q = sc.q;
    const double Mop = sc.supportMoment, Q = sc.shear;
    const double p0 = in.p0, b = in.b, pu = in.pu;
    auto p = [&](double x) { return in.At(x); };
    auto M1 = [&](double x) {
        return Mop - Q * x / 100 + p(x) * x * x * 0.5 / 10000 + (p0 - p(x)) * x * x / 3 / 10000;
    };
    switch (loadCase) {
    case SeparateTriangles: {
        Curve(g, m.left, 0, a, a / 100, M1);
        g.MoveTo(sc.U, Y0m);
        const CurveEnd r = Curve(g, m.right, 0, a, a / 100, M1);
        gfx::Point pt;
        if (m.left.Point(a, r.value, pt)) g.LineTo(pt.x, pt.y);
        break;
    }
    case OverlappingTriangles: {
        auto M3 = [&](double x) {
            return Mop - Q * x / 100 + pu * x * x * 0.5 / 10000 +
                   (x - (Lr - a) + 2 * (Lr - a) / 3) * ((Lr - a) * (p0 - pu) * 0.5 / 100) / 100;
        };
        const CurveEnd e = Curve(g, m.left, 0, Lr - a, (Lr - a) / 100, M1);
        Curve(g, m.left, e.x, a, b / 100, M3);
        g.MoveTo(sc.U, Y0m);
        Curve(g, m.right, 0, Lr - a, (Lr - a) / 100, M1);
        break;
    }
    case UniformLoad: {
        auto M4 = [&](double x) { return Mop - Q * x / 100 + q * x * x * 0.5 / 10000; };
        Curve(g, m.left, 0, Lr + 0.01, Lr / 100, M4);
        g.LineTo(sc.U, Y0m);
        break;
    }
    case OpeningPiers: {
        auto M5a = [&](double x) { return Mop - Q * x / 100 + p0 * x * x * 0.5 / 10000; };
        auto M5b = [&](double x) { return Mop - Q * x / 100 + (l * p0 / 100) * (x - l / 2) / 100; };
        const CurveEnd e = Curve(g, m.left, 0, l, l / 100, M5a);
        Curve(g, m.left, e.x, Lr - l, (Lr - l) / 100, M5b);
        gfx::Point top;
        const bool topOk = m.right.Point(0, Mop, top);
        if (topOk) g.MoveTo(top.x, top.y);
        Curve(g, m.right, 0, l, l / 100, M5a);
        if (topOk) {
            g.MoveTo(top.x, top.y);
            g.LineTo(sc.U, Y0m);
        }
        break;
    }
    }
}

void DrawShearCurves(Scheme& sc, LoadCase loadCase, const Intensity& in, const Diagram& v, int Y0q, double kQ)
{
    Surface& g = sc.g;
    const double a = sc.a, Lr = sc.designSpan, l = sc.l, q = sc.q, Q = sc.shear;
    const double p0 = in.p0, b = in.b, pu = in.pu;
    auto p = [&](double x) { return in.At(x); };
    auto V1 = [&](double x) { return Q - x * (p0 + p(x)) * 0.5 / 100; };
    switch (loadCase) {
    case SeparateTriangles:
        Curve(g, v.left, 0, a, a / 100, V1);
        g.MoveTo(sc.U, Y0q);
        Curve(g, v.right, 0, a, a / 100, V1);
        break;
    case OverlappingTriangles: {
        auto V3 = [&](double x) { return Q - (p0 + pu) * 0.5 * (Lr - a) / 100 - pu * (x - (Lr - a)) / 100; };
        const CurveEnd e = Curve(g, v.left, 0, Lr - a, (Lr - a) / 100, V1);
        Curve(g, v.left, e.x, a, b / 100, V3);
        g.MoveTo(sc.U, Y0q);
        Curve(g, v.right, 0, Lr - a, (Lr - a) / 100, V1);
        break;
    }
    case UniformLoad: {
        auto V4 = [&](double x) { return Q - x * q / 100; };
        Curve(g, v.left, 0, Lr + 0.01, Lr / 100, V4);
        g.LineTo(sc.U, Y0q);
        break;
    }
    case OpeningPiers: {
        auto V5 = [&](double x) { return Q - x * p0 / 100; };
        const CurveEnd e = Curve(g, v.left, 0, l, l / 100, V5);
        const double flat = e.value;
        Curve(g, v.left, e.x, Lr - l, (Lr - l) / 100, [&](double) { return flat; }, flat);
        g.MoveTo(sc.U, Y0q);
        g.LineTo(sc.U, ToDevice(Y0q + kQ * Q));
        Curve(g, v.right, 0, l, l / 100, V5);
        break;
    }
    }
}

// A scale for a diagram whose extent may be zero: no load gives the flat baseline.
double DiagramScale(double height, double extent)
{
    const double k = height / extent;
    return extent != 0 && std::isfinite(k) ? k : 0;
}

}  // namespace

SchemeLayout ScreenSchemeLayout(const Rect& clientArea, const Section& section)
{
    SchemeLayout L;
    L.x0 = 20;
    L.y0 = 50;
    L.s = (clientArea.Height() - 50.0 - 360.0) / (section.height + 150.0);
    L.right = clientArea.right - L.x0;   // the left margin on the right too
    L.unit = 1;
    L.top = 0;
    L.grillageTopBase = 50;
    L.caption = Point{10, 5};
    L.clearArea = clientArea;
    L.linePen = Pen{kBlack, 1};
    L.loadPen = Pen{kRed, 1};
    return L;   // the remaining offsets are the screen's defaults
}

SchemeLayout SheetSchemeLayout(const PrintSheet& sheet)
{
    SchemeLayout L;
    const double s = sheet.vertRes / 670.0;
    const double mm = sheet.mm;
    const double T = sheet.frameTop;
    L.x0 = ToDevice(25 * mm);
    L.y0 = ToDevice(T + 10 * mm);
    L.s = s;
    L.right = sheet.Right(5) - 5 * mm;   // as far inside the frame as x0 is on the left
    L.unit = s;
    L.top = T;
    L.grillageTopBase = T + 10 * mm;
    L.caption = Point{sheet.X(22), sheet.Top(1)};
    L.linePen = sheet.pen;
    L.loadPen = sheet.pen;
    L.labelRise = 4 * mm;
    L.loadLineModel = 100;
    L.loadLineFixed = 0;
    L.schemeTitleModel = 230;
    L.schemeTitleFixed = 0;
    L.hingeRadius = 2.5 * s;
    L.loadHeight = 45 * s;
    L.loadLabelRise = 60 * s;
    L.momentTitleModel = 340;
    L.momentTitleFixed = 0;
    L.momentHeight = 20 * s;
    L.momentGap = 10 * s;
    L.shearGap = 30 * s;
    L.shearHeight = 20 * s;
    return L;
}

double FittedScale(const SchemeLayout& L, double modelWidth)
{
    if (!L.right || !(modelWidth > 0)) return L.s;
    const double fit = (*L.right - L.x0) / modelWidth;
    return fit > 0 && fit < L.s ? fit : L.s;
}

void DrawScheme(Surface& g, const SchemeLayout& L, const Section& section, const ProjectSettings& settings,
                const SchemeValues& sv)
{
    const double modelWidth = 2 * settings.pileSide + section.pileSpacing;   // the elevation
    Scheme sc{.g = g, .L = L, .s = FittedScale(L, modelWidth), .u = L.unit,
              .d = settings.pileSide, .L0 = section.pileSpacing,
              .h = static_cast<double>(section.height), .q = section.wallLoad, .l = sv.openingDistance,
              .a = sv.a, .clearSpan = sv.clearSpan, .designSpan = sv.designSpan,
              .supportMoment = sv.supportMoment, .spanMoment = sv.spanMoment, .shear = sv.shear};
    const double s = sc.s, u = sc.u, d = sc.d, L0 = sc.L0, h = sc.h, a = sc.a, l = sc.l;
    const double Lr = sc.designSpan, Lsv = sc.clearSpan;

    const Pen ownPen = g.SelectPen(L.linePen);
    const Brush blackHatch{BrushStyle::HatchBDiagonal, kBlack};
    const Brush redHatch{BrushStyle::HatchVertical, kRed};

    // Step 0: the screen clears its own area; the caption.
    if (L.clearArea) g.Rectangle(*L.clearArea);
    g.TextOut(L.caption.x, L.caption.y, "Сечение №" + numberformat::Int(section.number));

    // Step 1: elevation.
    sc.Box(0, 50, 2 * d + L0, 50 + h);
    sc.Box(0.5 * d, 50 + h, 1.5 * d, 150 + h);
    sc.Box(0.5 * d + L0, 50 + h, 1.5 * d + L0, 150 + h);
    sc.Box(0, 0, 2 * d + L0, 50);
    if (l != 0) sc.Box(1.5 * d + l, 0, 1.5 * d + Lsv - l, 50);

    // Step 2: pile-axis dimension; its label shows the axis distance L0.
    {
        const double Yb = L.y0 + s * (h + 150);
        const int y = ToDevice(Yb + 20 * u);
        const int x1 = sc.X(d), x2 = sc.X(L0 + d);
        sc.Line(x1, y, x2, y);
        sc.Line(x1, ToDevice(Yb + 10 * u), x1, ToDevice(Yb + 25 * u));
        sc.Line(x2, ToDevice(Yb + 10 * u), x2, ToDevice(Yb + 25 * u));
        const std::string label = Label("Lсв=", L0, "см");
        const double width = g.TextWidth(label);
        g.TextOut(ToDevice(L.x0 + s * (L0 / 2 + d) - width / 2), ToDevice(y - L.labelRise), label);
    }

    // Step 3: load-length dimension, ticked at its right end only.
    {
        const int y = sc.Row(L.loadLineModel, L.loadLineFixed);
        const int x1 = sc.X(1.5 * d), x2 = sc.X(1.5 * d + a);
        sc.Line(x1, y, x2, y);
        sc.Line(x2, ToDevice(y - 10 * u), x2, ToDevice(y + 5 * u));
        const std::string label = Label("a=", a, "см");
        const int halfWidth = g.TextWidth(label) / 2;   // integer half, unlike the axis label
        g.TextOut(ToDevice(L.x0 + (a / 2 + 1.5 * d) * s - halfWidth), ToDevice(y - L.labelRise), label);
    }

    // Step 4: calculation scheme, the design span centred between the pile axes.
    sc.Z = sc.X(d + (L0 - Lr) / 2);
    sc.U = ToDevice(sc.Z + Lr * s);
    const int Z = sc.Z, U = sc.U;
    {
        const int Yt = sc.Row(L.schemeTitleModel, L.schemeTitleFixed);
        const int beam = Yt + ToDevice(40 * u);
        const double v = 10 * u;
        sc.SpanTitle("Расчетная схема", Yt);
        sc.Line(Z, beam, U, beam);
        sc.Line(Z, ToDevice(beam - v), Z, ToDevice(beam + v));
        sc.Line(U, ToDevice(beam - v), U, ToDevice(beam + v));
        g.FillRect(Rect{ToDevice(Z - 5 * u), ToDevice(beam - v), Z, ToDevice(beam + v)}, blackHatch);
        g.FillRect(Rect{ToDevice(U + 1 * u), ToDevice(beam - v), ToDevice(U + 6 * u), ToDevice(beam + v)},
                   blackHatch);
        if (section.singleSpan) {
            const double r = L.hingeRadius;
            for (int x : {Z, U})
                g.Ellipse(Rect{ToDevice(x - r), ToDevice(beam - r), ToDevice(x + r), ToDevice(beam + r)});
        }
        const int y = beam + ToDevice(40 * u);
        sc.Line(Z, y, U, y);
        sc.Line(Z, ToDevice(y - 10 * u), Z, ToDevice(y + 5 * u));
        sc.Line(U, ToDevice(y - 10 * u), U, ToDevice(y + 5 * u));
        sc.SpanTitle(Label("Lр=", Lr, "см"), ToDevice(y - L.labelRise));
    }

    if (!IsLoadCase(sv.loadCase)) {
        g.SelectPen(ownPen);
        return;
    }
    const auto loadCase = static_cast<LoadCase>(sv.loadCase);

    // Step 5: load diagram; the load pen and the red hatch stay selected from here on.
    g.SelectPen(L.loadPen);
    const Brush ownBrush = g.SelectBrush(redHatch);
    double p0 = 0;
    {
        const int Yg = ToDevice(L.grillageTopBase + 50 * s);
        const int top = ToDevice(Yg - L.loadHeight);
        const double xf1 = L.x0 + 1.5 * d * s;
        const double xf2 = L.x0 + (1.5 * d + Lsv) * s;
        const int f1 = ToDevice(xf1), f2 = ToDevice(xf2);
        switch (loadCase) {
        case SeparateTriangles:
        case OverlappingTriangles:
            g.Polygon({{f1, Yg}, {f1, top}, {ToDevice(xf1 + a * s), Yg}});
            g.Polygon({{f2, Yg}, {f2, top}, {ToDevice(xf2 - a * s), Yg}});
            p0 = sc.q * Lr / a;
            break;
        case UniformLoad:
            g.Polygon({{f1, Yg}, {f1, top}, {f2, top}, {f2, Yg}});
            p0 = sc.q;
            break;
        case OpeningPiers: {
            const int e1 = ToDevice(xf1 + l * s), e2 = ToDevice(xf2 - l * s);
            g.Polygon({{f1, Yg}, {f1, top}, {e1, top}, {e1, Yg}});
            g.Polygon({{e2, Yg}, {e2, top}, {f2, top}, {f2, Yg}});
            p0 = sc.q * Lr / (2 * l);
            break;
        }
        }
        g.TextOut(f1, ToDevice(Yg - L.loadLabelRise), Label("p0=", p0, "кН/м"));
    }

    // Step 6: moment diagram, support moments above the baseline, span moments below.
    const double Mop = sc.supportMoment, Mpr = sc.spanMoment, Q = sc.shear;
    const double kM = DiagramScale(L.momentHeight, Mpr + Mop);
    const int Ym = sc.Row(L.momentTitleModel, L.momentTitleFixed);
    const int Y0m = Ym + ToDevice(kM * Mop + L.momentGap);
    sc.SpanTitle("Эпюра M, кН*м", Ym);
    sc.Line(U, Y0m, Z, Y0m);
    if (kM != 0) {
        const Diagram m{.left = {.origin = Z, .direction = +1, .baseline = Y0m, .k = kM, .s = s},
                        .right = {.origin = U, .direction = -1, .baseline = Y0m, .k = kM, .s = s}};
        DrawMomentCurves(sc, loadCase, Intensity(p0, a, Lr), m, Y0m);
    }
    g.TextOut(Z, ToDevice(kM * Mpr + (Y0m + 10)), NegatedLabel("Моп=", Mop) + Label(", Мпр=", Mpr));

    // Step 7: shear diagram, the right half mirrored below the baseline.
    const double kQ = DiagramScale(L.shearHeight, 2 * Q);
    const int Yq = Y0m + ToDevice(kM * Mpr + 40 * u);
    const int Y0q = Yq + ToDevice(L.shearGap);
    sc.SpanTitle("Эпюра Q, кН", Yq);
    sc.Line(U, Y0q, Z, Y0q);
    if (kQ != 0) {
        const Diagram v{.left = {.origin = Z, .direction = +1, .baseline = Y0q, .k = kQ, .s = s},
                        .right = {.origin = U, .direction = -1, .baseline = Y0q, .k = -kQ, .s = s}};
        DrawShearCurves(sc, loadCase, Intensity(p0, a, Lr), v, Y0q, kQ);
    }
    g.TextOut(Z, ToDevice(kQ * Q + (Y0q + 10)), Label("Qmin=-", Q) + Label(" ,Qmax=", Q));

    g.SelectBrush(ownBrush);
    g.SelectPen(ownPen);
}

}  // namespace gfx
