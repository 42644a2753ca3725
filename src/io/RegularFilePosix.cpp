/*
 * Opens without blocking, then checks the opened descriptor rather than the path, so type and size
 * belong to the same file.
 */
#include "io/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace dunmalet {

RegularFile::RegularFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        // Kept aside because close may change errno.
        const int error = statted ? 0 : errno;
        ::close(fd);
        errno = error;
        return;
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
}

}  // namespace dunmalet
