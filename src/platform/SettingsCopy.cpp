#include "platform/SettingsCopy.h"

#include <QFile>

#include <filesystem>
#include <optional>
#include <string>

#include "io/AtomicFile.h"
#include "io/TextFileRead.h"

namespace {

// A few kilobytes at the most; a larger file is none of ours and is not read at all.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

}  // namespace

SettingsCopy::SettingsCopy(const QString& file) : file_(file)
{
    // Without a private folder there is no copy, and nothing is read or kept.
    const QString copy = dir_.isValid() ? dir_.filePath(QStringLiteral("copy.conf")) : QString();
    const std::optional<std::string> bytes = dunmalet::ReadRegularFile(file.toStdString(), kMaxFileBytes);
    if (bytes && !copy.isEmpty()) {
        QFile out(copy);
        if (out.open(QIODevice::WriteOnly)) out.write(bytes->data(), static_cast<qint64>(bytes->size()));
    }
    settings_ = std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

void SettingsCopy::Save()
{
    settings_->sync();
    if (settings_->status() != QSettings::NoError || !dir_.isValid()) return;
    const std::optional<std::string> bytes = dunmalet::ReadRegularFile(settings_->fileName().toStdString(), kMaxFileBytes);
    if (!bytes) return;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file_.toStdString()).parent_path(), ignored);
    dunmalet::WriteFileAtomically(file_.toStdString(), *bytes);
}
