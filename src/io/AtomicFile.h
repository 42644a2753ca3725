#pragma once

#include <string>
#include <string_view>

// A file written in pieces that replaces its target only once it is complete: the bytes go to a
// temporary file in the target's folder, are flushed to disk at Commit, and only then replace the
// target by a rename. An object destroyed without a successful Commit removes what it wrote and
// leaves the target as it was. An existing file keeps its permissions; a symbolic link keeps
// pointing at the replaced file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False once any step has failed (also when the target exists and may not be written).
    bool Ok() const { return ok_; }
    // Appends bytes; false (and the writer failed for good) when they could not be written.
    bool Write(std::string_view bytes);
    // Flushes and puts the file in place of the target; false when any step failed, the
    // temporary file then removed.
    bool Commit();

private:
    void Discard();

    std::string target_;
    std::string tmp_;
    int fd_ = -1;
    bool ok_ = false;
    bool committed_ = false;
};

// The whole file in one call, through AtomicFileWriter. Returns false (and leaves no temporary
// file) when any step fails.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// The name and extension of a path, without its folder.
std::string FileNamePart(const std::string& path);
