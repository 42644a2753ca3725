// The section table as spreadsheet text: what it writes, that it reads back, and every cell it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "io/SectionTableText.h"
#include "model/Cp1251.h"
#include "model/FieldParsing.h"
#include "model/InputMessages.h"
#include "model/Project.h"
#include "model/SectionFields.h"
#include "support/SectionFixtures.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::Section;
namespace cp1251 = dunmalet::cp1251;
namespace fields = dunmalet::fields;
namespace tabletext = dunmalet::tabletext;

namespace {

std::vector<std::string> Split(const std::string& s, const std::string& by)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = s.find(by, start)) != std::string::npos; start = at + by.size())
        parts.push_back(s.substr(start, at - start));
    parts.push_back(s.substr(start));
    return parts;
}

// The cells of a CSV line, quotes removed.
std::vector<std::string> CsvCells(const std::string& line, char separator)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') cells.back() += c, ++i;
        else if (c == '"') quoted = !quoted;
        else if (c == separator && !quoted) cells.emplace_back();
        else cells.back() += c;
    }
    return cells;
}

class SectionTableText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(OpenProjectFromPath(example, DUNMALET_SOURCE_DIR "/examples/with-errors.dml"), OpenOutcome::Read);
    }
    // One valid row of the 18 input columns, tab-separated; cell k can be replaced.
    static std::string Row(int k = -1, const std::string& cell = "")
    {
        std::vector<std::string> cells = {"3",    "многопрол.", "110",  "60", "64", "180,5", "прямоуг.",
                                          "2",    "5",          "3000", "25", "25", "3",     "1",
                                          "300",  "150",        "0",    "2200"};
        if (k >= 0) cells[static_cast<size_t>(k)] = cell;
        std::string row;
        for (size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
        return row;
    }

    // A row as the program's own table has it: the inputs, the status and twelve results.
    static std::string FullRow(int k = -1, const std::string& cell = "", const std::string& status = "Выполнен")
    {
        std::string row = Row(k, cell) + "\t" + status;
        for (int i = 0; i < 12; ++i) row += "\t1";
        return row;
    }
    // Read for the example's settings, as a paste into it reads.
    tabletext::Parsed Parse(std::string_view text) const { return tabletext::Parse(text, example.settings); }

    Project example;
};

TEST_F(SectionTableText, CsvIsWhatARussianSpreadsheetOpens)
{
    const std::string csv = tabletext::FormatProject(example, tabletext::kCsv);
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::vector<std::string> lines = Split(csv.substr(3), "\r\n");
    ASSERT_EQ(lines.size(), 10u);  // captions, 8 sections, nothing after the last line end
    EXPECT_EQ(lines.back(), "");
    const std::vector<std::string> captions = Split(lines[0], ";");
    ASSERT_EQ(captions.size(), 18u + 1 + 12);
    EXPECT_EQ(captions[0], "№");
    EXPECT_EQ(captions[1], "Расчетная cхема");
    EXPECT_EQ(captions[5], "Расст. между осями свай, см");
    EXPECT_EQ(captions[10], "Длины свободных концов X, мм");
    EXPECT_EQ(captions[17], "Модуль деформации кладки E, МПа");
    EXPECT_EQ(captions[18], "Статус расчета");
    EXPECT_EQ(captions.back(), "Масса объемного каркаса, кг");

    for (size_t row = 1; row <= 8; ++row) {
        const Section& s = *example.Sections()[row - 1];
        const std::vector<std::string> cells = Split(lines[row], ";");
        ASSERT_EQ(cells.size(), captions.size()) << row;
        EXPECT_EQ(cells[0], std::to_string(s.number));
        EXPECT_EQ(cells[1], s.singleSpan ? "однопрол." : "многопрол.");
        EXPECT_EQ(cells[6], s.staggeredPiles ? "шахматн." : "прямоуг.");
        EXPECT_EQ(cells[18], s.IsDone() ? "Выполнен" : "Ошибка");
        // Reals with a decimal comma, never a point.
        for (size_t c : {5u, 14u, 15u, 16u, 17u, 30u}) EXPECT_EQ(cells[c].find('.'), std::string::npos) << cells[c];
        if (s.IsDone()) {
            EXPECT_EQ(cells[19], std::to_string(s.topBarDiameter));
            EXPECT_EQ(cells[28], s.bottomTransverseCalculated ? "А400" : "A240");
            EXPECT_FALSE(cells[30].empty());
        } else {
            // A failed section's results are not numbers to build with.
            for (size_t c = 19; c < cells.size(); ++c) EXPECT_EQ(cells[c], "") << c;
        }
    }
}

