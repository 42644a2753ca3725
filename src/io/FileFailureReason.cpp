#include "io/FileFailureReason.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace dunmalet {

std::string OpenFailureReason(const std::string& path, int error)
{
    struct stat st {};
    if (error == 0 && stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
        if (!S_ISREG(st.st_mode)) return "не обычный файл";
    }
    return CreateFailureReason(error);
}

std::string CreateFailureReason(int error) { return error != 0 ? std::strerror(error) : std::string(); }

}  // namespace dunmalet
