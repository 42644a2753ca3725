#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace dunmalet {

// A file written in pieces that replaces its target only once it is complete: the bytes go to an
// unnamed temporary file in the target's folder (or, where the file system has none, a short-named
// one that any signal ending the process removes), are flushed to disk at Commit, and only then take the
// target's place by a rename. An object destroyed without a successful Commit removes what it wrote
// and leaves the target as it was. The new file keeps the replaced one's mode, owner, group, ACL
// and extended attributes; a symbolic link keeps pointing at the replaced file, a hard link is
// broken (the other names keep the old contents). Refused: a target without any write permission
// bit (for root too), one that is no regular file, and a symbolic-link loop.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False once any step has failed (also when the target exists and may not be written).
    bool Ok() const { return ok_; }
    // Why the first failed step failed (an errno value), 0 while none has. Kept here, not in errno,
    // so that a write made on another thread or followed by other calls still tells its reason.
    int Error() const { return error_; }
    // Appends bytes; false (and the writer failed for good) when they could not be written.
    bool Write(std::string_view bytes);
    // Flushes and puts the file in place of the target; false when any step failed, the
    // temporary file then removed.
    bool Commit();

    // Tests: behave as on a file system without unnamed temporary files.
    static void UseNamedTemporaryOnly(bool on);

private:
    bool Open(const std::string& path);
    bool OpenTemporary(bool replacing);
    bool LinkIn();
    // Keeps errno as the reason, unless an earlier step has left one.
    void Fail();
    void Discard();

    std::string base_;      // the target's name in its folder
    std::string tmpName_;   // the named temporary, while there is one
    int dirFd_ = -1;
    int fd_ = -1;
    int cleanupSlot_ = -1;
    off_t written_ = 0;     // bytes written so far
    off_t startedTo_ = 0;   // the end of what has been handed to the disk
    bool unnamed_ = false;  // fd_ is an unnamed temporary file
    bool targetExisted_ = false;
    bool ok_ = false;
    bool committed_ = false;
    int error_ = 0;
};

// The whole file in one call, through AtomicFileWriter. Returns false (and leaves no temporary
// file) when any step fails, its reason in *error when given.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error = nullptr);

// The name and extension of a path, without its folder.
std::string FileNamePart(const std::string& path);

}  // namespace dunmalet
