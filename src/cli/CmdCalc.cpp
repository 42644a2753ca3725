/*
 * Implements the calc command: it loads a project, which also calculates its sections, and prints
 * the result to standard output as JSON or as a text table. RunCalc checks the arguments, loads,
 * and hands the project to one of the two printers, which read it without changing it. Failed
 * sections do not fail the command; they are shown through their status, flags and messages. The
 * field list in sectionfields drives the input part of both forms.
 */
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/StandardOutput.h"
#include "cli/TerminalProgress.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/SectionFields.h"

using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::SchemeValues;
using dunmalet::Section;
namespace numberformat = dunmalet::numberformat;
namespace sectionfields = dunmalet::sectionfields;

namespace {

void WriteSettings(JsonWriter& j, const ProjectSettings& s)
{
    // The names passed here are the keys readers of the JSON look up, so renaming a member need
    // not and should not change them.
    j.BeginObject("settings");
    j.String("orderNumber", s.orderNumber);
    j.Int("concreteClass", s.concreteClass);
    j.Real("gammaB", s.gammaB);
    j.Real("pileSide", s.pileSide);
    j.Real("bottomAxisDistance", s.bottomAxisDistance);
    j.Real("topAxisDistance", s.topAxisDistance);
    j.Real("beddingOverhang", s.beddingOverhang);
    j.Real("beddingThickness", s.beddingThickness);
    j.Real("bottomTransverseMinSpacing", s.bottomTransverseMinSpacing);
    j.Real("bottomTransverseMaxSpacing", s.bottomTransverseMaxSpacing);
    j.Real("topTransverseSpacing", s.topTransverseSpacing);
    j.Int("minBarIndex", s.minBarIndex);
    j.Real("verticalMinSpacing", s.verticalMinSpacing);
    j.Real("verticalMaxSpacing", s.verticalMaxSpacing);
    j.Int("beddingMaterial", s.beddingMaterial);
    j.Int("drawingScale", s.drawingScale);
    j.EndObject();
}

void WriteSection(JsonWriter& j, const Section& s, const SchemeValues& v)
{
    // Opened without a name, being an element of the "sections" array.
    j.BeginObject();
    // The input fields come from the shared table under its own keys. Kind decides which getter
    // fits the field, so a new kind would need a branch here.
    for (const sectionfields::Field* f : sectionfields::InputFieldsInRecordOrder()) {
        if (f->kind == sectionfields::Kind::Real)
            j.Real(f->key, sectionfields::RealValue(*f, s));
        else
            j.Int(f->key, sectionfields::IntValue(*f, s));
    }
    // From here on come the results. They are written for failed sections as well, so a reader has
    // to look at longitudinalOk and transverseOk before using them.
    j.Real("cageWeight", s.cageWeight);
    j.Int("crossSectionNo", s.crossSectionNo);
    j.Int("bottomBarDiameter", s.bottomBarDiameter);
    j.Int("bottomBarIndex", s.bottomBarIndex);
    j.Int("topBarDiameter", s.topBarDiameter);
    j.Int("topBarIndex", s.topBarIndex);
    j.Int("verticalBarDiameter", s.verticalBarDiameter);
    j.Int("verticalBarIndex", s.verticalBarIndex);
    j.Int("bottomTransverseDiameter", s.bottomTransverseDiameter);
    j.Int("bottomTransverseIndex", s.bottomTransverseIndex);
    j.Int("bottomTransverseCalculated", s.bottomTransverseCalculated);
    j.Int("topTransverseDiameter", s.topTransverseDiameter);
    j.Int("topTransverseIndex", s.topTransverseIndex);
    j.Real("verticalBarSpacing", s.verticalBarSpacing);
    j.Real("bottomTransverseSpacing", s.bottomTransverseSpacing);
    j.Real("topTransverseSpacing", s.topTransverseSpacing);
    j.Real("verticalBarLength", s.verticalBarLength);
    j.Real("bottomTransverseLength", s.bottomTransverseLength);
    j.Real("topTransverseLength", s.topTransverseLength);
    j.Int("verticalBarCount", s.verticalBarCount);
    j.Int("bottomTransverseCount", s.bottomTransverseCount);
    j.Int("topTransverseCount", s.topTransverseCount);
    j.String("longitudinalMessage", s.longitudinalMessage);
    j.String("transverseMessage", s.transverseMessage);
    j.Int("longitudinalOk", s.longitudinalOk);
    j.Int("transverseOk", s.transverseOk);
    // Nested under its own key, which keeps these values apart from the section's fields; the last
    // two EndObject calls close the scheme and then the section.
    j.BeginObject("scheme");
    j.Int("loadCase", v.loadCase);
    j.Real("a", v.a);
    j.Real("inertia", v.inertia);
    j.Real("clearSpan", v.clearSpan);
    j.Real("designSpan", v.designSpan);
    j.Real("supportMoment", v.supportMoment);
    j.Real("spanMoment", v.spanMoment);
    j.Real("shear", v.shear);
    j.EndObject();
    j.EndObject();
}

int PrintJson(const Project& p)
{
    // The writer sends its output to stdout, so nothing else may be printed there until Finish, or
    // the JSON would be broken.
    JsonWriter j(stdout);
    j.BeginObject();
    WriteSettings(j, p.settings);
    j.BeginObject("materials");
    j.Real("eb", p.tables.eb);
    j.Real("rb", p.tables.rb);
    j.Real("rbSer", p.tables.rbSer);
    j.Real("rbt", p.tables.rbt);
    j.Real("rbtSer", p.tables.rbtSer);
    j.EndObject();
    j.BeginArray("sections");
    // Each section keeps the scheme values its own calculation left when the file was read.
    for (const auto& s : p.Sections()) WriteSection(j, *s, s->scheme);
    j.EndArray();
    j.EndObject();
    j.Newline();
    // A failed write turns into an exit code here; errno is read at once, before another call can
    // overwrite it.
    if (!j.Finish()) {
        PrintStandardOutputError(errno);
        return kExitFailure;
    }
    return kExitOk;
}

// Display width of a UTF-8 text: one column per code point.
size_t Columns(const std::string& s)
{
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "№" takes three bytes but
    // counts as one column.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

int PrintTable(const Project& p)
{
    // The 19 headings must match the cells of a row: 18 input fields in the order of InputFields,
    // then the status. A new field needs a heading here, or the columns shift and the indexing by
    // column no longer fits.
    const std::vector<std::string> head{"№", "Схема", "Шир.", "Выс.", "Кладка", "L0, см", "Сваи", "Ряды",
                                        "Карк.", "Длина", "X", "Y", "Марка", "Кол.", "N, кН",
                                        "q, кН/м", "Проем", "E, МПа", "Статус"};
    std::vector<std::vector<std::string>> rows;
    for (const auto& sp : p.Sections()) {
        const Section& s = *sp;
        std::vector<std::string> cells;
        for (const sectionfields::Field& f : sectionfields::InputFields())
            cells.push_back(sectionfields::TableText(f, s));
        cells.push_back(s.IsDone() ? "Выполнен" : "Ошибка");
        rows.push_back(std::move(cells));
    }
    // Each column is as wide as its widest cell, heading included, measured in columns and not
    // bytes, since the Cyrillic texts take two bytes a letter.
    std::vector<size_t> width(head.size());
    for (size_t c = 0; c < head.size(); ++c) {
        width[c] = Columns(head[c]);
        for (const auto& r : rows) width[c] = std::max(width[c], Columns(r[c]));
    }
    auto line = [&](const std::vector<std::string>& cells) {
        std::string out;
        for (size_t c = 0; c < cells.size(); ++c) {
            // The subtraction is unsigned and cannot wrap, because width[c] is the maximum over
            // the heading and all rows printed through this lambda.
            const std::string pad(width[c] - Columns(cells[c]), ' ');
            // Numbers right-aligned as in the window's table, the first and the text columns left.
            const bool left = c == 0 || c == 1 || c == 6 || c == 18;
            out += left ? cells[c] + pad : pad + cells[c];
            // Two blanks separate the columns. The last one is left-aligned, so its padding would
            // trail at the end of the line and is cut off below.
            out += c + 1 < cells.size() ? "  " : "";
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        std::puts(out.c_str());
    };
    // The order number is free text from the project file, so it passes through Printable before
    // it reaches the terminal.
    std::printf("Заказ %s, бетон %s, сторона сваи %s см\n", Printable(p.settings.orderNumber).c_str(),
                p.tables.classNames[static_cast<size_t>(p.settings.concreteClass)],
                numberformat::General(p.settings.pileSide, 15).c_str());
    line(head);
    for (const auto& r : rows) line(r);
    std::printf("Количество сечений %d   Ошибок %d\n", static_cast<int>(p.Sections().size()), p.ErrorCount());
    int row = 0;
    for (const auto& sp : p.Sections()) {
        // Counted for done sections too, so the number agrees with the table row; the section's
        // own number is printed beside it and may differ.
        ++row;
        if (sp->IsDone()) continue;
        std::printf("\nСтрока %d, сечение %s:\n", row, numberformat::Unsigned(sp->number).c_str());
        // The two directions keep separate messages, so a failed section can print one or both.
        if (!sp->longitudinalMessage.empty()) std::printf("%s\n", sp->longitudinalMessage.c_str());
        if (!sp->transverseMessage.empty()) std::printf("%s\n", sp->transverseMessage.c_str());
    }
    return kExitOk;
}

}  // namespace

int RunCalc(int argc, char** argv, int first)
{
    // No option of this command takes a value, so ParseArgs itself refuses "--json=1". Its message
    // is then followed by the usage line.
    auto args = ParseArgs(argc, argv, first, {});
    if (!args || args->positional.size() != 1) {
        PrintError("Использование: dunmalet-cli calc FILE.dml [--json] [--progress]");
        return kExitUsage;
    }
    // ParseArgs stores unknown options as flags, so a misspelt one has to be caught here, before
    // the file is opened.
    for (const auto& f : args->flags) {
        if (f != "--json" && f != "--progress") {
            PrintError("Неизвестный параметр: " + f);
            return kExitUsage;
        }
    }
    Project project;
    {
        // The progress line ends before the table or the JSON starts, which may share its terminal.
        const auto progress = TerminalProgress::IfWanted(args->Flag("--progress"), "Расчет");
        // Loading has already calculated the sections and printed the reason on failure, so
        // nothing more is needed than the exit code.
        if (!LoadProject(project, args->positional[0], progress.get())) return kExitFailure;
    }
    return args->Flag("--json") ? PrintJson(project) : PrintTable(project);
}
