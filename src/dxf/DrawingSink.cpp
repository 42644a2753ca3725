/*
 * Tells a watched Progress how many sheets have begun before each new one, and throws Stopped when
 * Advance returns false.
 */
#include "dxf/DrawingSink.h"

#include "model/Progress.h"

namespace dunmalet {

void DrawingSink::Watch(Progress* progress, std::size_t sheets)
{
    progress_ = progress;
    sheets_ = sheets;
    begun_ = 0;
}

void DrawingSink::BeginSheet(int x, int y)
{
    if (progress_ && !progress_->Advance(begun_, sheets_)) throw Stopped{};
    ++begun_;
    OnSheet(x, y);
}

}  // namespace dunmalet
