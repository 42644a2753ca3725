/*
 * Turns a project into the text of an IFC4 file, one STEP instance after another. The helpers
 * return the number of the instance they wrote, and later instances refer to it, so parts are
 * written before what uses them. Header comes first, then Spatial, which fills the ids that
 * Section and Totals share, then Section for each section with the x the previous call returned,
 * then Totals and Finish. Global identifiers come from a counter, so adding or moving a Guid call
 * changes those after it.
 */
#include "ifc/IfcModelWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "dxf/Materials.h"
#include "dxf/SteelSchedule.h"
#include "ifc/CageBars.h"
#include "ifc/ExportIfc.h"
#include "model/Project.h"

namespace dunmalet {

namespace {

constexpr const char* kProgram = "Дунмалет 1.3";
// Between the cages laid out along x, mm.
constexpr double kGap = 1000;
constexpr double kMm3PerCm2ToM3 = 1e7;  // cm × cm × mm to m³

// The civil date of a day count from 1970-01-01 (proleptic Gregorian).
void CivilFromDays(long long z, long long& y, unsigned& m, unsigned& d)
{
    z += 719468;
    // Integer division truncates towards zero; lowering a negative z first makes it round down,
    // which keeps doe within 0 to 146096.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
}

// The time in UTC, with no zone written. Days round down so that rest stays within 0 to 86399
// before 1970 too: -1 gives day -1 and rest 86399, hence 1969-12-31T23:59:59.
std::string TimeStamp(std::time_t t)
{
    const long long s = static_cast<long long>(t);
    const long long days = (s >= 0 ? s : s - 86399) / 86400;
    const long long rest = s - days * 86400;
    long long y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", y, m, d, rest / 3600, rest / 60 % 60,
                  rest % 60);
    return text;
}

// Header lines are put together as plain text, so their strings need the STEP quoting done
// separately.
std::string Quoted(std::string_view s)
{
    std::string out;
    StepWriter::AppendString(out, s);
    return out;
}

// Any steel but AIII counts as A240 here, in ClassText and in Section's material lists; a new
// Steel value has to be handled in all of them.
const char* Grade(Steel steel) { return steel == Steel::AIII ? "A400" : "A240"; }
const char* ClassText(Steel steel) { return steel == Steel::AIII ? "A-III(A400)" : "A-I(A240)"; }

// What each position does in the cage.
const char* BarRole(int position, const Section& s)
{
    switch (position) {
    case 1:
    case 3: return "MAIN";
    case 2: return "SHEAR";
    // The only position whose role depends on the section.
    case 5: return s.bottomTransverseCalculated ? "MAIN" : "LIGATURE";
    default: return "LIGATURE";
    }
}

std::string Mark(const Section& s) { return "КП-" + std::to_string(s.spatialCageMark); }

}  // namespace

// The order number alone seeds the identifiers, so the n-th identifier depends on it and on n, not
// on the object that receives it.
IfcModelWriter::IfcModelWriter(const Project& project, ByteOutput& out)
    : project_(project), w_(out), guids_(project.settings.orderNumber)
{
}

void IfcModelWriter::Header(const IfcFileInfo& info)
{
    w_.Line("ISO-10303-21;");
    w_.Line("HEADER;");
    w_.Line("FILE_DESCRIPTION(('ViewDefinition [ReferenceView_V1.2]'),'2;1');");
    // Author, organization and authorisation stay empty strings; the program's name fills both the
    // preprocessor and the originating system.
    w_.Line("FILE_NAME(" + Quoted(info.name) + ",'" + TimeStamp(info.time) + "',(''),('')," + Quoted(kProgram) + "," +
            Quoted(kProgram) + ",'');");
    w_.Line("FILE_SCHEMA(('IFC4'));");
    w_.Line("ENDSEC;");
    w_.Line("DATA;");
}

int IfcModelWriter::Point(double x, double y, double z)
{
    const int id = w_.Begin("IFCCARTESIANPOINT");
    w_.Open().Real(x).Real(y).Real(z).Close();
    w_.End();
    return id;
}

