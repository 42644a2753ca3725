#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace dunmalet {

// The whole content of a regular file of at most maxBytes; nothing for anything else (a missing
// file, a folder, a device or pipe, which could be read without end, or a larger file). errno then
// holds the reason where the system gave one (EFBIG for a file that is too large).
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace dunmalet
