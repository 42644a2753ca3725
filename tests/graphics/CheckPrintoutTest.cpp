/*
 * Checks the printed reinforcement report at two levels: the list of text rows made from a report,
 * and the pages those rows become. The pages go to a recording printer handed out by a fake
 * dialog, and texts are looked up by their exact device position, computed from millimetres.
 * Together the tests cover the page break, the repeated heading, the choice of a page range and
 * the wrapping of long findings.
 */
#include <gtest/gtest.h>

#include "calc/ReinforcementCheckReport.h"
#include "graphics/FakePrinter.h"
#include "graphics/PrintReinforcementCheck.h"
#include "model/Project.h"

using dunmalet::Project;
using dunmalet::ReinforcementCheckEntry;
using dunmalet::ReinforcementCheckReport;

namespace {

// Dots per millimetre, about 23.62, from the fake printer's 4960 dots across a 210 mm sheet.
constexpr double kMm = 4960 / 210.0;
constexpr int kT = 118;

// Fractions of a dot are cut off, not rounded: TopY(15) is 118 + 354.28, so 472. Lookups compare
// positions exactly, so one dot of difference would miss the text.
int TopY(double k) { return static_cast<int>(kT + k * kMm); }
int X(double k) { return static_cast<int>(k * kMm); }

// 15 sections with one finding and one with two, under two norms: 2 norm rows, an empty one, 33
// rows of sections and findings, an empty one and the conclusion: 38 rows.
ReinforcementCheckReport SixteenSections()
{
    ReinforcementCheckReport r;
    r.heading = "Проверка армирования";
    r.norm = {"norm 1", "norm 2"};
    for (int i = 1; i <= 16; ++i) {
        ReinforcementCheckEntry e;
        e.row = i;
        e.section = "Сечение " + std::to_string(i);
        e.findings = {"нижняя " + std::to_string(i)};
        if (i == 2) e.findings.push_back("верхняя 2");
        r.entries.push_back(e);
    }
    r.conclusion = "Остальные сечения удовлетворяют требованиям";
    return r;
}

// Gives a pointer into the page, valid only while that vector lives.
const gfx::DrawCall* TextAt(const std::vector<gfx::DrawCall>& page, int x, int y)
{
    for (const auto& c : page)
        if (c.op == gfx::DrawCall::Op::TextOut && c.points[0] == gfx::Point{x, y}) return &c;
    return nullptr;
}

std::string TextAtRow(const std::vector<gfx::DrawCall>& page, double k)
{
    const gfx::DrawCall* c = TextAt(page, X(25), TopY(k));
    // Missing text becomes a visible word, so a failed comparison shows that nothing stood there
    // instead of crashing on null.
    return c ? c->text : "(none)";
}

}  // namespace

TEST(CheckPrintout, RowsRunOnToASecondSheetUnderTheHeading)
{
    Project project;
    const ReinforcementCheckReport report = SixteenSections();
    const auto rows = gfx::ReinforcementCheckRows(report);
    ASSERT_EQ(rows.size(), 38u);
    EXPECT_EQ(rows[1], "norm 2");
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(rows[5], "Сечение 2:");
    EXPECT_EQ(rows[6], "    нижняя 2");
    EXPECT_EQ(rows[7], "    верхняя 2");
    EXPECT_EQ(rows[36], "");

    FakePrintDialog dialog;
    RecordedMessages messages;
    gfx::PrintReinforcementCheck(project, report, dialog, messages);
    EXPECT_EQ(dialog.offered, std::vector<int>{2});
    ASSERT_EQ(dialog.log->PageCount(), 2);
    EXPECT_EQ(dialog.log->documents, std::vector<std::string>{"Проверка армирования"});
    for (int p = 0; p < 2; ++p) {
        const auto page = dialog.log->Page(p);
        EXPECT_EQ(TextAtRow(page, 5), "Проверка армирования");
        EXPECT_NE(FindText(page, std::to_string(p + 1)), nullptr) << "the sheet number";
    }
    const auto first = dialog.log->Page(0);
    EXPECT_EQ(TextAtRow(first, 15), "norm 1");
    EXPECT_EQ(TextAtRow(first, 15 + 6 * 3), "Сечение 1:");
    // Rows start at 15 mm and are 6 mm apart. Row 31 is the last of the 32 on the first sheet, so
    // a section and its finding stay together here and row 32 opens the second.
    EXPECT_EQ(TextAtRow(first, 15 + 6 * 31), "    нижняя 14");
    const auto second = dialog.log->Page(1);
    EXPECT_EQ(TextAtRow(second, 15), "Сечение 15:");
    // The conclusion is row 37 of the list, which is 37 - 32 = 5 on the second sheet.
    EXPECT_EQ(TextAtRow(second, 15 + 6 * 5), "Остальные сечения удовлетворяют требованиям");
    EXPECT_TRUE(messages.shown.empty());

    // Pages 2 to 2 of the dialog print the second sheet alone.
    FakePrintDialog secondOnly;
    secondOnly.from = secondOnly.to = 2;
    gfx::PrintReinforcementCheck(project, report, secondOnly, messages);
    ASSERT_EQ(secondOnly.log->PageCount(), 1);
    EXPECT_EQ(TextAtRow(secondOnly.log->Page(0), 15), "Сечение 15:");
}

// A finding longer than a row runs on, broken at a space and indented further.
TEST(CheckPrintout, ALongFindingRunsOnToIndentedRows)
{
    ReinforcementCheckReport report;
    std::string longText;
    for (int i = 0; i < 20; ++i) longText += "слово" + std::to_string(i) + " ";
    longText.pop_back();
    report.entries.push_back({1, "Сечение 1", {longText}});
    const auto rows = gfx::ReinforcementCheckRows(report);
    // With no norms and no conclusion the list is one leading row, the section's name and the two
    // rows of its finding.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], "Сечение 1:");
    EXPECT_EQ(rows[2].rfind("    слово0 слово1 ", 0), 0u);
    EXPECT_EQ(rows[3].rfind("        слово", 0), 0u);
    // The indents are 4 and 8 spaces; joining the rest with the one space used up by the break
    // must restore the text.
    EXPECT_EQ(rows[2].substr(4) + " " + rows[3].substr(8), longText) << "nothing lost at the break";
    for (const std::string& r : rows) {
        size_t chars = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top bits and are
        // skipped, so a two-byte Cyrillic letter counts once.
        for (char c : r) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(chars, gfx::kCheckRowWidth) << r;
    }
}
