#include "dxf/SheetStream.h"

#include "dxf/DrawingRecorder.h"
#include "dxf/ExportDrawing.h"

namespace dunmalet {

namespace {

// Every entity belongs to the sheet it starts on, and the layout makes a sheet's entities before
// the next sheet begins, except the steel schedule and the materials, which come just before the
// frame of their sheet. So when a sheet begins, the sheets begun before it are complete.
class SheetStream : public DrawingRecorder {
public:
    explicit SheetStream(const std::function<void(const gfx::Drawing&, size_t)>& onSheet) : onSheet_(onSheet) {}

    // Hands on the sheets begun and not yet handed on.
    void Flush()
    {
        for (; next_ < drawing.sheets.size(); ++next_) {
            gfx::Drawing one;
            one.sheets = {drawing.sheets[next_]};
            drawing.MoveEntitiesOf(drawing.sheets[next_], one);
            one.Index();
            onSheet_(one, next_);
        }
    }

protected:
    void OnSheet(int x, int y) override
    {
        Flush();
        DrawingRecorder::OnSheet(x, y);
    }

private:
    const std::function<void(const gfx::Drawing&, size_t)>& onSheet_;
    size_t next_ = 0;
};

}  // namespace

bool LayOutSheetBySheet(Project& project, const std::function<void(const gfx::Drawing&, size_t)>& onSheet,
                        Progress* progress)
{
    SheetStream stream(onSheet);
    if (!LayOutDrawing(project, stream, progress)) return false;
    stream.Flush();
    return true;
}

}  // namespace dunmalet
