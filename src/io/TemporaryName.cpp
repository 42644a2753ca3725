/*
 * Builds the name from a fixed prefix and ten random characters; each thread seeds its own
 * generator once, so concurrent calls share no state.
 */
#include "io/TemporaryName.h"

#include <unistd.h>

#include <cstdint>
#include <random>

namespace dunmalet {

std::string TemporaryName()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 rng{std::random_device{}() ^ static_cast<std::uint64_t>(getpid())};
    std::string name = ".~dml";
    for (int i = 0; i < 10; ++i) name += kChars[rng() % (sizeof kChars - 1)];
    return name;
}

}  // namespace dunmalet