TEST_F(SectionTableText, NumbersCarryTheirFullValueWithADecimalComma)
{
    Section s = MakeSection(kTypical);
    s.pileSpacing = 0.1 + 0.2 + 180;   // not a short decimal
    s.wallLoad = 150.25;
    s.masonryModulus = 2200;
    const std::string text = tabletext::Format({&s}, tabletext::kClipboard);
    const std::vector<std::string> cells = Split(Split(text, "\n")[1], "\t");
    EXPECT_EQ(cells[5], "180,3");
    EXPECT_EQ(cells[15], "150,25");
    EXPECT_EQ(cells[17], "2200");
    s.pileSpacing = 180.1 + 1e-12;
    const tabletext::Parsed back = Parse(tabletext::Format({&s}, tabletext::kClipboard));
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.sections.at(0).pileSpacing, s.pileSpacing);
}

// The mass is written as the printouts show it, whatever noise its sum carries; the inputs keep
// their full value (above).
TEST_F(SectionTableText, TheMassReadsAsThePrintoutsShowIt)
{
    struct Case {
        double mass;
        const char* comma;
        const char* point;
    } const cases[] = {
        {42.989999999999995, "42,99", "42.99"},
        {120, "120,00", "120.00"},
        {0.125, "0,12", "0.12"},   // rounded as printf rounds: to even on an exact half
        {1234.5678, "1234,57", "1234.57"},
    };
    for (const Case& c : cases) {
        Section s = MakeSection(kTypical);
        s.longitudinalOk = s.transverseOk = 1;
        s.cageWeight = c.mass;
        EXPECT_EQ(Split(Split(tabletext::Format({&s}, tabletext::kClipboard), "\n")[1], "\t").back(), c.comma);
        EXPECT_EQ(Split(Split(tabletext::Format({&s}, tabletext::kCsv), "\r\n")[1], ";").back(), c.comma);
        EXPECT_EQ(CsvCells(Split(tabletext::Format({&s}, tabletext::kCsvDecimalPoint), "\r\n")[1], ',').back(),
                  c.point);
    }
}

// The decimal-point CSV holds the same cells as the decimal-comma one, "," between them.
TEST_F(SectionTableText, DecimalPointCsvHoldsTheSameCells)
{
    const std::vector<std::string> commaLines = Split(tabletext::FormatProject(example, tabletext::kCsv), "\r\n");
    const std::string point = tabletext::FormatProject(example, tabletext::kCsvDecimalPoint);
    ASSERT_EQ(point.substr(0, 3), "\xEF\xBB\xBF");
    const std::vector<std::string> pointLines = Split(point, "\r\n");
    ASSERT_EQ(pointLines.size(), commaLines.size());
    int reals = 0;
    for (size_t row = 0; row < commaLines.size(); ++row) {
        const std::vector<std::string> want = Split(commaLines[row], ";");
        const std::vector<std::string> got = CsvCells(pointLines[row], ',');
        ASSERT_EQ(got.size(), want.size()) << row;
        for (size_t c = 0; c < want.size(); ++c) {
            std::string expected = want[c];
            // Captions keep their commas (quoted); numbers take a point.
            if (row > 0 && expected.find(',') != std::string::npos) {
                expected[expected.find(',')] = '.';
                ++reals;
            }
            EXPECT_EQ(got[c], expected) << row << ":" << c;
        }
    }
    EXPECT_GE(reals, 7);   // the mass of each section done, at least
}

