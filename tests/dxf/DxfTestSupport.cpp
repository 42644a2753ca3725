/*
 * Reads drawing text back into records that tests can query, and makes sections with finished
 * results for them to draw. The text is taken as pairs of lines, a group code and its value; code
 * 0 opens a record and the other groups join the latest one. Queries return values as written, and
 * conversion to numbers or UTF-8 happens on request.
 */
#include "dxf/DxfTestSupport.h"

#include <cstdlib>

#include "model/Cp1251.h"

using dunmalet::Project;
using dunmalet::Section;
namespace cp1251 = dunmalet::cp1251;

namespace dxftest {

std::string Entity::Get(std::string_view code) const
{
    // The value keeps its padding, so a height of 3 comes back as " 3.00" and must be compared in
    // that form.
    for (const auto& [c, v] : groups)
        if (c == code) return v;
    return {};
}

bool Entity::Has(std::string_view code) const
{
    for (const auto& g : groups)
        if (g.first == code) return true;
    return false;
}

// Stops at the decimal point, so "12.50" gives 12. An absent group gives 0 as well; Has tells the
// two apart.
int Entity::Int(std::string_view code) const { return std::atoi(Get(code).c_str()); }
double Entity::Real(std::string_view code) const { return std::atof(Get(code).c_str()); }
std::string Entity::String() const { return cp1251::ToUtf8(Get("1")); }

std::vector<Entity> ParseEntities(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        // A last line without CR LF is still taken, after which pos lies past the end and the loop
        // stops.
        size_t end = text.find("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    std::vector<Entity> out;
    // Stepping by two keeps codes and values apart, so a value of "0", such as that of group 8,
    // does not open a record. An odd line at the end is dropped.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "0") {
            out.push_back({std::string(lines[i + 1]), {}});
        } else if (!out.empty()) {
            out.back().groups.emplace_back(lines[i], lines[i + 1]);
        }
    }
    return out;
}

std::vector<Entity> EntitiesOfFile(std::string_view file)
{
    const std::string_view open = "ENTITIES\r\n";
    const size_t start = file.find(open);
    // Searched from the back because the header's own sections end with ENDSEC too.
    const size_t end = file.rfind("0\r\nENDSEC\r\n");
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) return {};
    return ParseEntities(file.substr(start + open.size(), end - start - open.size()));
}

std::vector<const Entity*> TextsNamed(const std::vector<Entity>& all, std::string_view utf8)
{
    // The pointers lead into the caller's vector, which must outlive them and not be changed
    // meanwhile.
    std::vector<const Entity*> out;
    for (const auto& e : all)
        if (e.type == "TEXT" && e.String() == utf8) out.push_back(&e);
    return out;
}

int Count(const std::vector<Entity>& all, std::string_view type)
{
    int n = 0;
    for (const auto& e : all) n += e.type == type;
    return n;
}

bool HasLine(const std::vector<Entity>& all, int x1, int y1, int x2, int y2)
{
    for (const auto& e : all)
        if (e.type == "LINE" && e.Int("10") == x1 && e.Int("20") == y1 && e.Int("11") == x2 && e.Int("21") == y2)
            return true;
    return false;
}

std::string Crlf(std::string_view lf)
{
    std::string out;
    for (char c : lf) {
        // The input must have bare line feeds; an existing CR LF would become CR CR LF.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

Section& AddDoneSection(Project& project, int number, int flatCages)
{
    Section& s = project.AppendSection();
    s.number = number;
    s.singleSpan = 0;
    s.width = 60;
    s.height = 50;
    s.masonryThickness = 51;
    s.pileSpacing = 150;
    s.flatCageCount = flatCages;
    s.cageLength = 4450;
    s.freeEndX = 25;
    s.freeEndY = 25;
    s.spatialCageMark = number;
    s.spatialCageCount = 1;
    s.pileRows = 1;
    // Index and diameter are set separately and have to agree: here 3 goes with 12 mm, 1 with 8 mm
    // and 0 with 6 mm.
    s.bottomBarIndex = s.topBarIndex = 3;
    s.bottomBarDiameter = s.topBarDiameter = 12;
    s.verticalBarIndex = s.bottomTransverseIndex = 1;
    s.verticalBarDiameter = s.bottomTransverseDiameter = 8;
    s.topTransverseIndex = 0;
    s.topTransverseDiameter = 6;
    s.verticalBarSpacing = 300;
    s.bottomTransverseSpacing = 350;
    s.topTransverseSpacing = 350;
    s.verticalBarLength = 410;
    s.bottomTransverseLength = s.topTransverseLength = 560;
    s.verticalBarCount = 16;
    s.bottomTransverseCount = s.topTransverseCount = 14;
    s.cageWeight = 40.5;
    s.longitudinalOk = s.transverseOk = 1;
    // Comes after the fields are set, so that it works on the filled section and not on the newly
    // appended one.
    project.Recount();
    return s;
}

}  // namespace dxftest
