// The commands that hand the project to the printouts, the scheme view and the drawing export.
#include "app/CCalcDialog.h"

#include "dxf/ExportDrawing.h"
#include "graphics/PrintSectionCalculation.h"
#include "graphics/PrintSectionTable.h"
#include "model/Project.h"
#include "ui/CGraphDlg.h"

namespace {

// Failures of a print job are shown as any other message of the main window.
class MessageBoxSink : public gfx::MessageSink {
public:
    explicit MessageBoxSink(UiServices& services) : services_(services) {}
    void ShowMessage(std::string_view text) override
    {
        services_.ShowMessage(text, UiServices::Buttons::Ok, UiServices::Icon::Exclamation);
    }

private:
    UiServices& services_;
};

}  // namespace

void CCalcDialog::PrintTable()
{
    MessageBoxSink sink(services_);
    const std::unique_ptr<Progress> progress = services_.BeginProgress("Печать...");
    gfx::PrintSectionTable(project_, services_.PrintDialog(), sink, progress.get());
}

void CCalcDialog::PrintCalculation(Section& section)
{
    MessageBoxSink sink(services_);
    gfx::PrintSectionCalculation(project_, section, services_.PrintDialog(), sink);
}

void CCalcDialog::ShowScheme(int position)
{
    CGraphDlg dialog(project_, position, this);
    services_.RunModal(dialog);
}

int CCalcDialog::ExportTo(const std::string& path)
{
    const std::unique_ptr<Progress> progress = services_.BeginProgress("Сохранение чертежа...");
    return ExportDrawing(project_, path, progress.get());
}