TEST_F(SectionTableText, BothFormsReadBackToTheSameInputs)
{
    for (const tabletext::Style style : {tabletext::kCsv, tabletext::kCsvDecimalPoint, tabletext::kClipboard}) {
        const tabletext::Parsed back = Parse(tabletext::FormatProject(example, style));
        ASSERT_EQ(back.error, "");
        ASSERT_EQ(back.sections.size(), example.Sections().size());
        for (size_t i = 0; i < back.sections.size(); ++i)
            EXPECT_TRUE(back.sections[i].SameInputs(*example.Sections()[i])) << i;
    }
    // Appended and calculated, they give the same results.
    Project copy;
    copy.settings = example.settings;
    copy.ComputeMaterialValues();
    tabletext::AppendCalculated(copy, Parse(tabletext::FormatProject(example, tabletext::kCsv)).sections);
    ASSERT_EQ(copy.sectionCount, 8);
    EXPECT_EQ(tabletext::FormatProject(copy, tabletext::kCsv), tabletext::FormatProject(example, tabletext::kCsv));
}

TEST_F(SectionTableText, ReadsWhatSpreadsheetsAndPeopleWrite)
{
    struct Case {
        const char* what;
        std::string text;
    };
    std::string semicolons = Row(), commas = Row();
    for (char& c : semicolons) if (c == '\t') c = ';';
    commas = "3,0,110,60,64,\"180,5\",0,2,5,3000,25,25,3,1,300,150,0,2200";
    const Case cases[] = {
        {"tab, no caption row", Row()},
        {"tab, caption row, CR LF", "№\tРасчетная cхема\r\n" + Row() + "\r\n"},
        {"a caption row of one cell", "№\n" + Row()},
        {"semicolons with a byte-order mark", "\xEF\xBB\xBF" + semicolons + "\r\n"},
        {"commas with a quoted decimal comma, choices as 0/1", commas},
        {"a decimal point, blanks around cells", Row(5, " 180.5 ")},
        {"blank lines and the columns of the program's own table", "\n" + FullRow() + "\n\n"},
        {"a row of empty cells", "\t\t\t\n" + Row() + "\n\t\t\t\t\t\n"},
        {"Windows-1251", cp1251::FromUtf8(Row())},
    };
    for (const Case& c : cases) {
        const tabletext::Parsed p = Parse(c.text);
        ASSERT_EQ(p.error, "") << c.what;
        ASSERT_EQ(p.sections.size(), 1u) << c.what;
        const Section& s = p.sections[0];
        EXPECT_EQ(s.number, 3) << c.what;
        EXPECT_EQ(s.singleSpan, 0) << c.what;
        EXPECT_EQ(s.pileSpacing, 180.5) << c.what;
        EXPECT_EQ(s.staggeredPiles, 0) << c.what;
        EXPECT_EQ(s.masonryModulus, 2200) << c.what;
        EXPECT_EQ(s.wallLoad, 150) << c.what;
    }
    EXPECT_EQ(Parse(Row(1, "1") + "\n" + Row(6, "шахматн.")).sections.at(0).singleSpan, 1);
    EXPECT_EQ(Parse(Row(1, "1") + "\n" + Row(6, "шахматн.")).sections.at(1).staggeredPiles, 1);
}

