#pragma once

#include <string_view>

namespace dunmalet {

// Somewhere bytes go in pieces: a file being written, standard output, memory.
class ByteOutput {
public:
    virtual ~ByteOutput() = default;
    // False when the bytes could not be written; the output is then of no further use.
    virtual bool Write(std::string_view bytes) = 0;
};

}  // namespace dunmalet
