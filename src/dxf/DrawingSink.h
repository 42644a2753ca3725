#pragma once

#include <cstddef>
#include <string_view>

#include "dxf/Label.h"

namespace dunmalet {

class Progress;

// Where the layout of the working drawing puts its entities: the drawing-exchange text, or a
// drawing model that is painted on screen and paper. Coordinates are millimetres of the printed
// sheet with y upwards; texts are UTF-8 and may hold the drawing control codes ("%%C" the diameter
// sign, "%%u" underlining). The integer and real variants of an entity differ only in how the
// exchange file writes its numbers.
class DrawingSink {
public:
    virtual ~DrawingSink() = default;

    // Thrown out of BeginSheet when the watching Progress asks to stop.
    struct Stopped {};

    // A sheet of 594 × 420 with its top-left corner at (x, y) begins; its frame follows. Reports
    // the sheets made so far of `sheets` to the progress being watched, if any.
    void BeginSheet(int x, int y);
    // Reports to progress as each sheet of a drawing of `sheets` sheets begins; none: nothing.
    void Watch(Progress* progress, std::size_t sheets);

    virtual void AddLine(int x1, int y1, int x2, int y2) = 0;
    virtual void AddLine(double x1, double y1, double x2, double y2) = 0;
    // (x, y) is the left end of the text's base line; height is the height of its capitals.
    virtual void AddText(int x, int y, double height, std::string_view utf8) = 0;
    // Turned by 90°, reading upwards.
    virtual void AddTextVertical(int x, int y, double height, std::string_view utf8) = 0;
    // Stretched or squeezed on its base line to end at x + width.
    virtual void AddTextFit(int x, int y, int width, double height, std::string_view utf8) = 0;
    // An open two-vertex polyline of constant width.
    virtual void AddWideSegment(int x1, int y1, int x2, int y2, double width) = 0;
    virtual void AddWideSegment(double x1, double y1, double x2, double y2, double width) = 0;
    // A closed polyline of two half circles on a circle of the given diameter; with the width
    // equal to the diameter it shows as a filled dot.
    virtual void AddRing(int x, int y, double width, double diameter) = 0;
    virtual void AddRing(double x, double y, double width, double diameter) = 0;

    // The reusable label for composed texts, emptied.
    Label& Compose() { return label_.Clear(); }

protected:
    virtual void OnSheet(int x, int y) = 0;

private:
    Label label_;
    Progress* progress_ = nullptr;
    std::size_t sheets_ = 0;
    std::size_t begun_ = 0;
};

}  // namespace dunmalet
