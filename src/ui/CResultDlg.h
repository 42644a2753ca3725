#pragma once

#include <QDialog>

#include <functional>

namespace dunmalet { struct Section; }
class QFont;
class QTextEdit;

// "Результаты расчета": the results report of one section in a read-only rich-text view. "Печать"
// prints the same section through the main window while this dialog stays open.
class CResultDlg : public QDialog {
    Q_OBJECT
public:
    CResultDlg(const dunmalet::Section& section, std::function<void()> printCalculation, QWidget* parent = nullptr);

    QTextEdit* Report() const { return report_; }

    // Arial, 15 logical units high, as the report is set in.
    static QFont ReportFont();

private:
    QTextEdit* report_;
};
