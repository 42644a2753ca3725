#include "ui/GrillageSketch.h"

#include <QPainter>
#include <QPainterPath>

#include <iterator>

namespace {

// Levels and faces of the section, in picture pixels. The left edits of the dialog sit beside the
// segments of the vertical chain (top face to top bars, bottom bars to bottom face, bedding), the
// bottom-left edit under the bedding overhang, and the right-hand edits at the ends of the leaders.
constexpr double kGrillageLeft = 148, kGrillageRight = 258;
constexpr double kTopFace = 42, kTopBars = 66, kBottomBars = 136, kBottomFace = 160;
constexpr double kBeddingLeft = 112, kBeddingRight = 294, kBeddingBottom = 234;
constexpr double kPileLeft = 184, kPileRight = 222, kPileHead = 146, kPileBreak = 284;
constexpr double kCages[] = {166, 203, 240};
constexpr double kTopTransverse = 61, kBottomTransverse = 141;
constexpr double kTransverseLeft = 156, kTransverseRight = 250;
constexpr double kChainX = 100, kOverhangY = 258;
constexpr double kBarRadius = 3.5;

// Dimension ticks are short slashes.
void Tick(QPainter& p, QPointF at)
{
    p.drawLine(at + QPointF(-4, 4), at + QPointF(4, -4));
}

// A leader from a point of the drawing to a shelf, with one text above the shelf and optionally one
// below it.
void Leader(QPainter& p, QPointF from, QPointF shelf, double shelfEnd, const QString& above,
            const QString& below = {})
{
    p.drawLine(from, shelf);
    p.drawLine(shelf, QPointF(shelfEnd, shelf.y()));
    const QFontMetricsF fm(p.font());
    const double x = shelf.x() + 4;
    p.drawText(QPointF(x, shelf.y() - fm.descent() - 1), above);
    if (!below.isEmpty()) p.drawText(QPointF(x, shelf.y() + fm.ascent() + 1), below);
}

void Hatch(QPainter& p, const QRectF& area, double step)
{
    p.save();
    p.setClipRect(area);
    for (double x = area.left() - area.height(); x < area.right(); x += step)
        p.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
    p.restore();
}

}  // namespace

