#include "io/SectionTableText.h"

#include <array>
#include <charconv>
#include <optional>

#include "calc/CalculateSections.h"
#include "model/Cp1251.h"
#include "model/FieldParsing.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/SectionFields.h"

namespace dunmalet {

namespace tabletext {
namespace {

using sectionfields::Field;
using sectionfields::Kind;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// ---- writing ----

struct ResultColumn {
    std::string_view caption;
    void (*append)(std::string& out, const Section& s, char decimalMark);
};

void SetDecimalMark(std::string& out, size_t from, char decimalMark)
{
    for (size_t i = from; i < out.size(); ++i)
        if (out[i] == '.') out[i] = decimalMark;
}

void AppendShortest(std::string& out, double value, char decimalMark)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    const size_t from = out.size();
    out.append(buf, r.ptr);
    SetDecimalMark(out, from, decimalMark);
}

// M: a pointer to an int (IntCell) or double (RealCell) member of the section or of one of its parts.
template <auto M>
void IntCell(std::string& out, const Section& s, char) { numberformat::AppendInt(out, s.*M); }
template <auto M>
void RealCell(std::string& out, const Section& s, char decimalMark) { AppendShortest(out, s.*M, decimalMark); }

// The mass is a sum of products of lengths and unit weights: its shortest form carries the noise of
// the arithmetic ("42.989999999999995"), so it is written as the report and the printouts show it.
void MassCell(std::string& out, const Section& s, char decimalMark)
{
    const size_t from = out.size();
    numberformat::AppendFixed(out, s.cageWeight, 2);
    SetDecimalMark(out, from, decimalMark);
}

void SteelCell(std::string& out, const Section& s, char)
{
    // The printout's texts: "А400" begins with a Cyrillic А, "A240" with a Latin A.
    out += s.bottomTransverseCalculated != 0 ? "А400" : "A240";
}

const ResultColumn kResults[] = {
    {"Верхняя продольная арматура A-III(A400), диаметр, мм", IntCell<&Section::topBarDiameter>},
    {"Верхняя продольная арматура A-III(A400), колич.", IntCell<&Section::flatCageCount>},
    {"Нижняя продольная арматура A-III(A400), диаметр, мм", IntCell<&Section::bottomBarDiameter>},
    {"Нижняя продольная арматура A-III(A400), колич.", IntCell<&Section::flatCageCount>},
    {"Поперечная арматура плоских каркасов A-I(A240), диаметр, мм", IntCell<&Section::verticalBarDiameter>},
    {"Поперечная арматура плоских каркасов A-I(A240), шаг стержней, мм", RealCell<&Section::verticalBarSpacing>},
    {"Верхняя поперечная арматура A-I(A240), диаметр, мм", IntCell<&Section::topTransverseDiameter>},
    {"Верхняя поперечная арматура A-I(A240), шаг стержней, мм", RealCell<&Section::topTransverseSpacing>},
    {"Нижняя поперечная арматура, диаметр, мм", IntCell<&Section::bottomTransverseDiameter>},
    {"Нижняя поперечная арматура, тип", SteelCell},
    {"Нижняя поперечная арматура, шаг стержней, мм", RealCell<&Section::bottomTransverseSpacing>},
    {"Масса объемного каркаса, кг", MassCell},
};

// The cells of a row as Format writes it: the inputs, the status and the results.
constexpr size_t kTableColumns = sectionfields::kInputCount + 1 + std::size(kResults);

void AppendInputCell(std::string& out, const Field& f, const Section& s, char decimalMark)
{
    switch (f.kind) {
    case Kind::Int: numberformat::AppendInt(out, s.*f.intMember); break;
    case Kind::Real: AppendShortest(out, s.*f.realMember, decimalMark); break;
    case Kind::SpanScheme:
        out += s.singleSpan != 0 ? sectionfields::kSingleSpanText : sectionfields::kMultiSpanText;
        break;
    case Kind::PileLayout:
        out += s.staggeredPiles == 1 ? sectionfields::kStaggeredText : sectionfields::kRectangularText;
        break;
    }
}

// A caption or text holding the separator, a quote or a line break is quoted, quotes doubled.
void AppendText(std::string& out, std::string_view text, char separator)
{
    if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string Format(const std::vector<const Section*>& sections, Style style)
{
    const char sep = style.separator;
    std::string out;
    out.reserve(256 * (sections.size() + 1));
    if (style.byteOrderMark) out += kBom;
    bool first = true;
    auto cellStart = [&] {
        if (!first) out += sep;
        first = false;
    };
    for (const Field& f : sectionfields::InputFields()) cellStart(), AppendText(out, f.caption, sep);
    cellStart(), AppendText(out, sectionfields::kStatusCaption, sep);
    for (const ResultColumn& c : kResults) cellStart(), AppendText(out, c.caption, sep);
    out += style.lineEnd;

    for (const Section* s : sections) {
        first = true;
        for (const Field& f : sectionfields::InputFields()) cellStart(), AppendInputCell(out, f, *s, style.decimalMark);
        cellStart();
        out += s->IsDone() ? sectionfields::kDoneText : sectionfields::kFailedText;
        // A failed section has no results worth a cell: they would be half-made numbers.
        for (const ResultColumn& c : kResults) {
            cellStart();
            if (s->IsDone()) c.append(out, *s, style.decimalMark);
        }
        out += style.lineEnd;
    }
    return out;
}

std::string FormatProject(const Project& project, Style style)
{
    std::vector<const Section*> all;
    all.reserve(project.Sections().size());
    for (const auto& s : project.Sections()) all.push_back(s.get());
    return Format(all, style);
}

// ---- reading ----

namespace {

bool ValidUtf8(std::string_view t)
{
    size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        size_t len = 1;
        if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c >= 0xE0 && c <= 0xEF) len = 3;
        else if (c >= 0xF0 && c <= 0xF4) len = 4;
        else if (c >= 0x80) return false;
        if (i + len > t.size()) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

// No cell that is read needs more: a number has at most 63 characters, a choice is one short word.
constexpr size_t kMaxKeptCellBytes = 255;

// One row of a table text as far as it is read: the cells of the input columns (the rest are only
// counted), each cut after kMaxKeptCellBytes + 1 bytes without its leading blanks, so that a cell
// too long for any field stays too long.
struct TextRow {
    int number = 0;         // the text row it starts on, counting from 1
    size_t cellCount = 0;
    bool blank = true;      // nothing but blanks in any of its cells
    std::array<std::string, sectionfields::kInputCount> cells;
};

// Splits a table text into rows of cells; quoted cells may hold separators, quotes ("") and line
// breaks. A line ends with CR LF, LF or CR alone, inside quotes too, so that row numbers count the
// lines a text editor shows.
class CellReader {
public:
    CellReader(std::string_view text, char separator, bool utf8) : t_(text), sep_(separator), utf8_(utf8) {}

    enum class Next { End, Row, TooManyCells };
    Next NextRow(TextRow& row)
    {
        if (pos_ >= t_.size()) return Next::End;
        row.number = ++line_;
        row.cellCount = 0;
        row.blank = true;
        for (std::string& c : row.cells) c.clear();
        while (true) {
            if (row.cellCount == kMaxRowCells) return Next::TooManyCells;
            std::string* kept = row.cellCount < row.cells.size() ? &row.cells[row.cellCount] : nullptr;
            ++row.cellCount;
            if (!ReadCell(kept)) row.blank = false;
            if (pos_ >= t_.size()) return Next::Row;
            const char end = t_[pos_++];
            if (end == sep_) continue;
            if (end == '\r' && pos_ < t_.size() && t_[pos_] == '\n') ++pos_;
            return Next::Row;
        }
    }

private:
    // Reads one cell up to its separator or line end, kept in `out` when given. True when it holds
    // only blanks.
    bool ReadCell(std::string* out)
    {
        bool blank = true;
        auto take = [&](char c) {
            if (blank && IsBlankByte(c)) return;
            blank = false;
            if (out && out->size() <= kMaxKeptCellBytes) *out += c;
        };
        if (pos_ < t_.size() && t_[pos_] == '"') {
            ++pos_;
            while (pos_ < t_.size()) {
                const char c = t_[pos_++];
                if (c == '"') {
                    if (pos_ >= t_.size() || t_[pos_] != '"') break;
                    ++pos_;
                } else if (c == '\n' || (c == '\r' && (pos_ >= t_.size() || t_[pos_] != '\n'))) {
                    ++line_;
                }
                take(c);
            }
        }
        while (pos_ < t_.size() && t_[pos_] != sep_ && t_[pos_] != '\n' && t_[pos_] != '\r') take(t_[pos_++]);
        return blank;
    }

    // A space, a tab, or a byte of the no-break space a spreadsheet may put in (C2 A0 in UTF-8,
    // A0 in Windows-1251). Leading ones are not kept; the cell is trimmed again as a whole.
    bool IsBlankByte(char c) const
    {
        if (c == ' ' || c == '\t') return true;
        if (c == '\xA0') return !utf8_ || (pos_ >= 2 && t_[pos_ - 2] == '\xC2');
        return utf8_ && c == '\xC2' && pos_ < t_.size() && t_[pos_] == '\xA0';
    }

    std::string_view t_;
    char sep_;
    bool utf8_;
    size_t pos_ = 0;
    int line_ = 0;
};

// From the first two rows that hold anything (a caption row may be a lone "№").
char DetectSeparator(std::string_view text)
{
    bool quoted = false;
    bool semicolon = false, comma = false, tab = false, content = false;
    int rows = 0;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') {
            if (content && ++rows == 2) break;
            content = false;
            continue;
        }
        content = content || (c != ' ' && c != '\t');
        tab = tab || c == '\t';
        semicolon = semicolon || c == ';';
        comma = comma || c == ',';
    }
    if (tab) return '\t';
    return semicolon || !comma ? ';' : ',';
}

// Blanks around a cell: spaces, tabs and the no-break space a spreadsheet may put in.
std::string_view Trim(std::string_view s)
{
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    while (true) {
        if (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        else if (s.starts_with(kNoBreakSpace)) s.remove_prefix(kNoBreakSpace.size());
        else break;
    }
    while (true) {
        if (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        else if (s.ends_with(kNoBreakSpace)) s.remove_suffix(kNoBreakSpace.size());
        else break;
    }
    return s;
}

std::optional<int> CellChoice(std::string_view cell, std::string_view oneText, std::string_view zeroText)
{
    if (cell == oneText || cell == "1") return 1;
    if (cell == zeroText || cell == "0") return 0;
    return std::nullopt;
}

// The message for a cell that does not pass the input dialog's check of its field, or empty when
// it was stored. A number is read by the dialog's rules, but only as a whole cell: "12abc" or "=A1"
// is refused, not read as far as it goes.
std::string ReadCell(const Field& f, const sectionfields::DialogRule& rule, std::string_view cell, Section& s)
{
    switch (f.kind) {
    case Kind::Int: {
        const fields::Checked<int> v = fields::CheckInt(cell, rule.intRange, fields::Extent::Whole);
        if (v.value) s.*f.intMember = *v.value;
        return v.message;
    }
    case Kind::Real: {
        const fields::Checked<double> v = fields::CheckReal(cell, rule.realRange, fields::Extent::Whole);
        if (v.value) s.*f.realMember = *v.value;
        return v.message;
    }
    case Kind::SpanScheme: {
        const auto v = CellChoice(cell, sectionfields::kSingleSpanText, sectionfields::kMultiSpanText);
        if (!v) return "Введите «однопрол.» или «многопрол.» (1 или 0)";
        s.singleSpan = *v;
        return {};
    }
    case Kind::PileLayout: {
        const auto v = CellChoice(cell, sectionfields::kStaggeredText, sectionfields::kRectangularText);
        if (!v) return "Введите «прямоуг.» или «шахматн.» (0 или 1)";
        s.staggeredPiles = *v;
        return {};
    }
    }
    return {};
}

std::string Count(size_t n) { return numberformat::Int(static_cast<int>(n)); }

// The cells a row must have, from the caption row when it names every input column, else from
// the first row, which holds the inputs alone or the whole table as Format writes it. A row that
// differs is shifted (an unquoted decimal comma in a comma-separated file, a cell left out) and
// would put its values under the wrong columns.
class CellCountRule {
public:
    void Caption(const TextRow& row)
    {
        if (row.cellCount < sectionfields::kInputCount) return;
        expected_ = row.cellCount;
        fromCaption_ = true;
    }
    // The message for a row that does not fit, or empty.
    std::string Check(const TextRow& row)
    {
        if (!expected_) {
            if (row.cellCount != sectionfields::kInputCount && row.cellCount != kTableColumns)
                return numberformat::Substitute("Строка %1: число ячеек %2, а нужно %3 или %4",
                                                {numberformat::Int(row.number), Count(row.cellCount),
                                                 Count(sectionfields::kInputCount), Count(kTableColumns)});
            expected_ = row.cellCount;
            firstRow_ = row.number;
            return {};
        }
        if (row.cellCount == *expected_) return {};
        if (fromCaption_)
            return numberformat::Substitute("Строка %1: число ячеек %2, а в строке заголовка %3",
                                            {numberformat::Int(row.number), Count(row.cellCount), Count(*expected_)});
        return numberformat::Substitute("Строка %1: число ячеек %2, а в строке %3 — %4",
                                        {numberformat::Int(row.number), Count(row.cellCount),
                                         numberformat::Int(firstRow_), Count(*expected_)});
    }

private:
    std::optional<size_t> expected_;
    bool fromCaption_ = false;
    int firstRow_ = 0;
};

}  // namespace

Parsed Parse(std::string_view text, const ProjectSettings& settings)
{
    Parsed result;
    auto refuse = [&](std::string message) {
        result.sections.clear();
        result.error = std::move(message);
        return result;
    };
    if (text.size() > kMaxTextBytes)
        return refuse(numberformat::Substitute("Таблица больше %1 МБ", {Count(kMaxTextBytes >> 20)}));
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    const bool utf8 = ValidUtf8(text);

    CellReader reader(text, DetectSeparator(text), utf8);
    const auto& fields = sectionfields::InputFields();
    const sectionfields::DialogRules rules = sectionfields::InputDialogRules(settings);
    CellCountRule counts;
    TextRow row;
    bool firstRow = true;
    for (CellReader::Next next; (next = reader.NextRow(row)) != CellReader::Next::End;) {
        if (next == CellReader::Next::TooManyCells)
            return refuse(numberformat::Substitute("Строка %1: больше %2 ячеек",
                                                   {numberformat::Int(row.number), Count(kMaxRowCells)}));
        if (row.blank) continue;
        // A text in Windows-1251 (a spreadsheet's plain CSV) is read as such, a cell at a time.
        if (!utf8)
            for (std::string& cell : row.cells) cell = cp1251::ToUtf8(cell);
        if (firstRow && Trim(row.cells[0]) == "№") {
            firstRow = false;
            counts.Caption(row);
            continue;
        }
        firstRow = false;
        if (std::string message = counts.Check(row); !message.empty()) return refuse(std::move(message));
        Section& s = result.sections.emplace_back();
        for (size_t i = 0; i < fields.size(); ++i) {
            std::string message = ReadCell(fields[i], rules.fields[i], Trim(row.cells[i]), s);
            if (message.empty()) message = rules.LayoutRefusal(i, s);
            if (!message.empty())
                return refuse(numberformat::Substitute("Строка %1, столбец «%2»: %3",
                                                       {numberformat::Int(row.number), fields[i].name, message}));
        }
    }
    if (result.sections.empty()) result.error = "Нет исходных данных";
    return result;
}

void AppendCalculated(Project& project, const std::vector<Section>& sections)
{
    project.AppendSections(CalculatedAside(project, sections));
}

}  // namespace tabletext

}  // namespace dunmalet
