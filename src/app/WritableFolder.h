#pragma once

#include <string>

// Whether the user may create files in the folder (UTF-8 path). On Windows the folder's access
// list decides, which the read-only attribute does not show, so a file is tried there.
bool IsWritableFolder(const std::string& folder);
