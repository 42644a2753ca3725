#pragma once

#include <string>
#include <string_view>

#include "io/ByteOutput.h"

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
