/*
 * Turns error numbers into message text; when opening fails with error 0, what the path names
 * supplies the reason.
 */
#include "io/FileFailureReason.h"

#include <cerrno>
#include <cstring>

#include "io/PathKind.h"

namespace dunmalet {

std::string OpenFailureReason(const std::string& path, int error)
{
    if (error == 0) {
        const PathKind kind = KindOfPath(path);
        if (kind == PathKind::Folder) return std::strerror(EISDIR);
        if (kind == PathKind::Other) return "не обычный файл";
    }
    // Still 0 for a missing or regular path, which gives the empty text.
    return CreateFailureReason(error);
}

std::string CreateFailureReason(int error) { return error != 0 ? std::strerror(error) : std::string(); }

}  // namespace dunmalet
