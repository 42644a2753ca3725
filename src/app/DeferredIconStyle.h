#pragma once

#include <QProxyStyle>

// The desktop's own style, except that the menu bar's overflow button gets its icon only when it is
// drawn. That icon is made of image files whose reading loads every image format plugin; the main
// window's menu always fits, so the button never shows and start-up need not pay for it.
class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
