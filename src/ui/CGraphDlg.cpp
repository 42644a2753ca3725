#include "ui/CGraphDlg.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "graphics/DrawScheme.h"
#include "model/Project.h"
#include "platform/QtSurface.h"
#include "ui/DialogUnits.h"

using dunmalet::Project;
using dunmalet::Section;

namespace {

// Below 410 units of client height the scheme's scale is zero or negative.
constexpr int kSchemeFixedHeight = 410;
constexpr int kMinimumClientWidth = 200;

}  // namespace

CGraphDlg::CGraphDlg(Project& project, int position, QWidget* parent)
    : QDialog(parent), project_(project), position_(position)
{
    setWindowTitle(QStringLiteral("Расчетная схема"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The paint clears the whole client area itself: no erase before it, so resizing does not flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setSizeGripEnabled(false);
    setMinimumSize(kMinimumClientWidth, MinimumClientHeight());
    resize(du::Size(338, 406));
}

int CGraphDlg::MinimumClientHeight() { return kSchemeFixedHeight + 1; }

void CGraphDlg::paintEvent(QPaintEvent*) { OnPaint(); }

void CGraphDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    OnSizing();
}

void CGraphDlg::OnPaint()
{
    QPainter painter(this);
    QtSurface surface(painter, palette());
    const gfx::Rect client{0, 0, width(), height()};
    Section* section = project_.SectionAt(position_);
    if (!section) {
        surface.Rectangle(client);
        return;
    }
    // A window manager may ignore the minimum size: below it, draw at the smallest positive scale
    // and let the bottom be cut off rather than turn the picture upside down.
    gfx::Rect scaleArea = client;
    scaleArea.bottom = std::max(scaleArea.bottom, scaleArea.top + MinimumClientHeight());
    gfx::SchemeLayout layout = gfx::ScreenSchemeLayout(scaleArea, *section);
    layout.clearArea = client;
    gfx::DrawScheme(surface, layout, *section, project_.settings, section->scheme);
}

void CGraphDlg::OnSizing()
{
    // The scale follows the height: redraw everything at each step of the drag.
    update();
}
