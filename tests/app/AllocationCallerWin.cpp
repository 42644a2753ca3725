/*
 * Finds the loaded module that holds the address and looks for "Qt6" in its file path; when the
 * module or its path cannot be had, the answer is false.
 */
#include "app/AllocationCaller.h"

#include <windows.h>

#include <cwchar>

bool MadeByQt(const void* caller)
{
    HMODULE module = nullptr;
    // The reference count is left unchanged, so the handle needs no FreeLibrary.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(caller), &module))
        return false;
    wchar_t name[MAX_PATH];
    const DWORD n = GetModuleFileNameW(module, name, MAX_PATH);
    // A path too long for the buffer is cut and reported as n == MAX_PATH, hence the upper bound.
    return n > 0 && n < MAX_PATH && std::wcsstr(name, L"Qt6") != nullptr;
}
