#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text of "recent.conf": an INI file with one key, "projects" in the group "recent", whose value
// is the list of paths in the escaped, comma-separated form of Qt's settings files, so that a list
// written by an earlier version of the program reads back and a list written here reads there.
namespace recentlist {

// The paths the text lists, in order; none when it has no such key. Empty items are dropped.
std::vector<std::string> Parse(std::string_view text);
// The whole file for these paths.
std::string Format(const std::vector<std::string>& paths);

}  // namespace recentlist
