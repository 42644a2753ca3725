#include "graphics/Surface.h"

#include "model/TruncToInt.h"

namespace gfx {

int ToDevice(double v)
{
    return TruncToInt(v);
}

}  // namespace gfx
