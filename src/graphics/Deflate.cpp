#include "graphics/Deflate.h"

#include <zlib.h>

#include <new>

namespace gfx {

namespace {

// The drawing's pages are long runs of numbers and operators: a low level takes most of what there
// is to take (a sixth of the size, against a seventh at the default) in a fraction of the time.
constexpr int kLevel = 3;

}  // namespace

std::string Deflate(std::string_view bytes)
{
    z_stream z{};
    if (deflateInit(&z, kLevel) != Z_OK) throw std::bad_alloc();
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // The bound holds the whole output, so one call finishes it.
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END) throw std::bad_alloc();
    return out;
}

}  // namespace gfx
