#include "io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <vector>

#include "io/FileAttributes.h"
#include "io/TemporaryName.h"
#include "io/TemporaryFileCleanup.h"

namespace dunmalet {

namespace {

std::atomic<bool> g_namedOnly{false};

// The file a write to `path` must replace: the final target of a symbolic link, else the path.
// Nothing for a loop or a chain too long to follow, which must not be replaced by a plain file.
std::optional<std::string> ResolveTarget(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT) return current;
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) return current;
        std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = readlink(current.c_str(), buf.data(), buf.size() - 1);
        if (n < 0) return std::nullopt;
        std::string link(buf.data(), static_cast<size_t>(n));
        if (!link.empty() && link[0] == '/') {
            current = link;
        } else {
            const auto slash = current.rfind('/');
            current = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + link;
        }
    }
    errno = ELOOP;
    return std::nullopt;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void AtomicFileWriter::UseNamedTemporaryOnly(bool on) { g_namedOnly = on; }

bool AtomicFileWriter::Open(const std::string& path)
{
    // Before any byte is written: no signal may end the process with a temporary left behind, and
    // a file size limit is a failed write with its reason.
    tmpcleanup::InstallHandlers();
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    const auto target = ResolveTarget(path);
    if (!target) return false;
    base_ = FileNamePart(*target);
    if (base_.empty() || base_ == "." || base_ == "..") {
        errno = EISDIR;
        return false;
    }
    const std::string folder = FolderOf(*target);
    dirFd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder one may write to but not list still takes the file.
    if (dirFd_ < 0 && errno == EACCES) dirFd_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) return false;

    struct stat existing {};
    if (fstatat(dirFd_, base_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        targetExisted_ = true;
    } else if (errno != ENOENT) {
        return false;
    }
    // The refusals name their reason, for the messages that show the system's reason.
    if (targetExisted_) {
        if (!S_ISREG(existing.st_mode)) {
            errno = S_ISDIR(existing.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        // Read-only is the mode bits, for root as for anyone; access() also sees ACLs and mounts.
        if ((existing.st_mode & 0222) == 0) {
            errno = EACCES;
            return false;
        }
        if (faccessat(dirFd_, base_.c_str(), W_OK, AT_EACCESS) != 0) return false;
    }
    if (!OpenTemporary(targetExisted_)) return false;
    if (targetExisted_) {
        // Non-blocking: the target was a regular file a moment ago, but need not be one now.
        const int old = openat(dirFd_, base_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const bool copied = CopyFileAttributes(old, existing, fd_);
        if (!copied) Fail();
        if (old >= 0) close(old);
        if (!copied) {
            Discard();
            return false;
        }
    }
    return true;
}

bool AtomicFileWriter::OpenTemporary(bool replacing)
{
    // A new file gets the mode a plain creation would give it (umask, default ACL); a replacing one
    // starts private and takes the replaced file's mode before it gets a name.
    const mode_t mode = replacing ? 0600 : 0666;
    if (!g_namedOnly) {
        fd_ = openat(dirFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            unnamed_ = true;
            return true;
        }
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName();
        fd_ = openat(dirFd_, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            tmpName_ = std::move(name);
            cleanupSlot_ = tmpcleanup::Register(dirFd_, tmpName_);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (!committed_) Discard();
    if (dirFd_ >= 0) close(dirFd_);
}

void AtomicFileWriter::Discard()
{
    ok_ = false;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!tmpName_.empty()) unlinkat(dirFd_, tmpName_.c_str(), 0);
    tmpName_.clear();
    tmpcleanup::Release(cleanupSlot_);
    cleanupSlot_ = -1;
}

bool AtomicFileWriter::Write(std::string_view bytes)
{
    if (!ok_) return false;
    if (!WriteAll(fd_, bytes)) {
        Fail();
        Discard();
        return false;
    }
    written_ += static_cast<off_t>(bytes.size());
    // A file written in pieces starts its way to the disk while the rest is still being made, so
    // that the flush at Commit has less left to wait for. Only a hint: its failure is harmless.
    constexpr off_t kFlushStep = off_t{4} << 20;
    if (written_ - startedTo_ >= kFlushStep) {
        sync_file_range(fd_, startedTo_, written_ - startedTo_, SYNC_FILE_RANGE_WRITE);
        startedTo_ = written_;
    }
    return true;
}

// Gives the complete unnamed file a name: the target's own when there was none, else a short
// temporary one that the rename below puts in the target's place.
bool AtomicFileWriter::LinkIn()
{
    const std::string proc = "/proc/self/fd/" + std::to_string(fd_);
    auto link = [&](const std::string& name) {
        if (linkat(fd_, "", dirFd_, name.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno == EEXIST) return false;
        return linkat(AT_FDCWD, proc.c_str(), dirFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    if (!targetExisted_ && link(base_)) return true;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName();
        // Registered first: a signal between the link and the rename must not leave the name.
        const int slot = tmpcleanup::Register(dirFd_, name);
        if (link(name)) {
            tmpName_ = std::move(name);
            cleanupSlot_ = slot;
            return true;
        }
        tmpcleanup::Release(slot);
        if (errno != EEXIST) return false;
    }
    return false;
}

bool AtomicFileWriter::Commit()
{
    if (!ok_) return false;
    bool ok = fsync(fd_) == 0;
    if (!ok) Fail();
    if (ok && unnamed_ && !(ok = LinkIn())) Fail();  // needs the open descriptor
    // A late write error of a network file shows here.
    if (close(fd_) != 0 && ok) {
        Fail();
        ok = false;
    }
    fd_ = -1;
    if (ok && !tmpName_.empty() && !(ok = renameat(dirFd_, tmpName_.c_str(), dirFd_, base_.c_str()) == 0)) Fail();
    if (!ok) {
        Discard();
        return false;
    }
    tmpName_.clear();
    tmpcleanup::Release(cleanupSlot_);
    cleanupSlot_ = -1;
    committed_ = true;
    // Make the new name durable; a failure here does not undo a complete file.
    fsync(dirFd_);
    return true;
}

std::string FileNamePart(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace dunmalet
