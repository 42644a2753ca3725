#include "ui/CCheckDlg.h"

#include "calc/ReinforcementCheckReport.h"
#include "ui/DialogControls.h"
#include "ui/ReportView.h"

using dunmalet::ReinforcementCheckReport;

CCheckDlg::CCheckDlg(const ReinforcementCheckReport& report, std::function<void()> print, QWidget* parent)
    : QDialog(parent)
{
    controls::Template(this, QStringLiteral("Проверка армирования"), 340, 247);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    report_ = reportview::Create(this);
    reportview::AddPrintAndOk(this, std::move(print));
    reportview::Fill(report_, "\t\t\t", report.heading + "\n", "\n" + report.Body());
}
