#pragma once

#include <string>
#include <string_view>

namespace gfx {

// The bytes in the zlib format that a document's /FlateDecode filter reads.
std::string Deflate(std::string_view bytes);

}  // namespace gfx