// A zero offset reuses axis_ instead of writing another point and axis placement, so Spatial must
// have set axis_ before the first call. The site passes 0 as relativeTo because nothing stands
// above it.
int IfcModelWriter::Placement(int relativeTo, double x, double y, double z)
{
    int axis = axis_;
    if (x != 0 || y != 0 || z != 0) {
        const int at = Point(x, y, z);
        axis = w_.Begin("IFCAXIS2PLACEMENT3D");
        w_.Ref(at).Null().Null();
        w_.End();
    }
    const int id = w_.Begin("IFCLOCALPLACEMENT");
    w_.RefOrNull(relativeTo).Ref(axis);
    w_.End();
    return id;
}

// IFC wants at least one related object, so an empty list writes nothing, as for a section without
// bars of one steel. The return comes before Guid, so no identifier is used up either.
void IfcModelWriter::RelatedTo(const char* entity, const std::vector<int>& related, int relating)
{
    if (related.empty()) return;
    w_.Begin(entity);
    Guid().Null().Null().Null().Open();
    for (const int id : related) w_.Ref(id);
    w_.Close().Ref(relating);
    w_.End();
}

void IfcModelWriter::Relating(const char* entity, int relating, const std::vector<int>& related)
{
    if (related.empty()) return;
    w_.Begin(entity);
    Guid().Null().Null().Null().Ref(relating).Open();
    for (const int id : related) w_.Ref(id);
    w_.Close();
    w_.End();
}

// Label, Number and Count differ only in the type of the value between Typed and Close. The last
// Null leaves the unit open, so the project's units apply.
int IfcModelWriter::Label(const char* name, const char* type, const std::string& value)
{
    const int id = w_.Begin("IFCPROPERTYSINGLEVALUE");
    w_.Str(name).Null().Typed(type).Str(value).Close().Null();
    w_.End();
    return id;
}

int IfcModelWriter::Number(const char* name, const char* type, double value)
{
    const int id = w_.Begin("IFCPROPERTYSINGLEVALUE");
    w_.Str(name).Null().Typed(type).Real(value).Close().Null();
    w_.End();
    return id;
}

int IfcModelWriter::Count(const char* name, long long value)
{
    const int id = w_.Begin("IFCPROPERTYSINGLEVALUE");
    w_.Str(name).Null().Typed("IFCINTEGER").Int(value).Close().Null();
    w_.End();
    return id;
}

