// The reinforcement check: its findings in a dialog that prints them.
#include "app/CCalcDialog.h"

#include "calc/ReinforcementCheckReport.h"
#include "model/Project.h"
#include "ui/CCheckDlg.h"

using dunmalet::BuildReinforcementCheckReport;
using dunmalet::ReinforcementCheckReport;

void CCalcDialog::OnCheckReinforcement()
{
    // The command is grayed in an empty project; the check keeps a stray call from showing nothing.
    if (project_.Sections().empty()) return;
    const ReinforcementCheckReport report = BuildReinforcementCheckReport(project_);
    CCheckDlg dialog(report, [this, &report] { PrintReinforcementCheck(report); }, this);
    services_.RunModal(dialog);
    FocusTable();
}
