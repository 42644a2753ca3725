// The section commands of the main window: add, edit, copy, delete, results and settings.
#include "app/CCalcDialog.h"

void CCalcDialog::OnAddSection() {}

void CCalcDialog::OnEditSection() {}

void CCalcDialog::OnCopySection() {}

void CCalcDialog::OnDeleteSection() {}

void CCalcDialog::OnSettings() {}

void CCalcDialog::OnShowResults() {}
