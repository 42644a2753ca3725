/*
 * Prints the project's sections as two ruled tables on each sheet, input data above and results
 * below, a section taking the same row in both. Captions, ruling and cell texts are separate sets
 * of positions in layout millimetres that have to be changed together. PrintSectionTable fixes the
 * table tops once, then draws frame, headings, ruling and up to 15 rows for each page, carrying
 * one section index across pages. The sheet font stays selected throughout and the former one is
 * put back before the device is released.
 */
#include "graphics/PrintSectionTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "graphics/PrintSheet.h"
#include "model/NumberFormat.h"
#include "model/Progress.h"
#include "model/Project.h"
#include "model/SectionFields.h"

using dunmalet::Progress;
using dunmalet::Project;
using dunmalet::Section;
namespace numberformat = dunmalet::numberformat;
namespace sectionfields = dunmalet::sectionfields;

namespace gfx {

namespace {

// A caption word: column x and offset below the table's top line, in layout millimetres.
struct Caption {
    double x;
    double offset;
    std::string_view text;
};

// Each x lies 1 mm right of its column's left line: 31 beside 30, 183 beside 182. Apart from "N",
// the text lines start at offsets 1, 6, 11 and so on; the last, at 31, stays above the header's
// lower line at 35. The same columns are repeated in DrawInputTable and DrawInputRow, so moving
// one means changing all three.
constexpr Caption kInputCaptions[] = {
    {21, 5, "N"},
    {31, 1, "Расч."},
    {31, 6, "схема"},
    {41, 1, "Шир"},
    {41, 6, "ина"},
    {41, 16, "рост"},
    {41, 21, "верка"},
    {41, 31, "см"},
    {51, 1, "Высо"},
    {51, 6, "та"},
    {51, 16, "рост"},
    {51, 21, "верка"},
    {51, 31, "см"},
    {61, 1, "Шири-"},
    {61, 6, "на"},
    {61, 16, "клад-"},
    {61, 21, "ки"},
    {61, 31, "см"},
    {71, 1, "Расст"},
    {71, 6, "между"},
    {71, 11, "осями"},
    {71, 16, "свай"},
    {71, 31, "см"},
    {81, 1, "Тип"},
    {81, 6, "распо-"},
    {81, 11, "лож."},
    {81, 21, "свай"},
    {91, 1, "Колич"},
    {91, 6, "рядов"},
    {91, 11, "свай"},
    {101, 1, "Колич."},
    {101, 6, "плоск."},
    {101, 11, "карк"},
    {101, 16, "асов"},
    {111, 1, "Длина"},
    {111, 11, "карка"},
    {111, 16, "са"},
    {111, 31, "мм"},
    {121, 1, "Длины"},
    {121, 6, "свободных"},
    {121, 11, "концов"},
    {121, 16, "каркаса"},
    {121, 21, "Х, мм"},
    {131, 21, "Y, мм"},
    {141, 1, "Марка"},
    {141, 6, "объ"},
    {141, 11, "емно"},
    {141, 16, "го"},
    {141, 21, "карка"},
    {141, 26, "са"},
    {151, 1, "Колич"},
    {151, 6, "ество"},
    {161, 1, "Расч"},
    {161, 6, "нагр"},
    {161, 11, "на"},
    {161, 16, "сваю"},
    {161, 26, "кН"},
    {171, 1, "Расч"},
    {171, 6, "нагр"},
    {171, 11, "на"},
    {171, 16, "рост"},
    {171, 21, "верк"},
    {171, 26, "кН"},
    {183, 1, "Расст."},
    {183, 6, "от"},
    {183, 16, "грани"},
    {183, 21, "сваи"},
    {183, 31, "см"},
    {193, 1, "Е"},
    {193, 6, "кладки"},
    {193, 31, "МПа"},
};

// From x = 45 on, offsets up to 16 caption a whole group, such as the top bars between 45 and 75.
// Offsets from 21 on lie below the dividing line at 20 mm and caption a single column of the
// group.
constexpr Caption kResultCaptions[] = {
    {21, 5, "N"},
    {31, 1, "Марка"},
    {31, 6, "объемн-"},
    {31, 11, "ого"},
    {31, 16, "каркаса"},
    {46, 1, "Верхняя"},
    {46, 6, "продольная"},
    {46, 11, "арматура"},
    {46, 16, "A-III(A400)"},
    {46, 21, "диаметр"},
    {46, 31, "мм"},
    {61, 21, "колич"},
    {76, 1, "Нижняя"},
    {76, 6, "продольная"},
    {76, 11, "арматура"},
    {76, 16, "A-III(A400)"},
    {76, 21, "диаметр"},
    {76, 31, "мм"},
    {91, 21, "колич"},
    {106, 1, "Поперечная"},
    {106, 6, "арматура"},
    {106, 11, "плоских"},
    {106, 16, "каркасов A-I(A240)"},
    {106, 21, "диаметр"},
    {106, 31, "мм"},
    {121, 21, "шаг"},
    {121, 26, "стержней"},
    {121, 31, "мм"},
    {136, 1, "Верхняя"},
    {136, 6, "попереч."},
    {136, 11, "арматура"},
    {136, 16, "A-I(A240)"},
    {136, 21, "диаметр"},
    {136, 31, "мм"},
    {151, 21, "шаг"},
    {151, 26, "стержней"},
    {151, 31, "мм"},
    {166, 1, "Нижняя"},
    {166, 6, "поперечная"},
    {166, 11, "арматура"},
    {166, 21, "диаметр"},
    {166, 31, "мм"},
    {181, 21, "тип"},
    {191, 21, "шаг"},
    {191, 26, "стержней"},
    {191, 31, "мм"},
};

// The steel of the bottom transverse bars: a designed one starts with a Cyrillic А, the other
// with a Latin A.
constexpr std::string_view kDesignedSteel = "А400";
constexpr std::string_view kWireSteel = "A240";

// "%Wd": right-justified in W places.
std::string IntRight(int value, int width)
{
    std::string digits = numberformat::Int(value);
    // Pads but does not cut: IntRight(8, 2) gives " 8", IntRight(125, 2) gives "125".
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

std::string NumberPair(int number)
{
    return numberformat::Int(number) + "-" + numberformat::Int(number);
}

// The table's own notation: a position below an integer base is trunc(base + k × mm).
struct TablePage {
    // Both references are borrowed from the running job, so a TablePage must not be used once the
    // device is released.
    PrintSheet& sheet;
    Surface& g;
    // The base is already truncated, so the result can be one unit off a direct Top(). With mm =
    // 2.5 and T = 12, Top(5) is 24 and Below(24, 1) is 26, while Top(6) is 27.
    int Below(int base, double k) const { return ToDevice(base + k * sheet.mm); }
    int X(double k) const { return sheet.X(k); }
    // The x arguments are layout millimetres, but y is a finished device position as Below returns
    // it; VLine follows the same rule.
    void HLine(double x1, double x2, int y) const
    {
        g.MoveTo(X(x1), y);
        g.LineTo(X(x2), y);
    }
    void VLine(double x, int y1, int y2) const
    {
        g.MoveTo(X(x), y1);
        g.LineTo(X(x), y2);
    }
    template <size_t N>
    void Captions(const Caption (&captions)[N], int top) const
    {
        for (const Caption& c : captions) g.TextOut(X(c.x), Below(top, c.offset), c.text);
    }
};

void DrawInputTable(const TablePage& t, int Y1)
{
    // The header takes 35 mm and the body 110 - 35 = 75 mm, which is 15 rows of 5 mm. Raising
    // kSectionsPerSheet alone would run rows past the lower line.
    for (double k : {0.0, 35.0, 110.0}) t.HLine(20, 205, t.Below(Y1, k));
    // The outer sides at 20 and 205 are not drawn here, as the sheet frame's own sides stand there
    // (210 - 5 = 205).
    for (double x : {30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 140, 150, 160, 170, 182, 192})
        t.VLine(x, Y1, t.Below(Y1, 110));
    // The two free-end columns share their caption.
    t.HLine(120, 140, t.Below(Y1, 20));
    t.VLine(130, t.Below(Y1, 20), t.Below(Y1, 110));
    t.Captions(kInputCaptions, Y1);
}

void DrawResultTable(const TablePage& t, int Y2)
{
    for (double k : {0.0, 35.0, 110.0}) t.HLine(20, 205, t.Below(Y2, k));
    t.HLine(45, 205, t.Below(Y2, 20));
    for (double x : {30, 45, 75, 105, 135, 165}) t.VLine(x, Y2, t.Below(Y2, 110));
    // These lines divide a group, so they start at the 20 mm line and leave the group's caption
    // above uncut.
    for (double x : {60, 90, 120, 150, 180, 190}) t.VLine(x, t.Below(Y2, 20), t.Below(Y2, 110));
    t.Captions(kResultCaptions, Y2);
}

// The printout's text of an input cell: integers as "%d", reals as "%.1f", the choices shortened.
std::string InputText(const sectionfields::Field& f, const Section& s)
{
    using sectionfields::Kind;
    switch (f.kind) {
    case Kind::Int: return numberformat::Int(sectionfields::IntValue(f, s));
    case Kind::Real: return numberformat::Fixed(sectionfields::RealValue(f, s), 1);
    case Kind::SpanScheme: return s.singleSpan ? "одно" : "мног";
    case Kind::PileLayout: return s.staggeredPiles ? "шахм" : "прям";
    }
    // Reached only by a kind outside the four cases; its cell stays blank.
    return {};
}

void DrawInputRow(const TablePage& t, int y, const Section& s)
{
    // Where each input's text starts, in the field list's (the table's) order.
    constexpr std::array<double, sectionfields::kInputCount> x = {21,  31,  41,  51,  61,  71,  81,  91,  101,
                                                                  111, 121, 131, 141, 151, 161, 171, 183, 193};
    // Fields and positions are matched by index alone, and index 0 is taken by the section number
    // pair. The loop runs to the length of the field list, so that list must not exceed
    // kInputCount, and a new input needs its x at the same index.
    const auto& fields = sectionfields::InputFields();
    t.g.TextOut(t.X(x[0]), y, NumberPair(s.number));
    for (size_t i = 1; i < fields.size(); ++i) t.g.TextOut(t.X(x[i]), y, InputText(fields[i], s));
}

void DrawResultRow(const TablePage& t, int y, const Section& s)
{
    // These cells do not follow a field list, so their order and positions must be kept in step
    // with kResultCaptions by hand. flatCageCount appears twice, beside the top and the bottom
    // diameter.
    const struct { double x; std::string text; } cells[] = {
        {21, NumberPair(s.number)},
        {31, numberformat::Int(s.spatialCageMark)},
        {46, IntRight(s.topBarDiameter, 2)},
        {61, IntRight(s.flatCageCount, 3)},
        {76, IntRight(s.bottomBarDiameter, 2)},
        {91, IntRight(s.flatCageCount, 3)},
        {106, IntRight(s.verticalBarDiameter, 2)},
        {121, numberformat::FixedRight(s.verticalBarSpacing, 4, 0)},
        {136, IntRight(s.topTransverseDiameter, 2)},
        {151, numberformat::FixedRight(s.topTransverseSpacing, 4, 0)},
        {166, IntRight(s.bottomTransverseDiameter, 2)},
        {182, std::string(s.bottomTransverseCalculated ? kDesignedSteel : kWireSteel)},
        {192, numberformat::FixedRight(s.bottomTransverseSpacing, 4, 0)},
    };
    for (const auto& c : cells) t.g.TextOut(t.X(c.x), y, c.text);
}

std::string_view ConcreteClassName(const Project& project)
{
    const int c = project.settings.concreteClass;
    // An index outside the class table gives an empty name, and the heading line then ends after
    // its label.
    if (c < 0 || c >= static_cast<int>(project.tables.classNames.size())) return {};
    return project.tables.classNames[static_cast<size_t>(c)];
}

}  // namespace

int SectionTablePageCount(const Project& project)
{
    const int count = static_cast<int>(project.Sections().size());
    // 16 sections give (16 + 14) / 15 = 2 sheets, and none give 14 / 15 = 0, which
    // PrintSectionTable takes as nothing to print.
    return (count + kSectionsPerSheet - 1) / kSectionsPerSheet;
}

void PrintSectionTable(const Project& project, PrintDialog& dialog, MessageSink& messages, Progress* progress)
{
    const int pageCount = SectionTablePageCount(project);
    // An empty list has no page to offer.
    if (pageCount == 0) return;
    std::optional<PrintSheet> job =
        StartPrintJob(dialog, messages, "Заказ N " + project.settings.orderNumber, pageCount);
    if (!job) return;
    PrintSheet& sheet = *job;
    Surface& g = sheet.Page();
    const Font ownFont = g.SelectFont(sheet.sheetFont);

    const auto& sections = project.Sections();
    // Starting at page 3 skips the first (3 - 1) × 15 = 30 sections.
    size_t next = static_cast<size_t>(std::max(0, sheet.from - 1)) * kSectionsPerSheet;
    const TablePage t{sheet, g};
    const int Y0 = sheet.Top(5);
    const int Y1 = Y0 + ToDevice(10 * sheet.mm);
    const int Y2 = sheet.Top(130) + ToDevice(5 * sheet.mm);
    // The input table starts 5 + 10 = 15 mm down and its header ends at 50, so the first row's
    // text starts at 51. Likewise 130 + 5 + 35 = 170 leads to 171 below. Neither base follows when
    // Y1 or Y2 is changed.
    const int R1 = sheet.Top(51);
    const int R2 = sheet.Top(171);
    const std::string className = "Класс бетона " + std::string(ConcreteClassName(project));

    // The second condition keeps a range that reaches too far from starting sheets without
    // sections.
    for (int p = sheet.from; p <= sheet.to && next < sections.size(); ++p) {
        sheet.device->StartPage();
        DrawSheetFrame(sheet, numberformat::Int(p), numberformat::Int(pageCount), project.settings.orderNumber);
        g.TextOut(t.X(25), t.Below(Y0, 1), "Исходные данные:");
        g.TextOut(t.X(25), t.Below(Y0, 6), className);
        g.TextOut(t.X(25), sheet.Top(130), "Результаты расчета ");
        DrawInputTable(t, Y1);
        DrawResultTable(t, Y2);
        for (int i = 0; i < kSectionsPerSheet && next < sections.size(); ++i, ++next) {
            const Section& s = *sections[next];
            DrawInputRow(t, t.Below(R1, 5 * i), s);
            DrawResultRow(t, t.Below(R2, 5 * i), s);
        }
        FinishPrintPage(sheet);
        const auto done = static_cast<std::size_t>(p - sheet.from + 1);
        // Counts the pages of the range that exist: for pages 2 to 4 of 4 it is 3, while done runs
        // from 1 to 3.
        const auto total = static_cast<std::size_t>(std::max(1, std::min(sheet.to, pageCount) - sheet.from + 1));
        if (progress && !progress->Advance(done, total)) {
            g.SelectFont(ownFont);
            AbortPrintJob(sheet);
            return;
        }
    }
    g.SelectFont(ownFont);
    FinishPrintJob(sheet);
}

}  // namespace gfx
