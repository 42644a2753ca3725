#pragma once

#include <string>

namespace dunmalet {

// Why a file could not be read, in the system's words: the readers leave errno as the failing call
// set it, except for what is no regular file (a folder, a device), which they refuse themselves.
// Empty when nothing is known.
std::string OpenFailureReason(const std::string& path, int error);

// Why a file could not be written; empty when nothing is known.
std::string CreateFailureReason(int error);

}  // namespace dunmalet
