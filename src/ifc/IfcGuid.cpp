#include "ifc/IfcGuid.h"

namespace dunmalet {

namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

// A bijection of 64-bit numbers that scatters neighbours, so identifiers do not read as a count.
std::uint64_t Mix(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

IfcGuids::IfcGuids(std::string_view seed)
{
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (const char c : seed) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    seed_ = h;
}

std::string IfcGuids::Next()
{
    char out[22];
    Next(out);
    return std::string(out, sizeof out);
}

void IfcGuids::Next(char (&out)[22])
{
    const std::uint64_t n = counter_++;
    // The low half is a bijection of the counter: unique within the file whatever the seed.
    Encode(Mix(seed_ + Mix(n)), Mix(n) ^ seed_, out);
}

std::string IfcGuids::Encode(std::uint64_t high, std::uint64_t low)
{
    char out[22];
    Encode(high, low, out);
    return std::string(out, sizeof out);
}

void IfcGuids::Encode(std::uint64_t high, std::uint64_t low, char (&out)[22])
{
    // 22 digits of 6 bits hold 132 bits: the first digit carries the top 2 bits of 128.
    for (int i = 21; i >= 0; --i) {
        out[i] = kDigits[low & 63];
        low = (low >> 6) | (high << 58);
        high >>= 6;
    }
}

}  // namespace dunmalet
