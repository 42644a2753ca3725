// The section table as spreadsheet text: what it writes, that it reads back, and every cell it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "io/SectionTableText.h"
#include "model/Cp1251.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::Section;
namespace cp1251 = dunmalet::cp1251;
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
    const tabletext::Parsed back = tabletext::Parse(tabletext::Format({&s}, tabletext::kClipboard));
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
        const tabletext::Parsed back = tabletext::Parse(tabletext::FormatProject(example, style));
        ASSERT_EQ(back.error, "");
        ASSERT_EQ(back.sections.size(), example.Sections().size());
        for (size_t i = 0; i < back.sections.size(); ++i)
            EXPECT_TRUE(back.sections[i].SameInputs(*example.Sections()[i])) << i;
    }
    // Appended and calculated, they give the same results.
    Project copy;
    copy.settings = example.settings;
    copy.ComputeMaterialValues();
    tabletext::AppendCalculated(copy, tabletext::Parse(tabletext::FormatProject(example, tabletext::kCsv)).sections);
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
        {"blank lines and extra columns", "\n" + Row() + "\tВыполнен\t12\n\n"},
        {"Windows-1251", cp1251::FromUtf8(Row())},
    };
    for (const Case& c : cases) {
        const tabletext::Parsed p = tabletext::Parse(c.text);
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
    EXPECT_EQ(tabletext::Parse(Row(1, "1") + "\n" + Row(6, "шахматн.")).sections.at(0).singleSpan, 1);
    EXPECT_EQ(tabletext::Parse(Row(1, "1") + "\n" + Row(6, "шахматн.")).sections.at(1).staggeredPiles, 1);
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
        {Row(5, "14,9"), "Строка 1, столбец «Расст. между осями свай»: Введите число между 15 и 600"},
        {Row(5, "600,5"), "Строка 1, столбец «Расст. между осями свай»: Введите число между 15 и 600"},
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
        {"одна колонка\nвторая строка", "Строка 1, столбец «№»: Введите целое число"},
        {"3\t0\t110", "Строка 1, столбец «Высота ростверка»: Введите целое число"},
        {std::string("\x00\xFF\x01\x89PNG\r\n", 9), "Строка 1, столбец «№»: Введите целое число"},
        {std::string(10 << 20, 'x'), "Строка 1, столбец «№»: Введите целое число"},
        {"", "Нет исходных данных"},
        {caption + "\n\n", "Нет исходных данных"},
        // A line break inside quotes counts as a row of the text.
        {"\"3\n\"\t0\n" + Row(3, "91"), "Строка 1, столбец «№»: Введите целое число"},
        {Row() + "\n\"x\ny\"\n" + Row(3, "91"), "Строка 2, столбец «№»: Введите целое число"},
    };
    for (const Case& c : cases) {
        const tabletext::Parsed p = tabletext::Parse(c.text);
        EXPECT_EQ(p.error, c.message) << c.text.substr(0, 80);
        EXPECT_TRUE(p.sections.empty());
    }
}

}  // namespace