void IfcModelWriter::Spatial()
{
    // The origin and axes go first: the context, the placements and later every bar shape refer to
    // them.
    origin_ = Point(0, 0, 0);
    const int z = w_.Begin("IFCDIRECTION");
    w_.Open().Real(0).Real(0).Real(1).Close();
    w_.End();
    const int x = w_.Begin("IFCDIRECTION");
    w_.Open().Real(1).Real(0).Real(0).Close();
    w_.End();
    axis_ = w_.Begin("IFCAXIS2PLACEMENT3D");
    w_.Ref(origin_).Ref(z).Ref(x);
    w_.End();

    const int context = w_.Begin("IFCGEOMETRICREPRESENTATIONCONTEXT");
    w_.Null().Str("Model").Int(3).Real(1e-5).Ref(axis_).Null();
    w_.End();
    // The four derived values are taken from the parent context. All shape representations, here
    // and in Section, refer to body_.
    body_ = w_.Begin("IFCGEOMETRICREPRESENTATIONSUBCONTEXT");
    w_.Str("Body").Str("Model").Derived().Derived().Derived().Derived().Ref(context).Null().Enum("MODEL_VIEW").Null();
    w_.End();

    // Lengths in millimetres, bar areas in mm², concrete in m³, masses in kilograms.
    const auto unit = [&](const char* type, const char* prefix, const char* name) {
        const int id = w_.Begin("IFCSIUNIT");
        w_.Derived().Enum(type);
        if (prefix) w_.Enum(prefix); else w_.Null();
        w_.Enum(name);
        w_.End();
        return id;
    };
    // In IFC the prefix belongs to the length before it is squared: MILLI with SQUARE_METRE is
    // mm², not a thousandth of a square metre. A braced list is evaluated left to right, so the
    // units are written in this order.
    const std::array<int, 5> units = {unit("LENGTHUNIT", "MILLI", "METRE"), unit("AREAUNIT", "MILLI", "SQUARE_METRE"),
                                      unit("VOLUMEUNIT", nullptr, "CUBIC_METRE"), unit("MASSUNIT", "KILO", "GRAM"),
                                      unit("PLANEANGLEUNIT", nullptr, "RADIAN")};
    const int assignment = w_.Begin("IFCUNITASSIGNMENT");
    w_.Open();
    for (const int u : units) w_.Ref(u);
    w_.Close();
    w_.End();

    const int project = w_.Begin("IFCPROJECT");
    Guid().Null().Str(project_.settings.orderNumber).Null().Null().Null().Null().Open().Ref(context).Close().Ref(
        assignment);
    w_.End();
    // Site, building and storey share one origin, each placed relative to the one above, so an
    // offset given to the site would move the whole model.
    const int sitePlacement = Placement(0, 0, 0, 0);
    const int site = w_.Begin("IFCSITE");
    Guid().Null().Str("Участок").Null().Null().Ref(sitePlacement).Null().Null().Enum("ELEMENT");
    // Latitude, longitude, elevation, land title and address are left unset.
    for (int i = 0; i < 5; ++i) w_.Null();
    w_.End();
    const int buildingPlacement = Placement(sitePlacement, 0, 0, 0);
    const int building = w_.Begin("IFCBUILDING");
    Guid().Null().Str("Здание").Null().Null().Ref(buildingPlacement).Null().Null().Enum("ELEMENT");
    w_.Null().Null().Null();
    w_.End();
    storeyPlacement_ = Placement(buildingPlacement, 0, 0, 0);
    storey_ = w_.Begin("IFCBUILDINGSTOREY");
    // The closing 0 is the storey's elevation; the footings hang below it.
    Guid().Null().Str("Фундамент").Null().Null().Ref(storeyPlacement_).Null().Null().Enum("ELEMENT").Real(0);
    w_.End();
    Relating("IFCRELAGGREGATES", project, {site});
    Relating("IFCRELAGGREGATES", site, {building});
    Relating("IFCRELAGGREGATES", building, {storey_});

    // An index outside the table gives an empty class name, so the material is still written and
    // concrete_ stays a valid reference.
    const int classIndex = project_.settings.concreteClass;
    const char* className = classIndex >= 0 && classIndex < DesignTables::kClassCount
                                ? project_.tables.classNames[static_cast<size_t>(classIndex)]
                                : "";
    concrete_ = w_.Begin("IFCMATERIAL");
    w_.Str(std::string("Бетон ") + className).Null().Str("Concrete");
    w_.End();
    steelIII_ = w_.Begin("IFCMATERIAL");
    w_.Str("Сталь A400").Null().Str("Steel");
    w_.End();
    steelI_ = w_.Begin("IFCMATERIAL");
    w_.Str("Сталь A240").Null().Str("Steel");
    w_.End();
}

