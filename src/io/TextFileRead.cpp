#include "io/TextFileRead.h"

#include <cerrno>

#include "io/RegularFile.h"

namespace dunmalet {

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    RegularFile file(path);
    if (!file.IsOpen()) return std::nullopt;
    if (file.Size() > maxBytes) {
        errno = EFBIG;
        return std::nullopt;
    }
    // A file that shrank while it was read is taken as far as it went.
    std::string bytes;
    if (!file.ReadUpTo(bytes, file.Size())) return std::nullopt;
    errno = 0;
    return bytes;
}

}  // namespace dunmalet
