/*
 * Asks the dynamic linker which loaded file holds the address and looks for Qt 6's library prefix
 * in its path; an address in no loaded file counts as not Qt's.
 */
#include "app/AllocationCaller.h"

#include <dlfcn.h>

#include <cstring>

bool MadeByQt(const void* caller)
{
    Dl_info info{};
    return dladdr(caller, &info) != 0 && info.dli_fname != nullptr && std::strstr(info.dli_fname, "libQt6") != nullptr;
}
