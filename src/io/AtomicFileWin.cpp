#include "io/AtomicFile.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "io/TemporaryFileCleanup.h"
#include "io/TemporaryName.h"
#include "io/WideText.h"

namespace dunmalet {

namespace {

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool WriteAll(HANDLE h, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min<size_t>(bytes.size(), DWORD{1} << 30));
        DWORD done = 0;
        if (!WriteFile(h, bytes.data(), piece, &done, nullptr)) return FailWithLastError();
        bytes.remove_prefix(done);
    }
    return true;
}

}  // namespace

// Every temporary is a named one here.
void AtomicFileWriter::UseNamedTemporaryOnly(bool) {}

bool AtomicFileWriter::Open(const std::string& path)
{
    tmpcleanup::InstallHandlers();
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // The whole path is kept, made absolute: the calls below take paths, not a folder's handle, and
    // the replacing call wants them whole.
    std::wstring target = WideFromUtf8(path);
    const DWORD length = GetFullPathNameW(target.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    if (length == 0 || GetFullPathNameW(target.c_str(), length, full.data(), nullptr) != length - 1)
        return FailWithLastError();
    full.resize(length - 1);
    target = std::move(full);
    base_ = Utf8FromWide(target);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        targetExisted_ = true;
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            errno = EISDIR;
            return false;
        }
        // A read-only file is refused, as one without write permission is on Linux.
        if (attributes & FILE_ATTRIBUTE_READONLY) {
            errno = EACCES;
            return false;
        }
        // Only a file on a disk is replaced, not a device or a pipe that has a name.
        const HANDLE h = CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return FailWithLastError();
        const DWORD type = GetFileType(h);
        CloseHandle(h);
        if (type != FILE_TYPE_DISK) {
            errno = EINVAL;
            return false;
        }
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        return FailWithLastError();
    }
    return OpenTemporary(targetExisted_);
}

bool AtomicFileWriter::OpenTemporary(bool)
{
    const auto slash = base_.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : base_.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder + TemporaryName();
        const std::wstring wide = WideFromUtf8(name);
        // Shared for deletion, so that the console's cleanup can remove it while it is open.
        const HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) continue;
            return FailWithLastError();
        }
        fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
        if (fd_ < 0) {
            CloseHandle(h);
            DeleteFileW(wide.c_str());
            errno = EMFILE;
            return false;
        }
        tmpName_ = std::move(name);
        cleanupSlot_ = tmpcleanup::Register(-1, tmpName_);
        return true;
    }
    errno = EEXIST;
    return false;
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (!committed_) Discard();
}

void AtomicFileWriter::Discard()
{
    ok_ = false;
    if (fd_ >= 0) _close(fd_);
    fd_ = -1;
    if (!tmpName_.empty()) DeleteFileW(WideFromUtf8(tmpName_).c_str());
    tmpName_.clear();
    tmpcleanup::Release(cleanupSlot_);
    cleanupSlot_ = -1;
}

bool AtomicFileWriter::Write(std::string_view bytes)
{
    if (!ok_) return false;
    if (!WriteAll(HandleOf(fd_), bytes)) {
        Fail();
        Discard();
        return false;
    }
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (!ok_) return false;
    bool ok = FlushFileBuffers(HandleOf(fd_)) || FailWithLastError();
    if (!ok) Fail();
    if (_close(fd_) != 0 && ok) {
        Fail();
        ok = false;
    }
    fd_ = -1;
    if (ok) {
        const std::wstring target = WideFromUtf8(base_), temporary = WideFromUtf8(tmpName_);
        // The replaced file's attributes, security and streams stay with the new contents. A target
        // gone meanwhile is written anew.
        bool placed = false;
        if (targetExisted_) {
            // The replacing call keeps them itself; set beforehand, they stay where it does not.
            constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
            const DWORD attributes = GetFileAttributesW(target.c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKept))
                SetFileAttributesW(temporary.c_str(), attributes & kKept);
            placed = ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                  nullptr) != 0;
            if (!placed && GetLastError() != ERROR_FILE_NOT_FOUND) ok = FailWithLastError();
        }
        if (ok && !placed) ok = MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) || FailWithLastError();
        if (!ok) Fail();
    }
    if (!ok) {
        Discard();
        return false;
    }
    tmpName_.clear();
    tmpcleanup::Release(cleanupSlot_);
    cleanupSlot_ = -1;
    committed_ = true;
    return true;
}

std::string FileNamePart(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace dunmalet