// A box with one corner at the local origin, made of twelve triangles, two to a face. Section
// calls this once and gives the result to each footing of the section.
int IfcModelWriter::FootingShape(double L, double B, double H)
{
    const int points = w_.Begin("IFCCARTESIANPOINTLIST3D");
    w_.Open();
    // The faces number these corners from 1, as STEP lists do. Face 1, 3, 2 runs (0,0,0), (L,B,0),
    // (L,0,0): clockwise from above, so its normal points down, out of the bottom. Reordering the
    // corners means renumbering the faces.
    const double corners[8][3] = {{0, 0, 0}, {L, 0, 0}, {L, B, 0}, {0, B, 0}, {0, 0, H}, {L, 0, H}, {L, B, H}, {0, B, H}};
    for (const auto& c : corners) w_.Open().Real(c[0]).Real(c[1]).Real(c[2]).Close();
    w_.Close();
    w_.End();
    // Counter-clockwise seen from outside: the normals point out of the box.
    const int faces[12][3] = {{1, 3, 2}, {1, 4, 3}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                              {2, 3, 7}, {2, 7, 6}, {3, 4, 8}, {3, 8, 7}, {4, 1, 5}, {4, 5, 8}};
    const int solid = w_.Begin("IFCTRIANGULATEDFACESET");
    w_.Ref(points).Null().Bool(true).Open();
    for (const auto& f : faces) w_.Open().Int(f[0]).Int(f[1]).Int(f[2]).Close();
    w_.Close().Null();
    w_.End();
    const int representation = w_.Begin("IFCSHAPEREPRESENTATION");
    w_.Ref(body_).Str("Body").Str("Tessellation").Open().Ref(solid).Close();
    w_.End();
    const int shape = w_.Begin("IFCPRODUCTDEFINITIONSHAPE");
    w_.Null().Null().Open().Ref(representation).Close();
    w_.End();
    return shape;
}

// Places the mapped shape once per point. Each operator holds only a translation; its null axes
// and scale keep the direction and size of the source. The items are written in full before the
// representation begins, since one instance cannot be opened inside another.
int IfcModelWriter::MappedRepresentation(int map, const std::vector<Point3>& at)
{
    std::vector<int> items;
    items.reserve(at.size());
    for (const Point3& p : at) {
        const int point = Point(p.x, p.y, p.z);
        const int op = w_.Begin("IFCCARTESIANTRANSFORMATIONOPERATOR3D");
        w_.Null().Null().Ref(point).Null().Null();
        w_.End();
        items.push_back(w_.Begin("IFCMAPPEDITEM"));
        w_.Ref(map).Ref(op);
        w_.End();
    }
    const int representation = w_.Begin("IFCSHAPEREPRESENTATION");
    w_.Ref(body_).Str("Body").Str("MappedRepresentation").Open();
    for (const int item : items) w_.Ref(item);
    w_.Close();
    w_.End();
    return representation;
}

