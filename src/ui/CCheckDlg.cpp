#include "ui/CCheckDlg.h"

#include "calc/ReinforcementCheckReport.h"
#include "ui/DialogControls.h"
#include "ui/ReportView.h"

using dunmalet::ReinforcementCheckReport;

CCheckDlg::CCheckDlg(const ReinforcementCheckReport& report, std::function<void()> print, QWidget* parent)
    : QDialog(parent)
{
    // Wide enough for a section's line with both findings to wrap once at most.
    const reportview::Layout layout{.dialogWidth = 560};
    controls::Template(this, QStringLiteral("Проверка армирования"), layout.dialogWidth, 247);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    report_ = reportview::Create(this, layout);
    reportview::AddPrintAndOk(this, std::move(print), layout);
    reportview::Fill(report_, "\t\t\t", report.heading + "\n", "\n" + report.Body());
}
