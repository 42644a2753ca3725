#include "app/RecentProjects.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace {

const QString kKey = QStringLiteral("recent/projects");

}  // namespace

RecentProjects::RecentProjects(std::string configDir) : file_(std::move(configDir) + "/recent.conf") {}

std::vector<std::string> RecentProjects::Paths() const
{
    QSettings settings(QString::fromStdString(file_), QSettings::IniFormat);
    std::vector<std::string> paths;
    for (const QString& p : settings.value(kKey).toStringList()) {
        if (p.isEmpty() || static_cast<int>(paths.size()) == kMaxCount) continue;
        paths.push_back(p.toStdString());
    }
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
    QStringList list;
    for (const std::string& p : paths) list << QString::fromStdString(p);
    // QSettings writes its file through a temporary that replaces it, so a failed write keeps the
    // previous list. A list that cannot be kept is not worth a message.
    QSettings settings(QString::fromStdString(file_), QSettings::IniFormat);
    settings.setValue(kKey, list);
    settings.sync();
}
