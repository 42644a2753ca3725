#pragma once

#include <string>
#include <string_view>

namespace dunmalet {

// Windows speaks UTF-16 at its calls; the program keeps UTF-8. A broken sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

// The errno value nearest to a Windows error code, so that messages name the reason as on Linux.
int ErrnoFromSystemError(unsigned long code);
// The same for the calling thread's last error, stored in errno; returns false for chaining.
bool FailWithLastError();

}  // namespace dunmalet
