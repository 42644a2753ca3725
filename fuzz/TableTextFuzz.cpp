// libFuzzer target: any text given to the section table reader (a paste or a CSV import) must be
// refused or read without reading outside the text, overflowing or looping without end. What it
// says must hold: a refusal names a line of the text, every accepted section passes the input
// dialog's checks, and the accepted sections written as CSV (either decimal mark) and as clipboard
// text read back to the same inputs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "io/SectionTableText.h"
#include "model/InputRanges.h"
#include "model/ProjectSettings.h"
#include "model/SectionFields.h"

using dunmalet::ProjectSettings;
using dunmalet::Section;
namespace inputranges = dunmalet::inputranges;
namespace sectionfields = dunmalet::sectionfields;
namespace tabletext = dunmalet::tabletext;

namespace {

void Check(bool holds)
{
    if (!holds) std::abort();
}

// The lines of a text as the reader counts them: CR LF, LF and CR alone each end one.
size_t LineCount(std::string_view t)
{
    size_t lines = 1;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n' || (t[i] == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n'))) ++lines;
    }
    return lines;
}

// The line a refusal names ("Строка R: …", "Строка R, столбец …"), or 0 when it names none.
size_t NamedLine(const std::string& message)
{
    constexpr std::string_view kLine = "Строка ";
    if (message.rfind(kLine, 0) != 0) return 0;
    size_t line = 0;
    for (size_t i = kLine.size(); i < message.size() && message[i] >= '0' && message[i] <= '9'; ++i) {
        line = line * 10 + static_cast<size_t>(message[i] - '0');
        Check(line < (size_t{1} << 40));
    }
    Check(line > 0);
    return line;
}

bool PassesTheDialog(const Section& s, const sectionfields::DialogRules& rules)
{
    for (size_t i = 0; i < sectionfields::kInputCount; ++i) {
        const sectionfields::Field& f = sectionfields::InputFields()[i];
        const sectionfields::DialogRule& rule = rules.fields[i];
        switch (f.kind) {
        case sectionfields::Kind::Int:
            if (rule.intRange && !inputranges::In(s.*f.intMember, *rule.intRange)) return false;
            break;
        case sectionfields::Kind::Real:
            if (!inputranges::In(s.*f.realMember, rule.realRange)) return false;
            break;
        case sectionfields::Kind::SpanScheme:
        case sectionfields::Kind::PileLayout:
            if (s.*f.intMember != 0 && s.*f.intMember != 1) return false;
            break;
        }
        if (!rules.LayoutRefusal(i, s).empty()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // The first byte picks the pile side of the settings, which the pile distance's range follows.
    ProjectSettings settings;
    if (size > 0) {
        settings.pileSide = inputranges::kPileSide.lo + data[0] % 51;
        ++data;
        --size;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tabletext::Parsed parsed = tabletext::Parse(text, settings);
    if (!parsed.error.empty()) {
        Check(parsed.sections.empty());
        Check(NamedLine(parsed.error) <= LineCount(text));
        return 0;
    }
    Check(!parsed.sections.empty());
    const sectionfields::DialogRules rules = sectionfields::InputDialogRules(settings);
    std::vector<const Section*> rows;
    for (const Section& s : parsed.sections) {
        Check(PassesTheDialog(s, rules));
        rows.push_back(&s);
    }
    for (const tabletext::Style style : {tabletext::kCsv, tabletext::kCsvDecimalPoint, tabletext::kClipboard}) {
        const tabletext::Parsed back = tabletext::Parse(tabletext::Format(rows, style), settings);
        Check(back.error.empty());
        Check(back.sections.size() == parsed.sections.size());
        for (size_t i = 0; i < back.sections.size(); ++i) Check(back.sections[i].SameInputs(parsed.sections[i]));
    }
    return 0;
}