// Works in stages: the shapes once, then each cage with its footing and bars, then the relations
// that cover all the cages, then quantities and properties. The relations wait until the cages are
// done because each one lists all its objects at once.
double IfcModelWriter::Section(const dunmalet::Section& s, double x)
{
    const ProjectSettings& st = project_.settings;
    // Width and height come in centimetres, the cage's length in millimetres.
    const double L = s.cageLength, B = s.width * 10.0, H = s.height * 10.0;
    const std::string number = std::to_string(s.number);
    const std::string mark = Mark(s);
    const auto bars = CageBars(s, st, project_.tables);

    const int footingShape = FootingShape(L, B, H);
    std::array<int, 5> barShapes{};
    for (size_t k = 0; k < bars.size(); ++k) {
        const BarRun& run = bars[k];
        const double r = run.position.diameter / 2.0;
        const Point3 d = run.direction;
        // The model bar starts at the origin and runs its full length along the direction, so
        // placing a real bar takes only a shift to its start.
        const int end = Point(d.x * run.position.length, d.y * run.position.length, d.z * run.position.length);
        const int axis = w_.Begin("IFCPOLYLINE");
        w_.Open().Ref(origin_).Ref(end).Close();
        w_.End();
        const int disk = w_.Begin("IFCSWEPTDISKSOLID");
        w_.Ref(axis).Real(r).Null().Null().Null();
        w_.End();
        const int mapped = w_.Begin("IFCSHAPEREPRESENTATION");
        w_.Ref(body_).Str("Body").Str("AdvancedSweptSolid").Open().Ref(disk).Close();
        w_.End();
        const int map = w_.Begin("IFCREPRESENTATIONMAP");
        w_.Ref(axis_).Ref(mapped);
        w_.End();
        // The vertical bars of the flat cages are equal rows: one row mapped once per flat cage.
        const size_t rows = k == 1 ? static_cast<size_t>(std::max(s.flatCageCount, 1)) : 1;
        // The rows can be cut by index because CageBars adds the vertical starts one flat cage at
        // a time; rows is at least 1, so the division is defined.
        const size_t perRow = run.starts.size() / rows;
        int source = map;
        std::vector<Point3> at = run.starts;
        // Rows are shared only when they divide evenly and hold more than one bar; otherwise each
        // bar is mapped directly. With 3 flat cages of 20 bars, 20 items make the row and 3 place
        // it, 23 instead of 60.
        if (rows > 1 && perRow * rows == run.starts.size() && perRow > 1) {
            std::vector<Point3> row(run.starts.begin(), run.starts.begin() + static_cast<std::ptrdiff_t>(perRow));
            const Point3 first = row.front();
            // The row is moved so that its first bar starts at the origin; mapping it to the first
            // start of each flat cage then puts every bar back at its own place.
            for (Point3& p : row) p = {p.x - first.x, p.y - first.y, p.z - first.z};
            const int rowShape = MappedRepresentation(map, row);
            source = w_.Begin("IFCREPRESENTATIONMAP");
            w_.Ref(axis_).Ref(rowShape);
            w_.End();
            at.clear();
            for (size_t j = 0; j < rows; ++j) at.push_back(run.starts[j * perRow]);
        }
        const int representation = MappedRepresentation(source, at);
        barShapes[k] = w_.Begin("IFCPRODUCTDEFINITIONSHAPE");
        w_.Null().Null().Open().Ref(representation).Close();
        w_.End();
    }

    std::vector<int> footings, contained, steelI, steelIII;
    std::array<std::vector<int>, 5> byPosition;
    for (int c = 0; c < s.spatialCageCount; ++c) {
        // Lowered by H, so the top of the footing lies at the storey's zero. The footing and the
        // assembly share this placement, which makes the bar coordinates count from the footing's
        // corner.
        const int placement = Placement(storeyPlacement_, x, 0, -H);
        const int footing = w_.Begin("IFCFOOTING");
        Guid().Null().Str("Ростверк, сечение " + number).Null().Null().Ref(placement).Ref(footingShape).Str(
            number).Enum("FOOTING_BEAM");
        w_.End();
        const int assembly = w_.Begin("IFCELEMENTASSEMBLY");
        Guid().Null().Str(mark).Str("Сечение " + number).Null().Ref(placement).Null().Str(mark).Enum(
            "FACTORY").Enum("REINFORCEMENT_UNIT");
        w_.End();
        std::vector<int> parts;
        // One object stands for all the equal bars of a position in this cage: its shape shows
        // every bar, and the Count quantity below gives their number.
        for (size_t k = 0; k < bars.size(); ++k) {
            const BarPosition& p = bars[k].position;
            const int bar = w_.Begin("IFCREINFORCINGBAR");
            Guid().Null().Str("Поз. " + std::to_string(p.number)).Null().Null().Ref(placement).Ref(
                barShapes[k]).Str(std::to_string(p.number)).Str(Grade(p.steel)).Real(p.diameter);
            // An index outside the table gives an area of 0. The factor 100 turns cm² into the mm²
            // declared in Spatial.
            const bool known = p.index >= 0 && p.index < DesignTables::kBarCount;
            w_.Real(known ? project_.tables.barAreas[static_cast<size_t>(p.index)] * 100 : 0).Real(p.length).Enum(
                BarRole(p.number, s)).Enum(p.steel == Steel::AIII ? "TEXTURED" : "PLAIN");
            w_.End();
            parts.push_back(bar);
            // Grouped by position over all the cages, so one quantity set and one property set can
            // serve the bars of each position.
            byPosition[k].push_back(bar);
            (p.steel == Steel::AIII ? steelIII : steelI).push_back(bar);
        }
        Relating("IFCRELAGGREGATES", assembly, parts);
        footings.push_back(footing);
        contained.push_back(footing);
        contained.push_back(assembly);
        // The gap is added after the last cage too, so the returned x is ready for the next
        // section: two cages of 6000 from 0 stand at 0 and 7000, and 14000 is returned.
        x += L + kGap;
        // Ends the loop early on a failed output; callers learn of it from failed_, which is set
        // at the end of this method.
        if (w_.Failed()) break;
    }
    // Only footings and assemblies are put in the storey. The bars belong to it through their
    // assembly, and IFC allows an element one container.
    RelatedTo("IFCRELCONTAINEDINSPATIALSTRUCTURE", contained, storey_);
    RelatedTo("IFCRELASSOCIATESMATERIAL", footings, concrete_);
    RelatedTo("IFCRELASSOCIATESMATERIAL", steelIII, steelIII_);
    RelatedTo("IFCRELASSOCIATESMATERIAL", steelI, steelI_);

    // The footing's box, and the concrete the specification counts for the cage.
    const int concreteLength = ConcreteLength(s.cageLength, s.freeEndX, s.freeEndY, s.topBarDiameter);
    const auto quantity = [&](const char* entity, const char* name, double value) {
        const int id = w_.Begin(entity);
        w_.Str(name).Null().Null().Real(value).Null();
        w_.End();
        return id;
    };
    // Lengths are in mm, volumes in m³: 40 cm × 50 cm × 6000 mm is 12000000, and divided by 1e7
    // gives 1.2 m³. The cast makes the whole product floating point.
    const std::array<int, 5> footingQuantities = {
        quantity("IFCQUANTITYLENGTH", "Length", L), quantity("IFCQUANTITYLENGTH", "Width", B),
        quantity("IFCQUANTITYLENGTH", "Height", H),
        quantity("IFCQUANTITYVOLUME", "GrossVolume", static_cast<double>(s.width) * s.height * s.cageLength / kMm3PerCm2ToM3),
        quantity("IFCQUANTITYVOLUME", "NetVolume", static_cast<double>(s.width) * s.height * concreteLength / kMm3PerCm2ToM3)};
    QuantitySet("Qto_FootingBaseQuantities", footingQuantities.data(), footingQuantities.size(), footings);
    const std::array<int, 4> sectionProperties = {
        Count("Сечение", s.number), Label("Марка каркаса", "IFCLABEL", mark),
        Count("Количество каркасов", s.spatialCageCount),
        Label("Расчетная схема", "IFCLABEL", s.singleSpan ? "однопролетная" : "многопролетная")};
    PropertySet("Дунмалет_Сечение", sectionProperties.data(), sectionProperties.size(), footings);

    for (size_t k = 0; k < bars.size(); ++k) {
        const BarPosition& p = bars[k].position;
        // The count is an integer, which the quantity lambda cannot write, so a lambda called on
        // the spot writes that instance. Each entry is complete before the next begins.
        const std::array<int, 3> barQuantities = {
            [&] {
                const int id = w_.Begin("IFCQUANTITYCOUNT");
                w_.Str("Count").Null().Null().Int(p.count).Null();
                w_.End();
                return id;
            }(),
            quantity("IFCQUANTITYLENGTH", "Length", p.length), quantity("IFCQUANTITYWEIGHT", "Weight", p.cageMass)};
        QuantitySet("Qto_ReinforcingElementBaseQuantities", barQuantities.data(), barQuantities.size(), byPosition[k]);
        const std::array<int, 9> barProperties = {
            Count("Позиция", p.number), Label("Марка каркаса", "IFCLABEL", mark), Count("Сечение", s.number),
            Label("Класс арматуры", "IFCLABEL", ClassText(p.steel)),
            Number("Диаметр", "IFCPOSITIVELENGTHMEASURE", p.diameter),
            Number("Длина стержня", "IFCPOSITIVELENGTHMEASURE", p.length), Count("Количество", p.count),
            Number("Масса одного стержня", "IFCMASSMEASURE", p.unitMass),
            Number("Масса позиции", "IFCMASSMEASURE", p.cageMass)};
        PropertySet("Дунмалет_Армирование", barProperties.data(), barProperties.size(), byPosition[k]);
    }
    // Latches the writer's state for Failed, which reads only this flag; a failure during Spatial
    // therefore shows after the first section.
    if (w_.Failed()) failed_ = true;
    return x;
}

