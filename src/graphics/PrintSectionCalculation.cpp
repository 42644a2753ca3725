/*
 * Prints one section as a job of two sheets, the list of the cage's bars and the calculation
 * scheme, or the one of them that the dialog's range selects. The entry function starts the job,
 * picks a sheet function by page number and tells the progress after each sheet. The sheet
 * functions start and end their own page and put back the font they found. Finishing or aborting
 * releases the device, so nothing may be drawn after either.
 */
#include "graphics/PrintSectionCalculation.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "graphics/DrawScheme.h"
#include "graphics/PrintSheet.h"
#include "model/NumberFormat.h"
#include "model/Progress.h"
#include "model/Project.h"

using dunmalet::Progress;
using dunmalet::Project;
using dunmalet::SchemeValues;
using dunmalet::Section;
namespace numberformat = dunmalet::numberformat;

namespace gfx {

namespace {

// The steel texts of the list: all but one start with a Latin A; the bracketed A is Cyrillic.
constexpr std::string_view kTopBottomSteel = " A-III(А400)";
constexpr std::string_view kWireSteel = " A-I(А240)";
constexpr std::string_view kDesignedTransverseSteel = " А-III(А400)";

struct ListRow {
    int k;                   // millimetres below the frame top
    std::string_view caption;
    std::string value;
};

// Gives, for example, "мм   12 A-I(А240)": three spaces follow the unit, and the steel text brings
// its own leading space. Without a steel the text ends at the number.
std::string Unit(std::string_view unit, std::string number, std::string_view steel = {})
{
    std::string text(unit);
    text += "   ";
    text += number;
    text += steel;
    return text;
}

void PrintReinforcementSheet(PrintSheet& sheet, const Project& project, const Section& sec,
                             const std::string& n)
{
    Surface& g = sheet.Page();
    sheet.device->StartPage();
    const Font ownFont = g.SelectFont(sheet.sheetFont);
    // Number and count are fixed texts, so this sheet reads 1 of 2 even when it is printed alone.
    DrawSheetFrame(sheet, "1", "2", project.settings.orderNumber);
    // Stays selected for the heading and the whole list. The frame has to come before it, because
    // its captions need the sheet font.
    g.SelectFont(sheet.FontOfHeight(5));

    g.TextOut(sheet.X(80), sheet.Top(5), "Сечение N " + n);
    // Both bar counts print flatCageCount, under the top and the bottom diameter alike. The steel
    // of the bottom transverse bars depends on bottomTransverseCalculated; the other steels are
    // fixed for their row.
    const ListRow rows[] = {
        {20, "Марка каркаса ", numberformat::Int(sec.spatialCageMark)},
        {30, "Диаметр верхней продольной арматуры", Unit("мм", numberformat::Int(sec.topBarDiameter), kTopBottomSteel)},
        {40, "Количество стержней", Unit("шт", numberformat::Int(sec.flatCageCount))},
        {50, "Диаметр нижней продольной арматуры", Unit("мм", numberformat::Int(sec.bottomBarDiameter), kTopBottomSteel)},
        {60, "Количество стержней", Unit("шт", numberformat::Int(sec.flatCageCount))},
        {70, "Диаметр поперечных стержней на продольных каркасах",
         Unit("мм", numberformat::Int(sec.verticalBarDiameter), kWireSteel)},
        {80, "Шаг стержней", Unit("мм", numberformat::Fixed(sec.verticalBarSpacing, 0))},
        {90, "Диаметр верхних поперечных стержней", Unit("мм", numberformat::Int(sec.topTransverseDiameter), kWireSteel)},
        {100, "Шаг стержней", Unit("мм", numberformat::Fixed(sec.topTransverseSpacing, 0))},
        {110, "Диаметр нижних поперечных стержней",
         Unit("мм", numberformat::Int(sec.bottomTransverseDiameter),
              sec.bottomTransverseCalculated ? kDesignedTransverseSteel : kWireSteel)},
        {120, "Шаг стержней", Unit("мм", numberformat::Fixed(sec.bottomTransverseSpacing, 0))},
        {130, "Общий вес объемного каркаса", Unit("кг", numberformat::Fixed(sec.cageWeight, 2))},
    };
    for (const ListRow& row : rows) {
        const int y = sheet.Top(row.k);
        g.TextOut(sheet.X(25), y, row.caption);
        g.TextOut(sheet.X(150), y, row.value);
    }
    FinishPrintPage(sheet);
    g.SelectFont(ownFont);
}

void PrintSchemeSheet(PrintSheet& sheet, const Project& project, const Section& sec, const SchemeValues& scheme)
{
    Surface& g = sheet.Page();
    sheet.device->StartPage();
    const Font ownFont = g.SelectFont(sheet.sheetFont);
    DrawSheetFrame(sheet, "2", "2", project.settings.orderNumber);
    DrawScheme(g, SheetSchemeLayout(sheet), sec, project.settings, scheme);
    FinishPrintPage(sheet);
    g.SelectFont(ownFont);
}

}  // namespace

void PrintSectionCalculation(const Project& project, const Section& section, const SchemeValues& scheme,
                             PrintDialog& dialog, MessageSink& messages, Progress* progress)
{
    const std::string n = numberformat::Int(section.number);

    std::optional<PrintSheet> sheet = StartPrintJob(dialog, messages, "Сечение N " + n, 2);
    if (!sheet) return;
    const int last = std::min(sheet->to, 2);
    // Counts the sheets chosen, not the two of the document: for the range 2 to 2 it is 2 - 2 + 1
    // = 1, and the progress hears 1 of 1.
    const auto total = static_cast<std::size_t>(last - sheet->from + 1);
    for (int p = sheet->from; p <= last; ++p) {
        if (p == 1)
            PrintReinforcementSheet(*sheet, project, section, n);
        else
            PrintSchemeSheet(*sheet, project, section, scheme);
        // The sheet's page has been ended by now, so a stop falls between pages. Without a
        // progress the loop runs to the end of the range.
        if (progress && !progress->Advance(static_cast<std::size_t>(p - sheet->from + 1), total)) {
            AbortPrintJob(*sheet);
            return;
        }
    }
    FinishPrintJob(*sheet);
}

}  // namespace gfx
