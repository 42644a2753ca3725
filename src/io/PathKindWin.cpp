/*
 * Sorts a path by its attributes first, then opens it to tell a disk file from a device or pipe.
 */
#include "io/PathKind.h"

#include <windows.h>

#include "io/WideText.h"

namespace dunmalet {

PathKind KindOfPath(const std::string& path)
{
    const std::wstring wide = WideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::Folder;
    // Access 0 asks for neither reading nor writing, enough for GetFileType.
    const HANDLE h = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The attributes were found, so a path that will not open still counts as a regular file.
    if (h == INVALID_HANDLE_VALUE) return PathKind::RegularFile;
    const DWORD type = GetFileType(h);
    CloseHandle(h);
    return type == FILE_TYPE_DISK ? PathKind::RegularFile : PathKind::Other;
}

}  // namespace dunmalet
