#include <gtest/gtest.h>

#include "calc/ReinforcementCheckReport.h"
#include "graphics/FakePrinter.h"
#include "graphics/PrintReinforcementCheck.h"
#include "model/Project.h"

using dunmalet::Project;
using dunmalet::ReinforcementCheckEntry;
using dunmalet::ReinforcementCheckReport;

namespace {

constexpr double kMm = 4960 / 210.0;
constexpr int kT = 118;

int TopY(double k) { return static_cast<int>(kT + k * kMm); }
int X(double k) { return static_cast<int>(k * kMm); }

// 29 sections with one finding and one with two: 31 rows, an empty one and the conclusion.
ReinforcementCheckReport ThirtySections()
{
    ReinforcementCheckReport r;
    r.heading = "Проверка армирования";
    r.norm = {"norm 1", "norm 2"};
    for (int i = 1; i <= 30; ++i) {
        ReinforcementCheckEntry e;
        e.row = i;
        e.section = "Сечение " + std::to_string(i);
        e.findings = {"нижняя " + std::to_string(i)};
        if (i == 2) e.findings.push_back("верхняя 2");
        r.entries.push_back(e);
    }
    r.conclusion = "Остальные сечения удовлетворяют требованию";
    return r;
}

const gfx::DrawCall* TextAt(const std::vector<gfx::DrawCall>& page, int x, int y)
{
    for (const auto& c : page)
        if (c.op == gfx::DrawCall::Op::TextOut && c.points[0] == gfx::Point{x, y}) return &c;
    return nullptr;
}

std::string TextAtRow(const std::vector<gfx::DrawCall>& page, double k)
{
    const gfx::DrawCall* c = TextAt(page, X(25), TopY(k));
    return c ? c->text : "(none)";
}

}  // namespace

TEST(CheckPrintout, RowsRunOnToASecondSheetUnderTheHeadingAndNorm)
{
    Project project;
    const ReinforcementCheckReport report = ThirtySections();
    const auto rows = gfx::ReinforcementCheckRows(report);
    ASSERT_EQ(rows.size(), 33u);
    EXPECT_EQ(rows[1], "Сечение 2: нижняя 2;");
    EXPECT_EQ(rows[2], "        верхняя 2");
    EXPECT_EQ(rows[31], "");

    FakePrintDialog dialog;
    RecordedMessages messages;
    gfx::PrintReinforcementCheck(project, report, dialog, messages);
    EXPECT_EQ(dialog.offered, std::vector<int>{2});
    ASSERT_EQ(dialog.log->PageCount(), 2);
    EXPECT_EQ(dialog.log->documents, std::vector<std::string>{"Проверка армирования"});
    for (int p = 0; p < 2; ++p) {
        const auto page = dialog.log->Page(p);
        EXPECT_EQ(TextAtRow(page, 5), "Проверка армирования");
        EXPECT_EQ(TextAtRow(page, 15), "norm 1");
        EXPECT_EQ(TextAtRow(page, 21), "norm 2");
        EXPECT_NE(FindText(page, std::to_string(p + 1)), nullptr) << "the sheet number";
    }
    const auto first = dialog.log->Page(0);
    EXPECT_EQ(TextAtRow(first, 30), "Сечение 1: нижняя 1");
    EXPECT_EQ(TextAtRow(first, 30 + 6 * 29), "Сечение 29: нижняя 29");
    const auto second = dialog.log->Page(1);
    EXPECT_EQ(TextAtRow(second, 30), "Сечение 30: нижняя 30");
    EXPECT_EQ(TextAtRow(second, 42), "Остальные сечения удовлетворяют требованию");
    EXPECT_TRUE(messages.shown.empty());

    // Pages 2 to 2 of the dialog print the second sheet alone.
    FakePrintDialog secondOnly;
    secondOnly.from = secondOnly.to = 2;
    gfx::PrintReinforcementCheck(project, report, secondOnly, messages);
    ASSERT_EQ(secondOnly.log->PageCount(), 1);
    EXPECT_EQ(TextAtRow(secondOnly.log->Page(0), 30), "Сечение 30: нижняя 30");
}
