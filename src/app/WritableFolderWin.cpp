#include "app/WritableFolder.h"

#include <windows.h>

#include <QString>

bool IsWritableFolder(const std::string& folder)
{
    const std::wstring probe =
        QString::fromStdString(folder + "/.dunmalet-write-probe").toStdWString();
    // Gone again when closed; an existing probe of another run counts as a yes too.
    const HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(h);
    return true;
}
