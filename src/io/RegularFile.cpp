/*
 * Closes the descriptor, if the constructor stored one; otherwise fd_ is still -1.
 */
#include "io/RegularFile.h"

namespace dunmalet {

RegularFile::~RegularFile()
{
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace dunmalet
