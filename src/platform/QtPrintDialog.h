#pragma once

#include "graphics/PrintServices.h"

class QWidget;

// Qt's print dialog (printers and PDF) as the program's print dialog: page range From/To over
// 1..pageCount, no selection choice, copies and collation left to the printer.
class QtPrintDialog : public gfx::PrintDialog {
public:
    explicit QtPrintDialog(QWidget* parent) : parent_(parent) {}
    std::optional<gfx::PrintChoice> Run(int pageCount) override;

private:
    QWidget* parent_;
};
