/*
 * Builds a small fixed-size box and paints its picture with vector calls, so no image file is
 * loaded. The constructor places three child widgets in dialog units; the picture paints itself
 * when Qt asks for it. Its paint handler scales the painter once, and the drawing helpers then
 * work in one fixed grid. The helpers run from back to front and share the painter: each sets its
 * own pen and leaves it set, and later shapes cover earlier ones, so their order is part of the
 * picture.
 */
#include "ui/CAboutDlg.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "ui/DialogUnits.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("О программе"));
    // CustomizeWindowHint switches off the default title-bar set, which leaves just the caption
    // and the close button named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(du::DialogFont());
    setFixedSize(du::Size(281, 207));

    // The children are parented to the dialog, which deletes them; nothing here has to.
    auto* picture = new AboutPicture(this);
    // The size equals the drawing grid below, so one grid step comes out as one dialog unit.
    du::Place(picture, 15, 15, 143, 185);
    auto* name = new QLabel(QStringLiteral("Дунмалет 1.3"), this);
    du::Place(name, 167, 17, 100, 10);
    auto* ok = new QPushButton(QStringLiteral("ОК"), this);
    du::Place(ok, 224, 186, 50, 14);
    // Enter presses the default button, and so closes the box as accepted.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

namespace {

// The drawing is made on a 143 × 185 grid and scaled to the widget.
constexpr double kW = 143, kH = 185;

void DrawLoad(QPainter& p)
{
    // Distributed load: a row of arrows down onto the wall under a line.
    const double top = 8, tip = 26, left = 22, right = 121;
    p.setPen(QPen(QColor(170, 30, 30), 1.2));
    p.drawLine(QPointF(left, top), QPointF(right, top));
    // From 22 to 121 in steps of 11 gives ten arrows, the last one at the end of the line. The 0.1
    // keeps that last arrow if the sum ends a hair above the limit.
    for (double x = left; x <= right + 0.1; x += 11) {
        p.drawLine(QPointF(x, top), QPointF(x, tip));
        QPainterPath head;
        // The head ends one unit below the shaft, so the blunt end of the line does not show past
        // the point.
        head.moveTo(x, tip + 1);
        head.lineTo(x - 2.5, tip - 5);
        head.lineTo(x + 2.5, tip - 5);
        head.closeSubpath();
        p.fillPath(head, QColor(170, 30, 30));
    }
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 5));
    p.drawText(QPointF(right - 8, top - 2), QStringLiteral("q"));
}

