#pragma once

#include "dxf/DrawingSink.h"
#include "graphics/Drawing.h"

namespace dunmalet {

class Progress;
class Project;

// The sink that keeps the entities as a drawing model for painting, exactly as the exchange file
// gets them: the same coordinates, widths, heights and strings.
class DrawingRecorder : public DrawingSink {
public:
    gfx::Drawing drawing;

    void AddLine(int x1, int y1, int x2, int y2) override;
    void AddLine(double x1, double y1, double x2, double y2) override;
    void AddText(int x, int y, double height, std::string_view utf8) override;
    void AddTextVertical(int x, int y, double height, std::string_view utf8) override;
    void AddTextFit(int x, int y, int width, double height, std::string_view utf8) override;
    void AddWideSegment(int x1, int y1, int x2, int y2, double width) override;
    void AddWideSegment(double x1, double y1, double x2, double y2, double width) override;
    void AddRing(int x, int y, double width, double diameter) override;
    void AddRing(double x, double y, double width, double diameter) override;

protected:
    void OnSheet(int x, int y) override;
};

// The whole working drawing of the project as a model, indexed for painting. False (and the model
// left incomplete) when progress asked to stop.
bool BuildDrawingModel(Project& project, gfx::Drawing& drawing, Progress* progress = nullptr);

}  // namespace dunmalet
