#include "calc/ReinforcementCheckReport.h"

#include <cmath>

#include "calc/ReinforcementCheck.h"
#include "model/NumberFormat.h"
#include "model/Project.h"

namespace dunmalet {

namespace {

// A finding is a shortfall, so its ratio must not read as the limit itself: 0.0957 % is written
// "0.095", not "0.10".
std::string ShortRatio(double ratio)
{
    std::string text = numberformat::Fixed(ratio, 2);
    if (ratio < 0.1 && text == "0.10") text = numberformat::Fixed(std::floor(ratio * 1000) / 1000, 3);
    return text;
}

std::string Finding(const char* face, const BarRatio& r)
{
    return std::string(face) + " арматура " + numberformat::Int(r.count) + "Ø" + numberformat::Int(r.diameter) + " A-III, " +
           numberformat::Fixed(r.provided, 2) + " см² (" + ShortRatio(r.ratio) + " %) < " + numberformat::Fixed(r.required, 2) +
           " см² (0.1 % b·h0)";
}

}  // namespace

std::string ReinforcementCheckEntry::Line() const
{
    std::string line = section + ": ";
    for (size_t i = 0; i < findings.size(); ++i) line += (i ? "; " : "") + findings[i];
    return line;
}

std::string ReinforcementCheckReport::Body() const
{
    std::string b;
    for (const std::string& line : norm) b += line + "\n";
    b += "\n";
    for (const ReinforcementCheckEntry& e : entries) b += e.Line() + "\n";
    if (!conclusion.empty()) b += (entries.empty() ? "" : "\n") + conclusion + "\n";
    return b;
}

ReinforcementCheckReport BuildReinforcementCheckReport(const Project& project)
{
    ReinforcementCheckReport r;
    r.heading = "Проверка армирования";
    r.norm = {"Минимальный процент продольной арматуры изгибаемых элементов 0.1 % b·h0",
              "(СП 52-101-2003 п. 8.3.4, СП 63.13330.2018 п. 10.3.6)"};
    int row = 0;
    for (const auto& section : project.Sections()) {
        ++row;
        const ReinforcementCheck c = CheckReinforcement(project, *section);
        if (c.Ok()) continue;
        ReinforcementCheckEntry e;
        e.row = row;
        e.section = "Сечение " + numberformat::Unsigned(section->number);
        if (!c.calculated) {
            e.findings.push_back("не рассчитано");
        } else {
            if (!c.bottom.ok) e.findings.push_back(Finding("нижняя", c.bottom));
            if (c.top && !c.top->ok) e.findings.push_back(Finding("верхняя", *c.top));
        }
        r.entries.push_back(std::move(e));
    }
    const size_t sections = project.Sections().size();
    if (sections > 0 && r.entries.empty()) r.conclusion = "Все сечения удовлетворяют требованию";
    else if (r.entries.size() < sections) r.conclusion = "Остальные сечения удовлетворяют требованию";
    return r;
}

}  // namespace dunmalet
