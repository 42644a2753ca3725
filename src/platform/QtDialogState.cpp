#include "platform/QtDialogState.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdint>
#include <memory>

#include "io/RegularFile.h"

namespace {

// Qt's own state takes a few kilobytes.
constexpr std::uint64_t kMaxStateBytes = std::uint64_t{1} << 20;

bool SafeToRead(const QString& path)
{
    const dunmalet::RegularFile file(path.toStdString());
    if (file.IsOpen()) return file.Size() <= kMaxStateBytes;
    // Nothing there yet: Qt starts from its defaults and writes the file later.
    return errno == ENOENT;
}

void PointQtAt(const QString& folder)
{
    // Qt's dialogs read their state through the default format and the user's scope; the program's
    // own settings do not go through QSettings, so nothing else moves.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

}  // namespace

void CheckQtDialogState()
{
    // Qt names the file after the organisation its dialogs keep their settings under.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (SafeToRead(folder + QStringLiteral("/QtProject.conf"))) {
        PointQtAt(folder);
        return;
    }
    static std::unique_ptr<QTemporaryDir> aside;
    if (!aside) aside = std::make_unique<QTemporaryDir>();
    PointQtAt(aside->path());
}
