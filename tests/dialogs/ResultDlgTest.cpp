/*
 * Checks the dialog that shows one section's calculation results: its exact text for a done and a
 * failed section, its character formats and its print button. Each test builds the dialog from a
 * section and a print callback, then reads the text edit that Report() returns or clicks a button
 * directly, so no modal loop runs. The fixture calls EnsureApplication first because Qt widgets
 * need an application object.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "DialogTestSupport.h"
#include "model/Section.h"
#include "support/SectionFixtures.h"
#include "ui/CResultDlg.h"

using dunmalet::Section;

namespace {

// Takes an index into toPlainText(), which is also a document position, since a block break counts
// as one character like its "\n". The position must be below the text's length: index 0 puts the
// cursor at 1.
QTextCharFormat FormatAt(QTextEdit& edit, int position)
{
    QTextCursor c(edit.document());
    c.setPosition(position + 1);  // the format of the character before the cursor
    return c.charFormat();
}

class ResultDlg : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
};

TEST_F(ResultDlg, DoneSectionReport)
{
    CResultDlg dlg(ReportedDoneSection(), {});
    QTextEdit& report = *dlg.Report();
    EXPECT_EQ(report.toPlainText().toStdString(),
              "\t\t\tСечение №\t3\n"
              "\nМарка каркаса\t\t12\n\n"
              "Диаметр верхней продольной арматуры\t\t\tмм\t12  A-III (A400)"
              "\nКоличество стержней\t\t\t\t\tшт\t4\n\n"
              "Диаметр нижней продольной арматуры\t\t\tмм\t16  A-III (A400)"
              "\nКоличество стержней\t\t\t\t\tшт\t4\n\n"
              "Диаметр поперечных стержней на продольных каркасах\tмм\t6  A-I (A240)"
              "\nШаг стержней\t\t\t\t\t\tмм\t150 \n\n"
              "Диаметр верхних поперечных стержней\t\t\tмм\t10  A-I (A240)"
              "\nШаг стержней\t\t\t\t\t\tмм\t350 \n\n"
              "Диаметр нижних поперечных стержней\t\t\tмм\t10  A240 (A-I)"
              "\nШаг стержней\t\t\t\t\t\tмм\t340 \n\n"
              "Общий вес объемного каркаса\t\t\t\tкг\t7.50 \n\n");
    EXPECT_TRUE(report.isReadOnly());
}

TEST_F(ResultDlg, FailedSectionReport)
{
    Section s;
    // One failed direction is enough for the error report, even though the longitudinal one
    // passed.
    s.number = 8;
    s.longitudinalOk = 1;
    s.transverseOk = 0;
    s.transverseMessage = "В поперечном направлении:\nНе подобрана нижняя арматура";
    CResultDlg dlg(s, {});
    EXPECT_EQ(dlg.Report()->toPlainText().toStdString(),
              "\t\t\tСечение №\t8\n\nОшибки в расчете:\n\n\nВ поперечном направлении:\nНе подобрана нижняя арматура");
}

TEST_F(ResultDlg, OnlyTheHeadingIsBoldBlue)
{
    CResultDlg dlg(ReportedDoneSection(), {});
    QTextEdit& report = *dlg.Report();
    const QString text = report.toPlainText();
    const int heading = text.indexOf("Сечение");
    const int body = text.indexOf("Марка");

    for (int pos : {0, 2}) {  // the leading tabs
        const QTextCharFormat f = FormatAt(report, pos);
        EXPECT_NE(f.fontWeight(), QFont::Bold);
        EXPECT_NE(f.foreground().color(), QColor(0, 0, 255));
    }
    for (int pos : {heading, heading + 9, heading + 10}) {  // "С", the tab and the number
        const QTextCharFormat f = FormatAt(report, pos);
        EXPECT_EQ(f.fontWeight(), QFont::Bold) << pos;
        EXPECT_DOUBLE_EQ(f.fontPointSize(), 12.5) << pos;
        EXPECT_EQ(f.foreground().color(), QColor(0, 0, 255)) << pos;
    }
    // The text ends in "7.50 \n\n", so size - 3 is the space after the weight, the last character
    // before the two line ends.
    for (int pos : {body, static_cast<int>(text.size()) - 3}) {
        const QTextCharFormat f = FormatAt(report, pos);
        EXPECT_NE(f.fontWeight(), QFont::Bold) << pos;
        EXPECT_NE(f.foreground().color(), QColor(0, 0, 255)) << pos;
        EXPECT_EQ(f.font().family(), "Arial") << pos;
        EXPECT_EQ(f.font().pixelSize(), CResultDlg::ReportFont().pixelSize()) << pos;
    }
}

TEST_F(ResultDlg, PrintRunsTheMainWindowsCommandAndStaysOpen)
{
    int printed = 0;
    // The callback holds a reference to printed, so the counter is declared before the dialog and
    // outlives it.
    CResultDlg dlg(ReportedDoneSection(), [&] { ++printed; });
    dlg.show();
    QPushButton* print = nullptr;
    for (auto* b : dlg.findChildren<QPushButton*>())
        if (b->text() == "Печать") print = b;
    ASSERT_NE(print, nullptr);
    print->click();
    print->click();
    EXPECT_EQ(printed, 2);
    EXPECT_TRUE(dlg.isVisible());
}

}  // namespace
