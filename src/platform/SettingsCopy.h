#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// QSettings over a private copy of a small file in the user's configuration folder. QSettings opens
// its file with a blocking open and reads it whole; the copy is taken through the bounded
// non-blocking reader instead, so that a FIFO, a device or a huge file in the file's place reads as
// no file at all, and what is set goes back whole through a temporary that replaces the file
// (something other than a regular file there is left alone).
class SettingsCopy {
public:
    explicit SettingsCopy(const QString& file);

    QSettings& Settings() { return *settings_; }
    // Writes what was set to the file, its folder made when needed; a value that cannot be kept is
    // not worth a message.
    void Save();

private:
    QString file_;
    QTemporaryDir dir_;
    std::unique_ptr<QSettings> settings_;
};
