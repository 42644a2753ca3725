#pragma once

// Whether the code at the return address lies in one of Qt's libraries. Qt is not exception-safe
// (its destructors are noexcept), so a failure inside Qt's own code ends any Qt program: only
// allocations that the program's code and the C++ library make are failed.
bool MadeByQt(const void* caller);
