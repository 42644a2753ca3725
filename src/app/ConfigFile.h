#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's small files in the user's configuration folder ("recent.conf", "csv.conf"): INI text
// with one key, whose value is a list in the escaped, comma-separated form of Qt's settings files,
// so that a file written by an earlier version of the program reads back, and the bytes written are
// the ones it wrote.
namespace configfile {

// The values `text` gives the key in the group, in order (one for a plain value); none when it has
// no such key. Empty values are dropped.
std::vector<std::string> Parse(std::string_view text, std::string_view group, std::string_view key);
// The whole file for the key holding these values.
std::string Format(std::string_view group, std::string_view key, const std::vector<std::string>& values);

// The values the file at `path` gives the key. Only a regular file of a sane size is read, without
// waiting: a pipe or a device in its place would hold the window up, a huge file would be read
// whole. Anything else is as if there were no file.
std::vector<std::string> Read(const std::string& path, std::string_view group, std::string_view key);
// Writes the file anew (its folder made when needed) through a temporary that replaces it, so a
// failed write keeps the previous one; something other than a regular file in its place is left
// alone. A value that cannot be kept is not worth a message.
void Write(const std::string& path, std::string_view group, std::string_view key,
           const std::vector<std::string>& values);

}  // namespace configfile
