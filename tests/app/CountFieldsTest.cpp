// The two count fields under the table show every digit of their counts.
#include <QLineEdit>

#include "app/MainWindowFixture.h"
#include "ui/DialogUnits.h"

namespace {

TEST_F(MainWindowTest, CountFieldsShowEveryDigitOfLargeCounts)
{
    window->show();
    project.sectionCount = 424242;
    window->RefreshCounts();
    QLineEdit* field = nullptr;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->text() == "424242") field = edit;
    ASSERT_NE(field, nullptr);
    const struct {
        int count;
        bool dialogFont;   // short counts keep the window's font
    } cases[] = {{8, true}, {9999, true}, {100000, false}, {999999, false}, {1000000, false}};
    for (const auto& c : cases) {
        project.sectionCount = c.count;
        window->RefreshCounts();
        const QString text = QString::number(c.count);
        EXPECT_EQ(window->CountText(1040), text);
        // The digits with the field's frame, its text inset and the cursor's pixel beside them (7)
        // fit the field.
        EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(text) + 7, field->width()) << c.count;
        EXPECT_EQ(field->font() == du::DialogFont(), c.dialogFont) << c.count;
        EXPECT_GE(field->font().pointSizeF(), 5) << c.count;
    }
}

}  // namespace
