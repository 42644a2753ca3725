/*
 * Turns the report into a flat list of text rows and prints them 32 to a framed sheet. The page
 * count comes from the same row builder, so the range offered in the dialog, the sheet count in
 * the frame and the slices drawn agree as long as the report stays unchanged. Sheet breaks go by
 * row number alone and can fall between a section's name and its findings.
 */
#include "graphics/PrintReinforcementCheck.h"

#include <algorithm>
#include <string_view>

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

// Millimetres below the frame top: the heading, the first row and the pitch.
constexpr double kHeadingTop = 5;
constexpr double kRowsTop = 15;
constexpr double kRowPitch = 6;
constexpr double kHeadingHeight = 5;

// Counts characters, not bytes: a UTF-8 continuation byte has the top bits 10 and is skipped, so a
// Cyrillic letter of two bytes counts once.
size_t CharCount(std::string_view text)
{
    size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The text in rows of at most kCheckRowWidth characters, broken at spaces; the rows after the
// first are indented by four more spaces.
void AddWrapped(std::vector<std::string>& rows, const std::string& indent, const std::string& text)
{
    std::string row = indent;
    std::string lead = indent;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(pos, end - pos);
        // The first test keeps an overlong word from leaving a blank row before it; such a word
        // stands uncut on a row of its own. A row of 94 characters still takes a word of 5 (94 + 1
        // + 5 = 100), while a word of 6 starts the next row.
        if (row.size() > lead.size() && CharCount(row) + 1 + CharCount(word) > kCheckRowWidth) {
            rows.push_back(row);
            lead = indent + "    ";
            row = lead;
        }
        if (row.size() > lead.size()) row += ' ';
        row += word;
        pos = end + 1;
    }
    rows.push_back(row);
}

}  // namespace

std::vector<std::string> ReinforcementCheckRows(const ReinforcementCheckReport& report)
{
    std::vector<std::string> rows;
    for (const std::string& n : report.norm) AddWrapped(rows, "", n);
    rows.emplace_back();
    for (const ReinforcementCheckEntry& e : report.entries) {
        if (e.findings.size() == 1 && e.findings.front() == dunmalet::kNotCalculated) {
            rows.push_back(e.Line());
            continue;
        }
        rows.push_back(e.section + ":");
        for (const std::string& f : e.findings) AddWrapped(rows, dunmalet::kFindingIndent, f);
    }
    if (!report.conclusion.empty()) {
        // Without entries the empty row after the norms already sets off the conclusion.
        if (!report.entries.empty()) rows.emplace_back();
        rows.push_back(report.conclusion);
    }
    return rows;
}

int ReinforcementCheckPageCount(const ReinforcementCheckReport& report)
{
    const int rows = static_cast<int>(ReinforcementCheckRows(report).size());
    // 32 rows give (32 + 31) / 32 = 1 sheet, 33 rows give 2.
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
        const size_t first = static_cast<size_t>(p - 1) * kCheckRowsPerSheet;
        // Page 2 starts at row 32. Subtracting first restarts each sheet at the top, and its last
        // row lies at 15 + 6 × 31 = 201 mm.
        for (size_t i = first; i < rows.size() && i < first + kCheckRowsPerSheet; ++i)
            g.TextOut(sheet.X(25), sheet.Top(kRowsTop + kRowPitch * static_cast<double>(i - first)), rows[i]);
        FinishPrintPage(sheet);
    }
    // The surface belongs to the device that FinishPrintJob releases, so the font goes back first.
    g.SelectFont(ownFont);
    FinishPrintJob(sheet);
}

}  // namespace gfx