// The first bad cell refuses the whole text, named by its row and column, with the dialog's message.
TEST_F(SectionTableText, RefusesTheFirstBadCellWithTheDialogsMessage)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string caption = "№\tРасчетная cхема\n";
    const Case cases[] = {
        {caption + Row() + "\n" + Row(2, "29"),
         "Строка 3, столбец «Ширина ростверка»: Введите целое число между 30 и 500"},
        {Row(2, "12abc"), "Строка 1, столбец «Ширина ростверка»: Введите целое число"},
        {Row(2, "120,5"), "Строка 1, столбец «Ширина ростверка»: Введите целое число"},
        {Row(5, "44,9"), "Строка 1, столбец «Расст. между осями свай»: Введите число между 45 и 300"},
        {Row(5, "300,5"), "Строка 1, столбец «Расст. между осями свай»: Введите число между 45 и 300"},
        {Row(12, "1001"), "Строка 1, столбец «Объемный каркас марка»: Введите целое число между 0 и 1000"},
        {Row(14, "+-5"), "Строка 1, столбец «Расчетная нагрузка на сваю»: Введите число"},
        // The layouts the dialog refuses, where it refuses them.
        {Row(7, "4"), "Строка 1, столбец «Кол-во рядов свай»: " + dunmalet::inputmsg::PileRowsDoNotFit(110, 30)},
        {Row(9, "500").replace(Row(9, "500").find("\t25\t25\t"), 7, "\t25\t475\t"),
         "Строка 1, столбец «Длины свободных концов Y»: " + dunmalet::inputmsg::FreeEndsFillCage(500)},
        {Row(0, "=A1"), "Строка 1, столбец «№»: Введите целое число"},
        {Row(14, "=A1"), "Строка 1, столбец «Расчетная нагрузка на сваю»: Введите число"},
        {Row(15, "nan"), "Строка 1, столбец «Расч. нагрузка на ростверк»: Введите число"},
        {Row(15, "inf"), "Строка 1, столбец «Расч. нагрузка на ростверк»: Введите число"},
        {Row(15, "1e400"), "Строка 1, столбец «Расч. нагрузка на ростверк»: Введите число"},
        {Row(16, "1.234,5"), "Строка 1, столбец «Расст. от грани сваи до проема»: Введите число"},
        {Row(17, "27000,1"), "Строка 1, столбец «Модуль деформации кладки E»: Введите число между 0 и 27000"},
        {Row(13, "99999999999"), "Строка 1, столбец «Объемный каркас кол-во»: Введите целое число между 1 и 10000"},
        {Row(0, "99999999999"), "Строка 1, столбец «№»: Введите целое число"},
        {Row(1, "2"), "Строка 1, столбец «Расчетная cхема»: Введите «однопрол.» или «многопрол.» (1 или 0)"},
        {Row(6, "x"), "Строка 1, столбец «Тип расположения свай»: Введите «прямоуг.» или «шахматн.» (0 или 1)"},
        {Row(12, ""), "Строка 1, столбец «Объемный каркас марка»: Введите целое число"},
        {Row(4, std::string(100000, '7')), "Строка 1, столбец «Ширина кладки»: Введите целое число"},
        // Not a table at all.
        {"одна колонка\nвторая строка", "Строка 1: число ячеек 1, а нужно 18 или 31"},
        {"3\t0\t110", "Строка 1: число ячеек 3, а нужно 18 или 31"},
        {std::string("\x00\xFF\x01\x89PNG\r\n", 9), "Строка 1: число ячеек 1, а нужно 18 или 31"},
        {std::string(10 << 20, 'x'), "Строка 1: число ячеек 1, а нужно 18 или 31"},
        {"", "Нет исходных данных"},
        {caption + "\n\n", "Нет исходных данных"},
        // A line break inside quotes counts as a row of the text.
        {"\"3\n\"" + Row().substr(1) + "\n" + Row(3, "91"), "Строка 1, столбец «№»: Введите целое число"},
        {FullRow() + "\n" + FullRow(-1, "", "\"x\ny\"") + "\n" + FullRow(3, "91"),
         "Строка 4, столбец «Высота ростверка»: Введите целое число между 30 и 90"},
    };
    for (const Case& c : cases) {
        const tabletext::Parsed p = Parse(c.text);
        EXPECT_EQ(p.error, c.message) << c.text.substr(0, 80);
        EXPECT_TRUE(p.sections.empty());
    }
}

