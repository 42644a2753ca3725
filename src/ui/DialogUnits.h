#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

#include <cmath>

// The dialogs are laid out in the dialog units of an 8-point dialog font: at 96 dpi one horizontal
// unit is 1.5 pixels and one vertical unit 13/8 pixels. Qt scales the pixels for high-DPI screens.
namespace du {

inline int X(double units) { return static_cast<int>(std::lround(units * 1.5)); }
inline int Y(double units) { return static_cast<int>(std::lround(units * 13.0 / 8.0)); }

// A rectangle given by its top-left corner and size in dialog units; the far edges are rounded on
// their own so that neighbouring controls keep their gaps.
inline QRect Rect(double x, double y, double w, double h)
{
    return QRect(QPoint(X(x), Y(y)), QPoint(X(x + w) - 1, Y(y + h) - 1));
}

inline void Place(QWidget* w, double x, double y, double width, double height)
{
    w->setGeometry(Rect(x, y, width, height));
}

inline QSize Size(double w, double h) { return QSize(X(w), Y(h)); }

// Liberation Sans measures like the Windows dialog fonts; the fonts fontconfig would substitute
// for them are wider and cut texts in these fixed layouts.
inline QFont DialogFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(8);
    return f;
}

}  // namespace du
