#pragma once

#include "io/AtomicFile.h"
#include "io/ByteOutput.h"

namespace dunmalet {

// The pieces of a file being written atomically, as a byte output.
class AtomicFileOutput : public ByteOutput {
public:
    explicit AtomicFileOutput(AtomicFileWriter& file) : file_(file) {}
    bool Write(std::string_view bytes) override { return file_.Write(bytes); }

private:
    AtomicFileWriter& file_;
};

}  // namespace dunmalet