GrillageSketch::GrillageSketch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sketch"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void GrillageSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const QPen thin(ink, 1), medium(ink, 1.5), thick(ink, 2);

    // Bedding layer, hatched around the pile.
    const QRectF bedding(QPointF(kBeddingLeft, kBottomFace), QPointF(kBeddingRight, kBeddingBottom));
    p.setPen(QPen(ink, 0.6));
    Hatch(p, QRectF(QPointF(kBeddingLeft, kBottomFace), QPointF(kPileLeft, kBeddingBottom)), 9);
    Hatch(p, QRectF(QPointF(kPileRight, kBottomFace), QPointF(kBeddingRight, kBeddingBottom)), 9);
    p.setPen(medium);
    p.setBrush(Qt::NoBrush);
    p.drawRect(bedding);

    // The pile enters the grillage from below and is cut off by a break line.
    p.setPen(medium);
    p.drawLine(QPointF(kPileLeft, kPileHead), QPointF(kPileLeft, kPileBreak));
    p.drawLine(QPointF(kPileRight, kPileHead), QPointF(kPileRight, kPileBreak));
    p.drawLine(QPointF(kPileLeft, kPileHead), QPointF(kPileRight, kPileHead));
    const double mid = (kPileLeft + kPileRight) / 2;
    QPainterPath breakLine;
    breakLine.moveTo(kPileLeft - 4, kPileBreak);
    breakLine.lineTo(mid - 5, kPileBreak);
    breakLine.lineTo(mid - 1, kPileBreak - 8);
    breakLine.lineTo(mid + 3, kPileBreak + 8);
    breakLine.lineTo(mid + 7, kPileBreak);
    breakLine.lineTo(kPileRight + 4, kPileBreak);
    p.setPen(thin);
    p.drawPath(breakLine);

    // Grillage over everything below it.
    p.setPen(thick);
    p.drawRect(QRectF(QPointF(kGrillageLeft, kTopFace), QPointF(kGrillageRight, kBottomFace)));

    // Spatial cage: flat cages КП joined by the top and bottom transverse bars.
    p.setPen(medium);
    for (double x : kCages) p.drawLine(QPointF(x, kTopTransverse - 1), QPointF(x, kBottomTransverse + 1));
    p.drawLine(QPointF(kTransverseLeft, kTopTransverse), QPointF(kTransverseRight, kTopTransverse));
    p.drawLine(QPointF(kTransverseLeft, kBottomTransverse), QPointF(kTransverseRight, kBottomTransverse));
    for (double x : {kTransverseLeft, kTransverseRight}) {
        p.drawLine(QPointF(x, kTopTransverse), QPointF(x, kTopTransverse + 6));
        p.drawLine(QPointF(x, kBottomTransverse), QPointF(x, kBottomTransverse - 6));
    }
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    for (double x : kCages) {
        p.drawEllipse(QPointF(x, kTopBars), kBarRadius, kBarRadius);
        p.drawEllipse(QPointF(x, kBottomBars), kBarRadius, kBarRadius);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(thin);
    const QFontMetricsF fm(p.font());
    for (double x : kCages) p.drawText(QPointF(x + 3, (kTopBars + kBottomBars) / 2 + fm.ascent() / 2), "КП");

    // Vertical chain on the left: top face, top bars, bottom bars, bottom face, bedding.
    p.setPen(thin);
    p.drawLine(QPointF(kChainX, kTopFace - 4), QPointF(kChainX, kBeddingBottom + 4));
    struct Level { double y, reach; };
    for (Level l : {Level{kTopFace, kGrillageLeft - 2}, Level{kTopBars, kCages[0] - kBarRadius - 1},
                    Level{kBottomBars, kCages[0] - kBarRadius - 1}, Level{kBottomFace, kGrillageLeft - 2},
                    Level{kBeddingBottom, kBeddingLeft - 2}}) {
        p.drawLine(QPointF(kChainX - 6, l.y), QPointF(l.reach, l.y));
    }
    p.setPen(thick);
    for (double y : {kTopFace, kTopBars, kBottomBars, kBottomFace, kBeddingBottom}) Tick(p, {kChainX, y});

    // Horizontal dimension of the bedding overhang at the bottom left.
    p.setPen(thin);
    p.drawLine(QPointF(kBeddingLeft, kBeddingBottom + 2), QPointF(kBeddingLeft, kOverhangY + 4));
    p.drawLine(QPointF(kGrillageLeft, kBottomFace + 2), QPointF(kGrillageLeft, kOverhangY + 4));
    p.drawLine(QPointF(kBeddingLeft - 8, kOverhangY), QPointF(kGrillageLeft + 8, kOverhangY));
    p.setPen(thick);
    Tick(p, {kBeddingLeft, kOverhangY});
    Tick(p, {kGrillageLeft, kOverhangY});

    // Leader from the bedding material list into the bedding layer.
    p.setPen(thin);
    const QPointF beddingPoint(kBeddingLeft + 12, kBeddingBottom - 12);
    p.drawLine(QPointF(90, 248), beddingPoint);
    p.setBrush(ink);
    p.drawEllipse(beddingPoint, 2, 2);
    p.setBrush(Qt::NoBrush);

    // Leaders on the right: S at the top transverse bars, Smin/Smax of the flat cages' vertical bars,
    // dmin at a longitudinal bar, Smin/Smax of the bottom transverse bars.
    const double lastCage = kCages[std::size(kCages) - 1];
    Leader(p, {kTransverseRight - 2, kTopTransverse}, {296, 20}, 320, "S");
    Leader(p, {lastCage, 80}, {334, 57}, 378, "Smin", "Smax");
    Leader(p, {lastCage + kBarRadius, kBottomBars}, {338, 104}, 372, "dmin");
    Leader(p, {kTransverseRight, kBottomTransverse}, {298, 187}, 336, "Smin", "Smax");
}