// The set is written even when objects is empty; RelatedTo then leaves out the relation. The
// properties must already be written, as only their ids are passed.
void IfcModelWriter::PropertySet(const char* name, const int* properties, size_t count, const std::vector<int>& objects)
{
    const int set = w_.Begin("IFCPROPERTYSET");
    Guid().Null().Str(name).Null().Open();
    for (size_t i = 0; i < count; ++i) w_.Ref(properties[i]);
    w_.Close();
    w_.End();
    RelatedTo("IFCRELDEFINESBYPROPERTIES", objects, set);
}

// Differs from PropertySet by one more Null, the method of measurement, which IFCELEMENTQUANTITY
// has before its list.
void IfcModelWriter::QuantitySet(const char* name, const int* quantities, size_t count, const std::vector<int>& objects)
{
    const int set = w_.Begin("IFCELEMENTQUANTITY");
    Guid().Null().Str(name).Null().Null().Open();
    for (size_t i = 0; i < count; ++i) w_.Ref(quantities[i]);
    w_.Close();
    w_.End();
    RelatedTo("IFCRELDEFINESBYPROPERTIES", objects, set);
}

// The figures are computed from the project anew, not summed from what Section wrote, so a change
// to the quantities there does not reach them.
void IfcModelWriter::Totals()
{
    const SteelTotals t = ComputeSteelTotals(project_);
    const MaterialVolumes v = ComputeMaterialVolumes(project_);
    const auto& diameters = project_.tables.barDiameters;
    std::vector<int> quantities;
    const auto add = [&](const char* entity, const std::string& name, double value) {
        // The id is stored as the instance begins; the set below lists the quantities in the order
        // of these calls.
        quantities.push_back(w_.Begin(entity));
        w_.Str(name).Null().Null().Real(value).Null();
        w_.End();
    };
    const int cls = project_.settings.concreteClass;
    add("IFCQUANTITYVOLUME",
        std::string("Бетон класса ") +
            (cls >= 0 && cls < DesignTables::kClassCount ? project_.tables.classNames[static_cast<size_t>(cls)] : ""),
        v.concrete);
    // Any bedding material other than 0 is named as concrete.
    add("IFCQUANTITYVOLUME",
        project_.settings.beddingMaterial == 0 ? "Смесь гравийно-песчаная" : "Бетон класса В7.5", v.bedding);
    // The sizes the steel schedule gives a column: more than a tenth of a gram.
    constexpr double kUsed = 0.0001;
    // The sums and the diameters run in parallel, so i picks the same size in both. Sizes at or
    // under the threshold get no line, while the class total is written even when it is zero.
    for (size_t i = 0; i < t.classI.size(); ++i)
        if (t.classI[i] > kUsed) add("IFCQUANTITYWEIGHT", "A-I(A240) Ø" + std::to_string(diameters[i]), t.classI[i]);
    add("IFCQUANTITYWEIGHT", "A-I(A240) итого", t.totalI);
    for (size_t i = 0; i < t.classIII.size(); ++i)
        if (t.classIII[i] > kUsed)
            add("IFCQUANTITYWEIGHT", "A-III(A400) Ø" + std::to_string(diameters[i]), t.classIII[i]);
    add("IFCQUANTITYWEIGHT", "A-III(A400) итого", t.totalIII);
    add("IFCQUANTITYWEIGHT", "Всего", t.totalI + t.totalIII);
    const int set = w_.Begin("IFCELEMENTQUANTITY");
    Guid().Null().Str("Дунмалет_Итого").Str("Материалы и ведомость расхода стали").Null().Open();
    for (const int q : quantities) w_.Ref(q);
    w_.Close();
    w_.End();
    // Attached to storey_, so Spatial must have run before.
    RelatedTo("IFCRELDEFINESBYPROPERTIES", {storey_}, set);
}

// The flush comes first in the condition, so buffered text goes out even when a section has
// already failed; the result is true only if both went well.
bool IfcModelWriter::Finish()
{
    w_.Line("ENDSEC;");
    w_.Line("END-ISO-10303-21;");
    return w_.Flush() && !failed_;
}

}  // namespace dunmalet
