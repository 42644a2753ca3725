/*
 * Opens through the Windows API, which allows sharing and a type check, then wraps the handle in a
 * C descriptor for the shared read and close code.
 */
#include "io/RegularFile.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "io/WideText.h"

namespace dunmalet {

RegularFile::RegularFile(const std::string& path)
{
    const std::wstring wide = WideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    // CreateFileW would fail on a folder with an access error; testing first lets errno be 0
    // instead.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = 0;
        return;
    }
    const HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        FailWithLastError();
        return;
    }
    // A device or a pipe is refused at once, as a FIFO is: reading one could wait for ever.
    LARGE_INTEGER size{};
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
        CloseHandle(h);
        errno = 0;
        return;
    }
    // On success the descriptor owns the handle, and closing it closes both. On failure the handle
    // still has to be closed here.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        errno = EMFILE;
        return;
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(size.QuadPart);
}

}  // namespace dunmalet