// Paints in layers: the joints run across the whole wall and the opening is filled over them, so
// no brick has to be clipped around the window. The outline comes last to cover the joint ends at
// the edges.
void DrawWall(QPainter& p, const QRectF& wall, const QRectF& opening)
{
    p.fillRect(wall, QColor(196, 98, 60));
    // Brick courses with staggered joints.
    p.setPen(QPen(QColor(235, 220, 200), 0.8));
    const double course = 5, brick = 12;
    int row = 0;
    // For the wall of height 88 this makes 18 courses; the last starts 85 below the top and is 3
    // high, which is why the vertical joints are cut at the wall's bottom.
    for (double y = wall.top(); y < wall.bottom() - 0.1; y += course, ++row) {
        p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
        const double shift = row % 2 ? brick / 2 : 0;
        // Odd rows start half a brick in: with the wall at 30 their first joint is at 36, that of
        // even rows at 30.
        for (double x = wall.left() + shift; x < wall.right(); x += brick)
            p.drawLine(QPointF(x, y), QPointF(x, std::min(y + course, wall.bottom())));
    }
    // The window opening with its frame and glazing bars.
    p.fillRect(opening, QColor(205, 228, 245));
    p.setPen(QPen(QColor(90, 70, 50), 1.6));
    // drawRect also fills with the current brush. The painter still has its default of none here,
    // so the glass colour stays visible.
    p.drawRect(opening);
    p.setPen(QPen(QColor(90, 70, 50), 0.9));
    p.drawLine(QPointF(opening.center().x(), opening.top()), QPointF(opening.center().x(), opening.bottom()));
    p.drawLine(QPointF(opening.left(), opening.top() + opening.height() / 3),
               QPointF(opening.right(), opening.top() + opening.height() / 3));
    // Lintel over the opening.
    p.fillRect(QRectF(opening.left() - 4, opening.top() - 4, opening.width() + 8, 4), QColor(150, 150, 150));
    p.setPen(QPen(QColor(60, 40, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(wall);
}

void DrawGrillage(QPainter& p, const QRectF& beam)
{
    p.fillRect(beam, QColor(185, 185, 180));
    // Reinforcement: bottom and top bars with stirrups.
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    const double inset = 2.5;
    p.drawLine(QPointF(beam.left() + inset, beam.bottom() - inset), QPointF(beam.right() - inset, beam.bottom() - inset));
    p.drawLine(QPointF(beam.left() + inset, beam.top() + inset), QPointF(beam.right() - inset, beam.top() + inset));
    // For the beam from 14 to 129 the stirrups stand at 20, 26 and so on up to 122, clear of both
    // ends.
    for (double x = beam.left() + 6; x < beam.right() - 4; x += 6)
        p.drawLine(QPointF(x, beam.top() + inset), QPointF(x, beam.bottom() - inset));
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(beam);
}

// Draws one pile, ten units wide, around each centre. The sides stop 4 above the bottom, where the
// break line crosses them, and no bottom edge is drawn.
void DrawPiles(QPainter& p, double top, double bottom, std::initializer_list<double> centres)
{
    const double half = 5;
    for (double c : centres) {
        const QRectF pile(c - half, top, 2 * half, bottom - top);
        p.fillRect(pile, QColor(160, 160, 155));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(pile.topLeft(), pile.bottomLeft() - QPointF(0, 4));
        p.drawLine(pile.topRight(), pile.bottomRight() - QPointF(0, 4));
        // Break line: the pile goes on into the ground.
        QPainterPath brk;
        brk.moveTo(pile.left() - 2, pile.bottom() - 4);
        brk.lineTo(c - 1.5, pile.bottom() - 4);
        brk.lineTo(c + 0.5, pile.bottom() - 8);
        brk.lineTo(c + 1.5, pile.bottom());
        brk.lineTo(c + 3, pile.bottom() - 4);
        brk.lineTo(pile.right() + 2, pile.bottom() - 4);
        // The path is open and would be filled with the current brush; DrawGrillage has set that
        // to none, so just the zigzag appears.
        p.drawPath(brk);
    }
}

void DrawGround(QPainter& p, double y)
{
    p.setPen(QPen(QColor(110, 80, 40), 1));
    p.drawLine(QPointF(2, y), QPointF(kW - 2, y));
    for (double x = 4; x < kW - 4; x += 6) p.drawLine(QPointF(x, y), QPointF(x - 4, y + 4));
}

}  // namespace

void AboutPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(250, 250, 246));
    // Set after the background fill, which uses the widget's own pixels. The two axes scale
    // separately, so the picture fills the widget even if its proportions differ from the grid's.
    p.scale(width() / kW, height() / kH);

    DrawLoad(p);
    const QRectF wall(30, 30, 83, 88);
    DrawWall(p, wall, QRectF(56, 52, 31, 38));
    // The top, 118, is the wall's bottom edge (30 + 88), and the beam reaches 16 beyond the wall
    // on both sides. Move one and the other must follow.
    const QRectF beam(14, 118, 115, 18);
    DrawGrillage(p, beam);
    // The ground goes before the piles: they run from 136 to 180, and their fill hides the ground
    // line at 148 where they pass through it.
    DrawGround(p, 148);
    DrawPiles(p, beam.bottom(), 180, {30, 71.5, 113});
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    // The half-unit inset keeps the 0.8-wide pen inside the widget; on the edge itself half of the
    // line would be cut off.
    p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
}
