#pragma once

#include <string>

namespace dunmalet {

// What a path names, for the messages that say why a file could not be read.
enum class PathKind { Missing, Folder, RegularFile, Other };
PathKind KindOfPath(const std::string& path);

}  // namespace dunmalet
