#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "DialogTestSupport.h"
#include "model/Project.h"
#include "ui/CAboutDlg.h"
#include "ui/CInputDlg.h"
#include "ui/CiniDlg.h"

using dunmalet::Project;
using dunmalet::ProjectSettings;

namespace {

// Every label's text, wrapped at its width, fits its box with two pixels to spare beside it: the
// glyphs drawn at 1.5 or 2 times scaling are a little wider than the unscaled metrics, and a text
// without that room loses its first letter there ("amma_b").
void ExpectEveryLabelHasRoom(QWidget& dialog)
{
    dialog.show();
    const auto labels = dialog.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels) {
        if (label->text().isEmpty()) continue;
        const QFontMetrics fm(label->font());
        const QRect laidOut = fm.boundingRect(QRect(0, 0, label->width() - 2, 10000), Qt::TextWordWrap, label->text());
        EXPECT_LE(laidOut.width() + 2, label->width()) << label->text().toStdString();
        EXPECT_LE(laidOut.height(), label->height()) << label->text().toStdString();
    }
}

// No label's text comes closer than 4 pixels to a field level with it on its right.
void ExpectNoLabelTouchesAField(QWidget& dialog)
{
    dialog.show();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const QRect box = label->geometry();
        const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, label->width() - 2, 10000),
                                                             Qt::TextWordWrap, label->text());
        const int textRight = label->alignment() & Qt::AlignRight     ? box.right()
                              : label->alignment() & Qt::AlignHCenter ? box.center().x() + (text.width() + 1) / 2
                                                                      : box.left() + text.width();
        for (const QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            const QRect f = field->geometry();
            if (f.bottom() < box.top() || f.top() > box.bottom() || f.left() < box.left()) continue;
            EXPECT_GE(f.left() - textRight, 4) << label->text().toStdString() << " / " << field->objectName().toStdString();
        }
    }
}

TEST(LabelRoom, NoLabelTouchesTheFieldBesideIt)
{
    EnsureApplication();
    Project project;
    {
        CInputDlg input(project);
        SCOPED_TRACE("input");
        ExpectNoLabelTouchesAField(input);
    }
    {
        CiniDlg settings{ProjectSettings{}};
        SCOPED_TRACE("settings");
        ExpectNoLabelTouchesAField(settings);
    }
}

TEST(LabelRoom, EveryLabelOfTheDialogsHasRoomForItsText)
{
    EnsureApplication();
    Project project;
    {
        CInputDlg input(project);
        SCOPED_TRACE("input");
        ExpectEveryLabelHasRoom(input);
    }
    {
        CiniDlg settings{ProjectSettings{}};
        SCOPED_TRACE("settings");
        ExpectEveryLabelHasRoom(settings);
    }
    {
        CAboutDlg about;
        SCOPED_TRACE("about");
        ExpectEveryLabelHasRoom(about);
    }
}

}  // namespace
