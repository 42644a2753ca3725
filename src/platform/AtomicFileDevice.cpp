/*
 * Passes Qt's output on to an atomic file writer.
 */
#include "platform/AtomicFileDevice.h"

AtomicFileDevice::AtomicFileDevice(const std::string& path) : file_(path)
{
    if (file_.Ok()) open(QIODevice::WriteOnly);
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 size)
{
    if (size < 0 || !file_.Write(std::string_view(data, static_cast<size_t>(size)))) return -1;
    return size;
}

bool AtomicFileDevice::Commit()
{
    // A device whose file failed never opened, and a second Commit finds it closed.
    if (!isOpen()) return false;
    close();
    return file_.Commit();
}
