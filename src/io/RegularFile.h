#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dunmalet {

// A regular file opened for reading. The open does not block, so that a FIFO or a device is refused
// at once instead of holding the program until a writer comes. Closed on destruction.
class RegularFile {
public:
    // When it is not open, errno holds the system's reason, or 0 when the path names something
    // other than a regular file.
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The size the file had when it was opened.
    std::uint64_t Size() const { return size_; }

    // Reads on until `out` holds `wanted` bytes (a std::string or a byte vector, appended to), or
    // the file ends: a size that claims more than the file holds costs no more than the file.
    // False on a read error, with errno set.
    template <typename Bytes>
    bool ReadUpTo(Bytes& out, std::uint64_t wanted)
    {
        constexpr std::size_t kChunk = std::size_t{1} << 20;
        while (out.size() < wanted) {
            const std::size_t start = out.size();
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, wanted - start));
            out.resize(start + want);
            const ssize_t n = ::read(fd_, out.data() + start, want);
            out.resize(start + static_cast<std::size_t>(n < 0 ? 0 : n));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) break;
        }
        return true;
    }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace dunmalet
