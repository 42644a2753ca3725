/*
 * Builds a small reinforcement check report by hand, opens the check dialog on it and verifies the
 * text, the heading's format and the print button.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "DialogTestSupport.h"
#include "calc/ReinforcementCheckReport.h"
#include "ui/CCheckDlg.h"

using dunmalet::ReinforcementCheckReport;

TEST(CheckDlg, ShowsTheReportUnderABoldBlueHeadingAndPrintsThroughItsButton)
{
    EnsureApplication();
    ReinforcementCheckReport report;
    report.heading = "Проверка армирования";
    report.norm = {"norm"};
    report.entries.push_back({8, "Сечение 8", {"не рассчитано"}});
    report.conclusion = "Остальные сечения удовлетворяют требованию";
    int printed = 0;
    // The callback only counts, so nothing is printed; `printed` is declared before the dialog and
    // outlives it.
    CCheckDlg dlg(report, [&] { ++printed; });
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Проверка армирования");

    QTextEdit& view = *dlg.Report();
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_EQ(view.toPlainText().toStdString(),
              "\t\t\tПроверка армирования\n\nnorm\n\nСечение 8: не рассчитано\n\n"
              "Остальные сечения удовлетворяют требованию\n");
    // A cursor's format is that of the character before it, hence the step of one past `position`.
    auto formatAt = [&](int position) {
        QTextCursor c(view.document());
        c.setPosition(position + 1);
        return c.charFormat();
    };
    // After three tabs the heading takes positions 3 to 22, so 30 lies beyond it.
    EXPECT_EQ(formatAt(3).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(3).foreground().color(), QColor(0, 0, 255));
    EXPECT_NE(formatAt(30).fontWeight(), QFont::Bold);

    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Печать")) b->click();
    EXPECT_EQ(printed, 1);
}
