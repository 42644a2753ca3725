#pragma once

#include <cstdint>

namespace dunmalet {

// 32-bit integer products as the calculation forms them; the accepted input ranges keep them in
// range, and unsigned arithmetic keeps even a wrap well defined.
inline int Mul32(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace dunmalet
