#include "io/AtomicFile.h"

namespace dunmalet {

bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error)
{
    AtomicFileWriter file(path);
    const bool written = file.Write(bytes) && file.Commit();
    if (error) *error = file.Error();
    return written;
}

}  // namespace dunmalet
