#include "ui/CCheckDlg.h"

#include "calc/ReinforcementCheckReport.h"
#include "ui/DialogControls.h"
#include "ui/ReportView.h"

using dunmalet::ReinforcementCheckReport;

CCheckDlg::CCheckDlg(const ReinforcementCheckReport& report, std::function<void()> print, QWidget* parent)
    : QDialog(parent)
{
    // Wide enough for most findings to take one line, tall enough for the norms and a section's
    // findings below them.
    const reportview::Layout layout{.dialogWidth = 640, .viewHeight = 309};
    controls::Template(this, QStringLiteral("Проверка армирования"), layout.dialogWidth, layout.DialogHeight());
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    report_ = reportview::Create(this, layout);
    reportview::AddPrintAndOk(this, std::move(print), layout);
    reportview::Fill(report_, "\t\t\t", report.heading + "\n", "\n" + report.Body());
}
