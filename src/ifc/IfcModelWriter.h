#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ifc/IfcGuid.h"
#include "ifc/StepWriter.h"

namespace dunmalet {

class ByteOutput;
class Project;
struct IfcFileInfo;
struct Point3;
struct Section;

// The instances of the model, written in the order a reader meets them: header, spatial
// structure, then section by section its shared shapes, its cages and their relations, and last
// the totals on the storey.
class IfcModelWriter {
public:
    IfcModelWriter(const Project& project, ByteOutput& out);

    void Header(const IfcFileInfo& info);
    // Units, the representation context, project, site, building and the storey "Фундамент".
    void Spatial();
    // The footings and cages of one section, the first starting at x along the building; returns
    // where the next section starts.
    double Section(const dunmalet::Section& s, double x);
    // The concrete and bedding of the specification and the steel schedule, on the storey.
    void Totals();
    // Closes the file; false when any write failed.
    bool Finish();
    bool Failed() const { return failed_; }

private:
    int Point(double x, double y, double z);
    // The next global identifier as the first argument.
    StepWriter& Guid()
    {
        char id[22];
        guids_.Next(id);
        return w_.Str(std::string_view(id, sizeof id));
    }
    int Placement(int relativeTo, double x, double y, double z);
    int FootingShape(double length, double width, double height);
    // A representation of the map placed at each point.
    int MappedRepresentation(int map, const std::vector<Point3>& at);
    // "IfcRel…(GlobalId, $, $, $, (related), relating)" and its mirror with relating first.
    void RelatedTo(const char* entity, const std::vector<int>& related, int relating);
    void Relating(const char* entity, int relating, const std::vector<int>& related);
    void PropertySet(const char* name, const int* properties, size_t count, const std::vector<int>& objects);
    void QuantitySet(const char* name, const int* quantities, size_t count, const std::vector<int>& objects);
    int Label(const char* name, const char* type, const std::string& value);
    int Number(const char* name, const char* type, double value);
    int Count(const char* name, long long value);

    const Project& project_;
    StepWriter w_;
    IfcGuids guids_;
    bool failed_ = false;
    int origin_ = 0, axis_ = 0, body_ = 0;
    int storey_ = 0, storeyPlacement_ = 0;
    int concrete_ = 0, steelI_ = 0, steelIII_ = 0;
};

}  // namespace dunmalet
