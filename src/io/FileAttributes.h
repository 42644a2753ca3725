#pragma once

#include <sys/stat.h>

namespace dunmalet {

// Gives a new file what the file it replaces had: its owner and group as far as the process may
// set them, its extended attributes (the access ACL among them), and exactly its mode. Only a mode
// that cannot be set is a failure: an owner or an attribute the process may not give is skipped.
bool CopyFileAttributes(int fromFd, const struct stat& from, int toFd);

}  // namespace dunmalet
