/*
 * Asks the system for write permission without creating a file.
 */
#include "app/WritableFolder.h"

#include <unistd.h>

bool IsWritableFolder(const std::string& folder) { return access(folder.c_str(), W_OK) == 0; }
