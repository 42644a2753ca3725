/*
 * Opens on construction, records the first failure's reason, and offers a one-call write.
 */
#include "io/AtomicFile.h"

#include <cerrno>

namespace dunmalet {

AtomicFileWriter::AtomicFileWriter(const std::string& path)
{
    ok_ = Open(path);
    if (!ok_) Fail();
}

void AtomicFileWriter::Fail()
{
    // EIO stands in for an unset errno, so a failure never reports 0.
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error)
{
    AtomicFileWriter file(path);
    const bool written = file.Write(bytes) && file.Commit();
    if (error) *error = file.Error();
    return written;
}

}  // namespace dunmalet
