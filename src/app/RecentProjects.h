#pragma once

#include <string>
#include <vector>

// The projects last opened or saved, most recent first, kept in the user's configuration folder so
// that every run of the program offers them.
class RecentProjects {
public:
    static constexpr int kMaxCount = 8;

    // configDir: the program's configuration folder; the list lives in "recent.conf" there.
    explicit RecentProjects(std::string configDir);

    // Full paths, most recent first; at most kMaxCount.
    std::vector<std::string> Paths() const;
    // Puts a path first (the path is made absolute); an older mention of it goes.
    void Add(const std::string& path);
    void Remove(const std::string& path);

private:
    void Store(const std::vector<std::string>& paths) const;

    std::string file_;
};
