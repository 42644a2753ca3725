// The commands that hand the project to the printouts, the scheme view and the drawing export.
#include "app/CCalcDialog.h"

#include "dxf/DrawingRecorder.h"
#include "dxf/ExportDrawing.h"
#include "graphics/PrintReinforcementCheck.h"
#include "ifc/ExportIfc.h"
#include "graphics/PrintSectionCalculation.h"
#include "graphics/PrintSectionTable.h"
#include "model/Project.h"
#include "platform/MessageBoxSink.h"
#include "ui/CDrawingDlg.h"
#include "ui/CGraphDlg.h"

using dunmalet::BuildDrawingModel;
using dunmalet::ExportDrawing;
using dunmalet::Progress;
using dunmalet::ReinforcementCheckReport;
using dunmalet::Section;

// The print methods below call this for their dialog. It belongs to the services and is only lent
// here by reference. A new project has an empty filePath_, so no file name is suggested for it.
gfx::PrintDialog& CCalcDialog::PrintDialog()
{
    gfx::PrintDialog& dialog = services_.PrintDialog();
    if (!filePath_.empty()) dialog.SuggestFile(DialogStart("pdf"));
    return dialog;
}

void CCalcDialog::PrintTable()
{
    MessageBoxSink sink(services_);
    // The printout gets a raw pointer from progress, which ends with this method.
    const std::unique_ptr<Progress> progress = services_.BeginProgress("Печать...");
    gfx::PrintSectionTable(project_, PrintDialog(), sink, progress.get());
}

void CCalcDialog::PrintCalculation(Section& section)
{
    MessageBoxSink sink(services_);
    const std::unique_ptr<Progress> progress = services_.BeginProgress("Печать...");
    gfx::PrintSectionCalculation(project_, section, section.scheme, PrintDialog(), sink,
                                 progress.get());
}

void CCalcDialog::ShowScheme(int position)
{
    CGraphDlg dialog(project_, position, this);
    services_.RunModal(dialog);
}

void CCalcDialog::PrintReinforcementCheck(const ReinforcementCheckReport& report)
{
    // Unlike the two printouts above, this one runs without a progress.
    MessageBoxSink sink(services_);
    gfx::PrintReinforcementCheck(project_, report, PrintDialog(), sink);
}

// The export's result code is returned unchanged. error is optional and goes straight through to
// the exporter, null by default.
int CCalcDialog::ExportTo(const std::string& path, int* error)
{
    const std::unique_ptr<Progress> progress = services_.BeginProgress("Сохранение чертежа...");
    return ExportDrawing(project_, path, progress.get(), error);
}

// Takes the same arguments and returns the same type as ExportTo, so either one fits the exportTo
// callback of ExportFile.
int CCalcDialog::ExportModelTo(const std::string& path, int* error)
{
    const std::unique_ptr<Progress> progress = services_.BeginProgress("Сохранение модели...");
    return dunmalet::ExportIfc(project_, path, dunmalet::IfcExportTime(), progress.get(), error);
}

void CCalcDialog::ShowDrawing()
{
    // Declared before the dialog that is given it, so it is destroyed after the dialog. It is
    // filled once, before the dialog is made.
    gfx::Drawing drawing;
    BuildDrawingModel(project_, drawing);
    CDrawingDlg dialog(drawing, services_, "Заказ N " + project_.settings.orderNumber + " - чертеж",
                       DialogStart("pdf"), this);
    services_.RunModal(dialog);
}
