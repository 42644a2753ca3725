// The commands that hand the project to the printouts, the scheme view and the drawing export.
#include "app/CCalcDialog.h"

void CCalcDialog::PrintTable() {}

void CCalcDialog::PrintCalculation(Section&) {}

void CCalcDialog::ShowScheme(int) {}

bool CCalcDialog::ExportTo(const std::string&) { return true; }