// A row shifted by a cell (an unquoted decimal comma in a comma-separated file, a cell left out)
// would put its values under the wrong columns: it is refused with its row and both counts.
TEST_F(SectionTableText, EveryRowHasTheCellsOfTheCaptionOrTheFirstRow)
{
    struct Case {
        std::string text;
        std::string message;  // empty: accepted
    };
    std::string header19 = "№", header31 = "№";
    for (int i = 1; i < 31; ++i) (i < 19 ? header19 : header31) += "\tc";
    header31 = header19 + header31.substr(3);
    std::string cells1024 = "№" + std::string(1023, '\t');
    const Case cases[] = {
        {"1,однопрол.,60,50,51,300,прямоуг.,1,3,4450,25,25,1,4,200,90,5,0,2500",
         "Строка 1: число ячеек 19, а нужно 18 или 31"},
        {Row() + "\n" + Row() + "\t1", "Строка 2: число ячеек 19, а в строке 1 — 18"},
        {"\n" + FullRow() + "\n" + Row(), "Строка 3: число ячеек 18, а в строке 2 — 31"},
        {header31 + "\n" + FullRow() + "\n" + Row(), "Строка 3: число ячеек 18, а в строке заголовка 31"},
        {header31 + "\n" + FullRow() + "\n" + FullRow(), ""},
        // A caption row of the inputs and a notes column sets the count; a shorter one does not.
        {header19 + "\n" + Row() + "\t1", ""},
        {"№\tРасчетная cхема\n" + Row() + "\t1", "Строка 2: число ячеек 19, а нужно 18 или 31"},
        // Too many cells for any table: refused at once, whatever the rest of the row holds.
        {cells1024 + "\n" + Row() + std::string(1024 - 18, '\t'), ""},
        {cells1024 + "\t", "Строка 1: больше 1024 ячеек"},
        {Row() + "\n" + std::string(5000, '\t'), "Строка 2: больше 1024 ячеек"},
    };
    for (const Case& c : cases) {
        const tabletext::Parsed p = Parse(c.text);
        EXPECT_EQ(p.error, c.message) << c.text.substr(0, 80);
        EXPECT_EQ(p.sections.empty(), !c.message.empty()) << c.text.substr(0, 80);
    }
}

// Whatever ends the lines (CR LF, LF, or CR alone as old spreadsheets write), a message names the
// line a text editor shows, also after a quoted cell that spans lines.
TEST_F(SectionTableText, RowsAreNamedByTheirLineWhateverEndsTheLines)
{
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        const std::string text = FullRow() + end + FullRow(-1, "", "\"Вы" + end + "полнен\"") + end + FullRow(3, "91") + end;
        EXPECT_EQ(Parse(text).error, "Строка 4, столбец «Высота ростверка»: Введите целое число между 30 и 90")
            << testing::PrintToString(end);
        EXPECT_EQ(Parse(FullRow() + end + end + Row()).error, "Строка 3: число ячеек 18, а в строке 1 — 31")
            << testing::PrintToString(end);
    }
}

// A cell reads as the input dialog reads the same text, with the dialog's message, for the
// project's settings: the pile distance follows the pile side.
TEST_F(SectionTableText, CellsAreCheckedAsTheInputDialogChecksThem)
{
    const auto rules = dunmalet::sectionfields::InputDialogRules(example.settings);
    const size_t pileLoad = 14;
    for (const char* cell : {"+5", "+-5", "-0", "-0,0", "1e-400", "1,5e2", ".5", "5.", "-1", "1000", "1000,001"}) {
        const auto dialog = fields::CheckReal(cell, rules.fields[pileLoad].realRange);
        const tabletext::Parsed p = Parse(Row(pileLoad, cell));
        if (dialog.value) {
            ASSERT_EQ(p.error, "") << cell;
            EXPECT_EQ(p.sections.at(0).pileLoad, *dialog.value) << cell;
            EXPECT_FALSE(std::signbit(p.sections.at(0).pileLoad)) << cell;
        } else {
            EXPECT_EQ(p.error, "Строка 1, столбец «Расчетная нагрузка на сваю»: " + dialog.message) << cell;
        }
    }
    ProjectSettings small;
    small.pileSide = 20;
    EXPECT_EQ(tabletext::Parse(Row(5, "201"), small).error,
              "Строка 1, столбец «Расст. между осями свай»: Введите число между 30 и 200");
    EXPECT_EQ(tabletext::Parse(Row(5, "30"), small).sections.at(0).pileSpacing, 30);
}

}  // namespace
