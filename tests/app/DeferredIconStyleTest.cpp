#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "app/DeferredIconStyle.h"
#include "app/FakeServices.h"

// The overflow buttons' icons come late but must look exactly as the desktop style draws them, at
// every size a toolbar or menu bar asks for.
TEST(DeferredIconStyle, ExtensionIconsDrawAsTheDesktopStyleDoes)
{
    EnsureQtApp();
    DeferredIconStyle style;
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = style.standardIcon(icon);
        const QIcon direct = style.baseStyle()->standardIcon(icon);
        ASSERT_FALSE(deferred.isNull());
        for (const int side : {8, 16, 32}) {
            const QSize size(side, side);
            EXPECT_EQ(deferred.actualSize(size), direct.actualSize(size)) << icon << " " << side;
            const QImage drawn = deferred.pixmap(size).toImage();
            EXPECT_FALSE(drawn.isNull()) << icon << " " << side;
            EXPECT_EQ(drawn, direct.pixmap(size).toImage()) << icon << " " << side;
        }
        // A copy of the icon is as good as the original.
        const QIcon copy = deferred;
        EXPECT_EQ(copy.pixmap(QSize(16, 16)).toImage(), direct.pixmap(QSize(16, 16)).toImage());
    }
    // Every other icon is the desktop style's own.
    const QIcon other = style.standardIcon(QStyle::SP_DialogYesButton);
    EXPECT_EQ(other.pixmap(QSize(16, 16)).toImage(),
              style.baseStyle()->standardIcon(QStyle::SP_DialogYesButton).pixmap(QSize(16, 16)).toImage());
}
