#pragma once

#include <string>
#include <string_view>

// Writes a whole file so that a failure never destroys what was there: the bytes go to a temporary
// file in the target's folder, are flushed to disk, and only then replace the target by a rename.
// An existing file keeps its permissions; a symbolic link keeps pointing at the replaced file.
// Returns false (and leaves no temporary file) when any step fails, also when the target exists and
// may not be written.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// The name and extension of a path, without its folder.
std::string FileNamePart(const std::string& path);
