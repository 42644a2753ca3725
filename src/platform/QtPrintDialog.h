#pragma once

#include <functional>

#include "graphics/PrintServices.h"

class QWidget;

// Qt's print dialog (printers and PDF) as the program's print dialog: page range From/To over
// 1..pageCount, no selection choice, copies and collation left to the printer. Printing to a
// file writes it atomically; `onWriteFailure` reports a file that could not be written.
class QtPrintDialog : public gfx::PrintDialog {
public:
    QtPrintDialog(QWidget* parent, std::function<void()> onWriteFailure)
        : parent_(parent), onWriteFailure_(std::move(onWriteFailure)) {}
    std::optional<gfx::PrintChoice> Run(int pageCount) override;

private:
    QWidget* parent_;
    std::function<void()> onWriteFailure_;
};
