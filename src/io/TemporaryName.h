#pragma once

#include <string>

namespace dunmalet {

// A short random name for a temporary file beside a target (".~dml" and ten letters or digits),
// so that a temporary beside a name at the length limit stays within it.
std::string TemporaryName();

}  // namespace dunmalet
