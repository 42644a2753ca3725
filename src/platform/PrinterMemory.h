#pragma once

#include <QSizeF>
#include <QString>

class QPrinter;

// The print dialog's last choices, kept in a file of the user's configuration folder so that they
// outlive the program: the printer or the file printed to, and the paper of each kind of printout
// (the drawing's sheets apart from the pages of the other printouts).
class PrinterMemory {
public:
    explicit PrinterMemory(QString file) : file_(std::move(file)) {}

    // Presets a new printer: the last printer while it is still there, or the last file, named as
    // `suggestedFile` is when one is given (in the folder printed to last, else in its own); the
    // paper last chosen for printouts laid out for `preferredMm` (empty: the other printouts), else
    // that paper, without margins on a file, where the printer offers it.
    void Apply(QPrinter& printer, QSizeF preferredMm, const QString& suggestedFile) const;
    // Keeps what the user chose for printouts laid out for `preferredMm`.
    void Keep(const QPrinter& printer, QSizeF preferredMm) const;

private:
    QString file_;
};
