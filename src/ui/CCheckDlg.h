#pragma once

#include <QDialog>

#include <functional>

namespace dunmalet { struct ReinforcementCheckReport; }
class QTextEdit;

// "Проверка армирования": what the reinforcement check finds in the project, in a read-only
// rich-text view set like the results report. "Печать" prints the same findings through the main
// window while this dialog stays open.
class CCheckDlg : public QDialog {
    Q_OBJECT
public:
    CCheckDlg(const dunmalet::ReinforcementCheckReport& report, std::function<void()> print, QWidget* parent = nullptr);

    QTextEdit* Report() const { return report_; }

private:
    QTextEdit* report_;
};
