#pragma once

#include <string>
#include <string_view>

#include "io/ByteOutput.h"

namespace dunmalet {

// Bytes gathered in memory.
class StringOutput : public ByteOutput {
public:
    bool Write(std::string_view bytes) override
    {
        text += bytes;
        return true;
    }
    std::string text;
};

}  // namespace dunmalet
