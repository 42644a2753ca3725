#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "app/FakeServices.h"
#include "platform/QtProgressDialog.h"

// Short work shows nothing; long work shows the text, a bar and "Отмена" over the window, handles
// the events that wait (the window's repaints among them), and "Отмена" answers the next report.
TEST(ProgressDialog, AppearsAfterHalfASecondKeepsTheWindowAliveAndCancels)
{
    EnsureQtApp();
    QWidget window;
    window.resize(300, 200);
    window.show();
    QtProgressDialog progress(&window, "Дунмалет", "Печать...");
    EXPECT_TRUE(progress.Advance(1, 10));
    EXPECT_EQ(progress.Dialog(), nullptr);

    QThread::msleep(QtProgressDialog::kShowAfterMs + 50);
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    EXPECT_TRUE(progress.Advance(2, 10));
    QProgressDialog* dialog = progress.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), &window);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->windowTitle(), "Дунмалет");
    EXPECT_EQ(dialog->labelText(), "Печать...");
    EXPECT_EQ(dialog->value() * 10, dialog->maximum() * 2);
    const QPushButton* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Отмена");

    dialog->cancel();
    EXPECT_FALSE(progress.Advance(3, 10));
}
