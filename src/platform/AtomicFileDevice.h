#pragma once

#include <QIODevice>

#include <string>

#include "io/AtomicFile.h"

// A write-only Qt device over an AtomicFileWriter, so that what Qt writes (a PDF, say) goes to its
// file as it is made and replaces the target only at Commit.
class AtomicFileDevice : public QIODevice {
public:
    explicit AtomicFileDevice(const std::string& path);
    bool Commit();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    dunmalet::AtomicFileWriter file_;
};
