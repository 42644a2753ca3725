#include "io/TextFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dunmalet {

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    // Non-blocking, so that opening a FIFO does not wait for a writer before it is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> result;
    int error = 0;
    if (::fstat(fd, &st) != 0) error = errno;
    else if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > maxBytes) error = EFBIG;
    else if (S_ISREG(st.st_mode)) {
        std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        bool failed = false;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                failed = true;
                error = errno;
            }
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // A file that shrank while it was read is taken as far as it went.
        bytes.resize(got);
        if (!failed) result = std::move(bytes);
    }
    ::close(fd);
    errno = error;
    return result;
}

}  // namespace dunmalet
