#include "graphics/PrintReinforcementCheck.h"

#include <algorithm>

#include "calc/ReinforcementCheckReport.h"
#include "graphics/PrintSheet.h"
#include "model/NumberFormat.h"
#include "model/Project.h"

using dunmalet::Project;
using dunmalet::ReinforcementCheckEntry;
using dunmalet::ReinforcementCheckReport;
namespace numberformat = dunmalet::numberformat;

namespace gfx {

namespace {

// Millimetres below the frame top: the heading, the norm's rows, the first finding and the pitch.
constexpr double kHeadingTop = 5;
constexpr double kNormTop = 15;
constexpr double kRowsTop = 30;
constexpr double kRowPitch = 6;
constexpr double kHeadingHeight = 5;

}  // namespace

std::vector<std::string> ReinforcementCheckRows(const ReinforcementCheckReport& report)
{
    std::vector<std::string> rows;
    for (const ReinforcementCheckEntry& e : report.entries) {
        for (size_t i = 0; i < e.findings.size(); ++i) {
            const std::string end = i + 1 < e.findings.size() ? ";" : "";
            rows.push_back((i == 0 ? e.section + ": " : std::string("        ")) + e.findings[i] + end);
        }
    }
    if (!report.conclusion.empty()) {
        if (!rows.empty()) rows.emplace_back();
        rows.push_back(report.conclusion);
    }
    return rows;
}

int ReinforcementCheckPageCount(const ReinforcementCheckReport& report)
{
    const int rows = static_cast<int>(ReinforcementCheckRows(report).size());
    return std::max(1, (rows + kCheckRowsPerSheet - 1) / kCheckRowsPerSheet);
}

void PrintReinforcementCheck(const Project& project, const ReinforcementCheckReport& report,
                             PrintDialog& dialog, MessageSink& messages)
{
    const std::vector<std::string> rows = ReinforcementCheckRows(report);
    const int pageCount = ReinforcementCheckPageCount(report);
    std::optional<PrintSheet> job = StartPrintJob(dialog, messages, report.heading, pageCount);
    if (!job) return;
    PrintSheet& sheet = *job;
    Surface& g = sheet.Page();
    const Font ownFont = g.SelectFont(sheet.sheetFont);
    const int from = std::max(1, sheet.from);
    const int to = std::min(pageCount, sheet.to);
    for (int p = from; p <= to; ++p) {
        sheet.device->StartPage();
        g.SelectFont(sheet.sheetFont);
        DrawSheetFrame(sheet, numberformat::Int(p), numberformat::Int(pageCount), project.settings.orderNumber);
        g.SelectFont(sheet.FontOfHeight(kHeadingHeight));
        g.TextOut(sheet.X(25), sheet.Top(kHeadingTop), report.heading);
        g.SelectFont(sheet.sheetFont);
        for (size_t i = 0; i < report.norm.size(); ++i)
            g.TextOut(sheet.X(25), sheet.Top(kNormTop + kRowPitch * static_cast<double>(i)), report.norm[i]);
        const size_t first = static_cast<size_t>(p - 1) * kCheckRowsPerSheet;
        for (size_t i = first; i < rows.size() && i < first + kCheckRowsPerSheet; ++i)
            g.TextOut(sheet.X(25), sheet.Top(kRowsTop + kRowPitch * static_cast<double>(i - first)), rows[i]);
        FinishPrintPage(sheet);
    }
    g.SelectFont(ownFont);
    FinishPrintJob(sheet);
}

}  // namespace gfx
