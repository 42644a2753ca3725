/*
 * Checks the IFC export from the bar geometry up to the written file. Projects come from the
 * example file or from Kinds, which builds one section of each sort; Model writes them to a string
 * with a fixed name and time, and the tests count entities or read quantities in that text. The
 * expected numbers come from the same functions that serve the specification and the steel
 * schedule, so the model must agree with the drawings. The last test goes through ExportIfc and
 * the file system, checking that an export that does not succeed leaves the old file alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "calc/SectionCalculator.h"
#include "dxf/ExportDrawing.h"
#include "dxf/Materials.h"
#include "dxf/SteelSchedule.h"
#include "ifc/CageBars.h"
#include "ifc/ExportIfc.h"
#include "ifc/StepWriter.h"
#include "io/ProjectFile.h"
#include "io/StringOutput.h"
#include "model/Progress.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using namespace dunmalet;
namespace fs = std::filesystem;

namespace {

std::unique_ptr<Project> Example()
{
    auto p = std::make_unique<Project>();
    EXPECT_EQ(OpenProjectFromPath(*p, DUNMALET_SOURCE_DIR "/examples/example.dml"), OpenOutcome::Read);
    return p;
}

// Sections of every kind the model distinguishes, calculated.
std::unique_ptr<Project> Kinds(const std::string& orderNumber)
{
    auto project = std::make_unique<Project>();
    Project& p = *project;
    p.settings.orderNumber = orderNumber;
    const InputRow rows[] = {
        {1, 60, 50, 51, 400, 3, 90, 200, 2500, 0, 0, 1},     // single span on one row
        kTypical,                                             // multi-span, two rows
        {0, 200, 80, 38, 150, 9, 250, 400, 2500, 0, 1, 4},    // bottom transverse bars designed
    };
    int number = 1;
    for (const InputRow& in : rows) {
        Section& s = p.AppendSection();
        s = MakeSection(in, number++);
        // number was already raised by the line above, so sections 1, 2 and 3 get 2, 3 and 4
        // cages, nine in all. Different counts let a total show which section went wrong.
        s.spatialCageCount = number;  // 2, 3 and 4 cages
        SectionCalculator::Calculate(p, s);
        EXPECT_TRUE(s.IsDone()) << s.longitudinalMessage << s.transverseMessage;
    }
    p.Recount();
    return project;
}

std::string Model(const Project& p)
{
    StringOutput out;
    // The name and the time 0 go into the file header. The last test compares an exported file
    // with this text, so it must use the same two values.
    EXPECT_TRUE(WriteIfc(p, {"model.ifc", 0}, out));
    return out.text;
}

// Callers include the "=" and the "(" in the pattern to count definitions of an entity and not
// longer names that contain it.
size_t Occurrences(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Uses the writer's own encoding, quotes included, so Cyrillic names can be looked up in the text
// as they are written there.
std::string Encoded(const std::string& utf8)
{
    std::string out;
    StepWriter::AppendString(out, utf8);
    return out;
}

// The values of the quantities of one kind, by their encoded names.
std::map<std::string, double> Quantities(const std::string& model, const std::string& entity)
{
    std::map<std::string, double> found;
    std::istringstream lines(model);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("=" + entity + "(");
        if (at == std::string::npos) continue;
        // The 2 skips "=" and "(", so the name starts at its opening quote. The 6 further on is
        // the length of "',$,$,", after which the value begins. The key keeps both quotes, as
        // Encoded does. This relies on each entity being on a line of its own; if a name repeats,
        // the last value stays.
        const size_t nameStart = at + entity.size() + 2;
        const size_t nameEnd = line.find("',$,$,", nameStart);
        double value = 0;
        const char* v = line.c_str() + nameEnd + 6;
        std::from_chars(v, line.c_str() + line.size(), value);
        found[line.substr(nameStart, nameEnd + 1 - nameStart)] = value;
    }
    return found;
}

TEST(CageBars, EveryBarLiesInItsSegmentAtItsPlace)
{
    const auto example = Example();
    const auto kinds = Kinds("1");
    for (const Project* p : {example.get(), kinds.get()}) {
        for (const auto& section : p->Sections()) {
            const Section& s = *section;
            SCOPED_TRACE(s.number);
            // Width, height and the axis distances are multiplied by ten to match the unit of the
            // cage length.
            const double L = s.cageLength, B = s.width * 10.0, H = s.height * 10.0;
            const auto runs = CageBars(s, p->settings, p->tables);
            for (const BarRun& run : runs) {
                // Fatal, because a wrong count would make the places checked below meaningless.
                ASSERT_EQ(static_cast<long long>(run.starts.size()), run.position.count) << run.position.number;
                const double r = run.position.diameter / 2.0;
                for (const Point3& a : run.starts) {
                    const Point3 b{a.x + run.direction.x * run.position.length, a.y + run.direction.y * run.position.length,
                                   a.z + run.direction.z * run.position.length};
                    for (const Point3& q : {a, b}) {
                        // The factor 1 − direction is 0 along the bar and 1 across it. A bar of
                        // diameter 10 may thus end flush with a face it runs towards, but its axis
                        // must stay 5 away from the faces beside it.
                        EXPECT_GE(std::min(q.x, q.x - r * (1 - run.direction.x)), 0);
                        EXPECT_LE(q.x + r * (1 - run.direction.x), L);
                        EXPECT_GE(q.y - r * (1 - run.direction.y), 0);
                        EXPECT_LE(q.y + r * (1 - run.direction.y), B);
                        EXPECT_GE(q.z - r * (1 - run.direction.z), 0);
                        EXPECT_LE(q.z + r * (1 - run.direction.z), H);
                    }
                }
            }
            // The flat cages at the top axis distance from the side faces; the longitudinal bars at the
            // axis distances from top and bottom; the vertical bars from the free end X to L − Y.
            const BarRun& top = runs[0];
            // The runs are taken by index, so CageBars must keep the order top, vertical, bottom.
            const BarRun& vertical = runs[1];
            const BarRun& bottom = runs[2];
            EXPECT_DOUBLE_EQ(top.starts.front().y, p->settings.topAxisDistance * 10);
            EXPECT_DOUBLE_EQ(top.starts.back().y, B - p->settings.topAxisDistance * 10);
            EXPECT_DOUBLE_EQ(top.starts.front().z, H - p->settings.topAxisDistance * 10);
            EXPECT_DOUBLE_EQ(bottom.starts.front().z, p->settings.bottomAxisDistance * 10);
            EXPECT_DOUBLE_EQ(vertical.starts.front().x, s.freeEndX);
            // The starts hold one flat cage's row after another, so this index is the last bar of
            // the first row.
            EXPECT_DOUBLE_EQ(vertical.starts[static_cast<size_t>(s.verticalBarCount) - 1].x, L - s.freeEndY);
            // With only two bars the single gap is already fixed by the two ends checked above,
            // and the nominal spacing need not equal it.
            if (s.verticalBarCount > 2) {
                EXPECT_DOUBLE_EQ(vertical.starts[1].x - vertical.starts[0].x, s.verticalBarSpacing);
            }
        }
    }
}

TEST(IfcExport, EachCageIsAFootingWithAnAssemblyOfItsFivePositions)
{
    // A long name with Cyrillic letters, blanks and a comma tries the encoding as well.
    const std::string order = "24-117 Жилой дом по ул. Садовой, корпус 2";
    const auto project = Kinds(order);
    const Project& p = *project;
    const std::string model = Model(p);
    EXPECT_EQ(model.rfind("ISO-10303-21;\nHEADER;\n", 0), 0u);
    // 26 is the length of this ending, line breaks included, so nothing may follow it.
    EXPECT_EQ(model.substr(model.size() - 26), "ENDSEC;\nEND-ISO-10303-21;\n");
    EXPECT_NE(model.find("FILE_SCHEMA(('IFC4'));"), std::string::npos);
    EXPECT_NE(model.find("=IFCPROJECT('"), std::string::npos);
    EXPECT_NE(model.find(",$," + Encoded(order) + ",$,$,$,$,("), std::string::npos);
    EXPECT_NE(model.find(Encoded("Фундамент")), std::string::npos);
    EXPECT_NE(model.find("=IFCMATERIAL(" + Encoded("Бетон B15")), std::string::npos);

    long long cages = 0, placements = 0;
    for (const auto& s : p.Sections()) {
        cages += s->spatialCageCount;
        const auto positions = BarPositions(*s, p.tables);
        for (const BarPosition& b : positions) placements += b.count;
        // The vertical bars as one row placed once per flat cage.
        placements += s->verticalBarCount + s->flatCageCount - positions[1].count;
    }
    EXPECT_EQ(Occurrences(model, "=IFCFOOTING("), static_cast<size_t>(cages));
    EXPECT_EQ(Occurrences(model, ".FOOTING_BEAM.);"), static_cast<size_t>(cages));
    EXPECT_EQ(Occurrences(model, "=IFCELEMENTASSEMBLY("), static_cast<size_t>(cages));
    // Five per cage, one for each position and not for each bar: 45 for the nine cages.
    EXPECT_EQ(Occurrences(model, "=IFCREINFORCINGBAR("), static_cast<size_t>(5 * cages));
    // One body per bar, shared by the equal cages of a section (web-ifc counts the bodies themselves).
    EXPECT_EQ(Occurrences(model, "=IFCMAPPEDITEM("), static_cast<size_t>(placements));
    EXPECT_NE(model.find(Encoded("КП-3")), std::string::npos);

    // Designed bottom transverse bars are ribbed A400 main bars, the fixed ones plain A240 ties.
    EXPECT_EQ(Occurrences(model, "'5','A400',10.,78.5,") , 4u);
    // Two ribbed positions in each of nine cages, plus the bottom transverse one in the four cages
    // of the third section: 22.
    EXPECT_EQ(Occurrences(model, ".MAIN.,.TEXTURED.);"), static_cast<size_t>(2 * cages + 4));
    // The first two sections have 2 + 3 = 5 cages. The 78.5 is the cross section of a 10 mm bar, π
    // × 25.
    EXPECT_EQ(Occurrences(model, "'5','A240',10.,78.5,"), 5u);
}

TEST(IfcExport, TotalsAreThoseOfTheSpecificationAndTheSteelSchedule)
{
    const auto example = Example();
    const auto kinds = Kinds("1");
    for (const Project* project : {example.get(), kinds.get()}) {
        const Project& p = *project;
        const std::string model = Model(p);
        const auto weights = Quantities(model, "IFCQUANTITYWEIGHT");
        const auto volumes = Quantities(model, "IFCQUANTITYVOLUME");
        const SteelTotals t = ComputeSteelTotals(p);
        const MaterialVolumes v = ComputeMaterialVolumes(p);
        for (size_t i = 0; i < t.classI.size(); ++i) {
            const std::string name = Encoded("A-I(A240) Ø" + std::to_string(p.tables.barDiameters[i]));
            // A diameter that is not used must have no entry at all, not an entry of zero. The
            // limit keeps rounding remains from counting as steel.
            if (t.classI[i] > 0.0001) {
                // at() throws when the name is missing, which fails the test. The near exact
                // comparison requires the model to be written with enough digits to read the same
                // number back.
                EXPECT_DOUBLE_EQ(weights.at(name), t.classI[i]) << name;
            } else {
                EXPECT_EQ(weights.count(name), 0u) << name;
            }
        }
        for (size_t i = 0; i < t.classIII.size(); ++i) {
            const std::string name = Encoded("A-III(A400) Ø" + std::to_string(p.tables.barDiameters[i]));
            if (t.classIII[i] > 0.0001) {
                EXPECT_DOUBLE_EQ(weights.at(name), t.classIII[i]) << name;
            }
        }
        EXPECT_DOUBLE_EQ(weights.at(Encoded("Всего")), t.totalI + t.totalIII);
        EXPECT_DOUBLE_EQ(volumes.at(Encoded("Бетон класса B15")), v.concrete);

        // The bars' own weights add up to the same steel.
        double bars = 0;
        for (const auto& s : p.Sections())
            for (const BarPosition& b : BarPositions(*s, p.tables)) bars += b.cageMass * s->spatialCageCount;
        // Adding the same weights in another order rounds differently, so a small tolerance is
        // needed here.
        EXPECT_NEAR(bars, t.totalI + t.totalIII, 1e-6);
    }
}

class StopAtOnce : public Progress {
public:
    // Returning false asks the export to stop, here at its first report.
    bool Advance(size_t, size_t) override { return false; }
};

TEST(IfcExport, AStoppedOrFailedExportLeavesTheOldFile)
{
    const fs::path dir = fs::temp_directory_path() / ("ifc-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "model.ifc").string();
    std::ofstream(path) << "old";
    const auto project = Kinds("1");
    const Project& p = *project;
    StopAtOnce stop;
    // The exports that must fail all run before the good one, so the old content can be checked
    // once for all of them.
    EXPECT_EQ(ExportIfc(p, path, 0, &stop), kExportStopped);
    int error = 0;
    // The folder "missing" is never created, so the file cannot be opened and the system's error
    // code must come back through the pointer.
    EXPECT_EQ(ExportIfc(p, (dir / "missing" / "model.ifc").string(), 0, nullptr, &error), kExportCannotCreate);
    EXPECT_NE(error, 0);
    EXPECT_EQ(ExportIfc(Project(), path, 0), kExportNoSections);
    {
        // Closed before the file is replaced: Windows replaces no file that is open.
        std::ifstream in(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    }
    // One entry means that the failed exports left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    EXPECT_EQ(ExportIfc(p, path, 0), kExportDone);
    {
        std::ifstream written(path);
        // Equal only because the file is named model.ifc and the time is 0, just as in Model.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), Model(p));
    }
    fs::remove_all(dir);
}

}  // namespace
