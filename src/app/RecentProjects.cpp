/*
 * Maintains a most-recent-first list of paths whose only home is the file: Paths, Add and Remove
 * read it afresh, and the last two write through Store only when the list changed.
 */
#include "app/RecentProjects.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>

#include "app/ConfigFile.h"

namespace {

constexpr std::string_view kGroup = "recent";
constexpr std::string_view kKey = "projects";

}  // namespace

RecentProjects::RecentProjects(std::string configDir) : file_(std::move(configDir) + "/recent.conf") {}

std::vector<std::string> RecentProjects::Paths() const
{
    std::vector<std::string> paths = configfile::Read(file_, kGroup, kKey);
    if (static_cast<int>(paths.size()) > kMaxCount) paths.resize(kMaxCount);
    return paths;
}

void RecentProjects::Add(const std::string& path)
{
    // A relative path is resolved against the current folder, so that one file is not listed under
    // two spellings.
    const std::string absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    const std::vector<std::string> before = Paths();
    std::vector<std::string> paths = before;
    // Erasing before inserting moves a known path to the front: A, B, C becomes C, A, B when C is
    // added.
    std::erase(paths, absolute);
    paths.insert(paths.begin(), absolute);
    if (static_cast<int>(paths.size()) > kMaxCount) paths.resize(kMaxCount);
    // Opening the file opened last changes nothing: no write, which would wait for the disk.
    if (paths != before) Store(paths);
}

void RecentProjects::Remove(const std::string& path)
{
    std::vector<std::string> paths = Paths();
    if (std::erase(paths, path) > 0) Store(paths);
}

void RecentProjects::Store(const std::vector<std::string>& paths) const { configfile::Write(file_, kGroup, kKey, paths); }
