#include "io/SectionTableText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/SectionCalculator.h"
#include "model/Cp1251.h"
#include "model/InputMessages.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/SectionFields.h"

namespace dunmalet {

namespace tabletext {
namespace {

using sectionfields::Field;
using sectionfields::Kind;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// No number needs more; a longer cell is refused without being read.
constexpr size_t kMaxNumberChars = 63;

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

// Splits a table text into rows of cells; quoted cells may hold separators, quotes ("") and line
// breaks. Each row remembers the text row it starts on.
class CellReader {
public:
    CellReader(std::string_view text, char separator) : t_(text), sep_(separator) {}

    // False at the end of the text.
    bool NextRow(std::vector<std::string>& cells, int& rowNumber)
    {
        cells.clear();
        if (pos_ >= t_.size()) return false;
        rowNumber = ++row_;
        while (true) {
            std::string& cell = cells.emplace_back();
            const bool quoted = pos_ < t_.size() && t_[pos_] == '"';
            if (quoted) {
                ++pos_;
                while (pos_ < t_.size()) {
                    const char c = t_[pos_++];
                    if (c == '"') {
                        if (pos_ >= t_.size() || t_[pos_] != '"') break;
                        ++pos_;
                    } else if (c == '\n') {
                        ++row_;
                    }
                    cell += c;
                }
            }
            while (pos_ < t_.size() && t_[pos_] != sep_ && t_[pos_] != '\n' && t_[pos_] != '\r')
                cell += t_[pos_++];
            if (pos_ >= t_.size()) return true;
            const char end = t_[pos_++];
            if (end == sep_) continue;
            if (end == '\r' && pos_ < t_.size() && t_[pos_] == '\n') ++pos_;
            return true;
        }
    }

private:
    std::string_view t_;
    char sep_;
    size_t pos_ = 0;
    int row_ = 0;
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

// A cell is a number only as a whole: "12abc" or "=A1" is refused, not read as far as it goes.
std::optional<std::int64_t> CellInt(std::string_view cell)
{
    if (cell.empty() || cell.size() > kMaxNumberChars) return std::nullopt;
    if (cell[0] == '+') cell.remove_prefix(1);
    std::int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    if (ec != std::errc{} || ptr != cell.data() + cell.size() || cell.empty()) return std::nullopt;
    return v;
}

std::optional<double> CellReal(std::string_view cell)
{
    if (cell.empty() || cell.size() > kMaxNumberChars) return std::nullopt;
    std::string t(cell);
    if (t[0] == '+') t.erase(0, 1);
    // Only digits, one sign, one decimal mark and an exponent: from_chars also reads "inf" and "nan".
    for (char& c : t) {
        if (c == ',') c = '.';
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    double v = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> CellChoice(std::string_view cell, std::string_view oneText, std::string_view zeroText)
{
    if (cell == oneText || cell == "1") return 1;
    if (cell == zeroText || cell == "0") return 0;
    return std::nullopt;
}

// The message for a cell that does not fit its field, or empty when it was stored.
std::string ReadCell(const Field& f, std::string_view cell, Section& s)
{
    switch (f.kind) {
    case Kind::Int: {
        const auto v = CellInt(cell);
        const bool inInt = v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max();
        if (!v || (!inInt && !f.intRange)) return std::string(inputmsg::kEnterInt);
        if (!inInt || (f.intRange && !inputranges::In(static_cast<int>(*v), *f.intRange)))
            return inputmsg::IntOutside(*f.intRange);
        s.*f.intMember = static_cast<int>(*v);
        return {};
    }
    case Kind::Real: {
        const auto v = CellReal(cell);
        if (!v) return std::string(inputmsg::kEnterReal);
        if (!inputranges::In(*v, f.realRange)) return inputmsg::RealOutside(f.realRange);
        s.*f.realMember = *v;
        return {};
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

bool AllBlank(const std::vector<std::string>& cells)
{
    for (const std::string& c : cells)
        if (!Trim(c).empty()) return false;
    return true;
}

}  // namespace

Parsed Parse(std::string_view text)
{
    Parsed result;
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    std::string converted;
    if (!ValidUtf8(text)) {
        converted = cp1251::ToUtf8(text);
        text = converted;
    }

    CellReader reader(text, DetectSeparator(text));
    std::vector<std::string> cells;
    int row = 0;
    bool firstRow = true;
    const auto& fields = sectionfields::InputFields();
    while (reader.NextRow(cells, row)) {
        if (AllBlank(cells)) continue;
        if (firstRow && Trim(cells[0]) == "№") {
            firstRow = false;
            continue;
        }
        firstRow = false;
        Section s;
        for (size_t i = 0; i < fields.size(); ++i) {
            const std::string_view cell = i < cells.size() ? Trim(cells[i]) : std::string_view{};
            std::string message = ReadCell(fields[i], cell, s);
            if (!message.empty()) {
                result.sections.clear();
                result.error = numberformat::Substitute("Строка %1, столбец «%2»: %3",
                                               {numberformat::Int(row), fields[i].name, message});
                return result;
            }
        }
        result.sections.push_back(std::move(s));
    }
    if (result.sections.empty()) result.error = "Нет исходных данных";
    return result;
}

void AppendCalculated(Project& project, const std::vector<Section>& sections)
{
    for (const Section& in : sections) {
        Section& s = project.AppendSection();
        s.CopyInputsFrom(in);
        SectionCalculator::Calculate(project, s);
    }
    project.Recount();
}

}  // namespace tabletext

}  // namespace dunmalet
