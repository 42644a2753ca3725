#include "io/FileAttributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace dunmalet {

namespace {

// Every attribute name of a file, or nothing when the file system keeps none.
std::vector<std::string> AttributeNames(int fd)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = flistxattr(fd, nullptr, 0);
        if (size <= 0) return {};
        std::vector<char> list(static_cast<size_t>(size));
        const ssize_t got = flistxattr(fd, list.data(), list.size());
        if (got < 0) continue;  // grew in between: ask again
        std::vector<std::string> names;
        for (size_t i = 0; i < static_cast<size_t>(got);) {
            std::string name(list.data() + i);
            i += name.size() + 1;
            if (!name.empty()) names.push_back(std::move(name));
        }
        return names;
    }
    return {};
}

void CopyAttributes(int fromFd, int toFd)
{
    for (const std::string& name : AttributeNames(fromFd)) {
        const ssize_t size = fgetxattr(fromFd, name.c_str(), nullptr, 0);
        if (size < 0) continue;
        std::vector<char> value(static_cast<size_t>(size));
        const ssize_t got = fgetxattr(fromFd, name.c_str(), value.data(), value.size());
        if (got < 0) continue;
        fsetxattr(toFd, name.c_str(), value.data(), static_cast<size_t>(got), 0);
    }
}

}  // namespace

bool CopyFileAttributes(int fromFd, const struct stat& from, int toFd)
{
    // The owner first: changing it clears the set-user-ID and set-group-ID bits, which the mode
    // below puts back.
    if (fchown(toFd, from.st_uid, from.st_gid) != 0) fchown(toFd, static_cast<uid_t>(-1), from.st_gid);
    CopyAttributes(fromFd, toFd);
    // Last: with an ACL the group bits are its mask, and the old mode carries the old mask.
    return fchmod(toFd, from.st_mode & 07777) == 0;
}

}  // namespace dunmalet
