/*
 * Sorts a path by what stat finds; links are followed, and any stat failure, not just absence,
 * counts as Missing.
 */
#include "io/PathKind.h"

#include <sys/stat.h>

namespace dunmalet {

PathKind KindOfPath(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return PathKind::Missing;
    if (S_ISDIR(st.st_mode)) return PathKind::Folder;
    return S_ISREG(st.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

}  // namespace dunmalet
