/*
 * Turns the outcome of CheckReinforcement into text. The builder walks the sections in table
 * order, makes an entry for those not calculated or with unmet rules, and adds a closing sentence
 * on the rest. Entries and report hold finished strings, which Line, Block and Body merely join.
 */
#include "calc/ReinforcementCheckReport.h"

#include "calc/ReinforcementCheck.h"
#include "model/NumberFormat.h"
#include "model/Project.h"

namespace dunmalet {

std::vector<std::string> RemarkTexts(const ReinforcementCheck& check)
{
    std::vector<std::string> texts;
    for (const RuleFinding& f : check.findings)
        if (!f.ok) texts.push_back(f.text);
    return texts;
}

std::string ReinforcementCheckEntry::Line() const
{
    std::string line = section + ": ";
    for (size_t i = 0; i < findings.size(); ++i) line += (i ? "; " : "") + findings[i];
    return line;
}

std::string ReinforcementCheckEntry::Block() const
{
    // The marker is compared by content and stays on the section's own line; real findings go
    // below it, indented.
    if (findings.size() == 1 && findings.front() == kNotCalculated) return Line() + "\n";
    std::string block = section + ":\n";
    for (const std::string& f : findings) block += kFindingIndent + f + "\n";
    return block;
}

std::string ReinforcementCheckReport::Body() const
{
    std::string b;
    for (const std::string& line : norm) b += line + "\n";
    b += "\n";
    for (const ReinforcementCheckEntry& e : entries) b += e.Block();
    // The norms already end with an empty line, so another is needed only after entries.
    if (!conclusion.empty()) b += (entries.empty() ? "" : "\n") + conclusion + "\n";
    return b;
}

ReinforcementCheckReport BuildReinforcementCheckReport(const Project& project)
{
    ReinforcementCheckReport r;
    r.heading = "Проверка армирования";
    for (int n = 0; n < kNormCount; ++n) {
        const NormText& t = TextOf(static_cast<Norm>(n));
        r.norm.push_back(std::string(t.name) + ": " + t.clauses);
    }
    int row = 0;
    for (const auto& section : project.Sections()) {
        // Counted before the skip below, so an entry keeps its position in the full table.
        ++row;
        const ReinforcementCheck c = CheckReinforcement(project, *section);
        // Ok is also false for a section without a calculation, which therefore gets an entry too.
        if (c.Ok()) continue;
        ReinforcementCheckEntry e;
        e.row = row;
        e.section = "Сечение " + numberformat::Unsigned(section->number);
        if (!c.calculated) e.findings.emplace_back(kNotCalculated);
        else e.findings = RemarkTexts(c);
        r.entries.push_back(std::move(e));
    }
    const size_t sections = project.Sections().size();
    // With five sections, no entries gives the first sentence, two entries the second, five
    // entries none.
    if (sections > 0 && r.entries.empty()) r.conclusion = "Все сечения удовлетворяют требованиям";
    else if (r.entries.size() < sections) r.conclusion = "Остальные сечения удовлетворяют требованиям";
    return r;
}

}  // namespace dunmalet
