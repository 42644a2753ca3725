#include "app/RecentProjects.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/RecentListText.h"
#include "io/AtomicFile.h"
#include "io/TextFileRead.h"

namespace {

// Eight paths take a few kilobytes even at the longest; a larger file is no list of ours and is
// not read at all.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

}  // namespace

RecentProjects::RecentProjects(std::string configDir) : file_(std::move(configDir) + "/recent.conf") {}

std::vector<std::string> RecentProjects::Paths() const
{
    // Only a regular file is read, without waiting: a pipe or a device in its place would hold up
    // the window before it shows. Anything else is as if there were no list.
    const std::optional<std::string> text = dunmalet::ReadRegularFile(file_, kMaxFileBytes);
    if (!text) return {};
    std::vector<std::string> paths = recentlist::Parse(*text);
    if (static_cast<int>(paths.size()) > kMaxCount) paths.resize(kMaxCount);
    return paths;
}

void RecentProjects::Add(const std::string& path)
{
    const std::string absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    const std::vector<std::string> before = Paths();
    std::vector<std::string> paths = before;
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

void RecentProjects::Store(const std::vector<std::string>& paths) const
{
    // Written whole through a temporary that replaces the file, so a failed write keeps the previous
    // list; something other than a regular file in its place is left alone. A list that cannot be
    // kept is not worth a message.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ignored);
    dunmalet::WriteFileAtomically(file_, recentlist::Format(paths));
}
