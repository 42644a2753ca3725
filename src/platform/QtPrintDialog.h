#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

#include "graphics/PrintServices.h"
#include "platform/PrinterMemory.h"

class QWidget;

// Qt's print dialog (printers and PDF) as the program's print dialog: page range From/To over
// 1..pageCount, no selection choice, copies and collation left to the printer. Printing to a
// file writes it atomically; `onWriteFailure` reports a file that could not be written. The dialog
// stands over the window `parent` names when it opens, and starts with the choices of the last
// print, which `memory` keeps.
class QtPrintDialog : public gfx::PrintDialog {
public:
    QtPrintDialog(std::function<QWidget*()> parent, std::function<void(const QString&)> onWriteFailure,
                  PrinterMemory memory)
        : parent_(std::move(parent)), onWriteFailure_(std::move(onWriteFailure)), memory_(std::move(memory)) {}
    std::optional<gfx::PrintChoice> Run(int pageCount) override;
    void PreferPaper(double widthMm, double heightMm) override { preferred_ = QSizeF(widthMm, heightMm); }
    void SuggestFile(std::string_view path) override
    {
        suggested_ = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    }

private:
    std::function<QWidget*()> parent_;
    std::function<void(const QString&)> onWriteFailure_;
    PrinterMemory memory_;
    QSizeF preferred_;
    QString suggested_;
};
