// The section commands of the main window: add, edit, copy, delete, results and settings.
#include "app/CCalcDialog.h"

#include "calc/CalculateSections.h"
#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "platform/UiServices.h"
#include "ui/CInputDlg.h"
#include "ui/CResultDlg.h"
#include "ui/CiniDlg.h"

using dunmalet::CalculateSections;
using dunmalet::CalculationState;
using dunmalet::PartProgress;
using dunmalet::Progress;
using dunmalet::ProjectSettings;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

// The dialogs' validation texts go through the desktop services like every other message.
WarningFn WarnThrough(UiServices& services)
{
    return [&services](QWidget*, const QString& text) {
        services.ShowMessage(text.toStdString(), UiServices::Buttons::Ok, UiServices::Icon::Exclamation);
    };
}

}  // namespace

void CCalcDialog::OnAddSection()
{
    CInputDlg dialog(project_, this);
    dialog.SetWarningHandler(WarnThrough(services_));
    if (services_.RunModal(dialog) != QDialog::Accepted) return;
    const int selectionBefore = table_->SelectionMark();

    Section& section = project_.AppendSection();
    dialog.StoreInto(section);
    SectionCalculator::Calculate(project_, section);
    project_.Recount();

    table_->AppendRow();
    RefreshCounts();   // after the row: the remarks are counted from the table's rows
    FocusTable();
    const int last = table_->RowCount() - 1;
    table_->SetSelectionMark(last);
    table_->SetRowSelectedFocused(last);

    history_.RecordAppend(last, 1, selectionBefore, last);
    CommandDone();
    SetCommandState(CommandState::HasSections);
}

void CCalcDialog::OnEditSection()
{
    const int row = table_->SelectionMark();
    Section* section = row < 0 ? nullptr : project_.SectionAt(row);
    if (!section) return;

    CInputDlg dialog(project_, this);
    dialog.SetWarningHandler(WarnThrough(services_));
    dialog.LoadFrom(*section);
    if (services_.RunModal(dialog) != QDialog::Accepted) return;

    const Section before = *section;
    dialog.StoreInto(*section);
    SectionCalculator::Calculate(project_, *section);

    table_->FillRow(row);
    table_->SetRowSelectedFocused(row);
    FocusTable();
    table_->SetSelectionMark(row);

    RefreshCounts();
    history_.RecordEdit(row, before, row, row);
    CommandDone();
}

void CCalcDialog::OnCopySection()
{
    if (project_.Sections().empty()) {
        ShowInfo("Нет исходных данных");
        return;
    }
    const int row = table_->SelectionMark();
    const Section* source = row < 0 ? nullptr : project_.SectionAt(row);
    if (!source) return;

    Section& copy = project_.AppendCopy(*source);
    project_.Recount();
    SectionCalculator::Calculate(project_, copy);

    table_->AppendRow();
    FocusTable();
    const int last = table_->RowCount() - 1;
    table_->SetSelectionMark(last);
    table_->SetRowSelectedFocused(last);

    RefreshCounts();
    history_.RecordAppend(last, 1, row, last);
    CommandDone();
}

void CCalcDialog::OnDeleteSection()
{
    const int row = table_->SelectionMark();
    if (row < 0 || !project_.SectionAt(row)) return;
    if (services_.ShowMessage("Удалить сечение?", UiServices::Buttons::OkCancel, UiServices::Icon::Exclamation) !=
        UiServices::Answer::Ok)
        return;

    const Section removed = *project_.SectionAt(row);
    project_.RemoveSection(row);
    if (project_.Sections().empty()) SetCommandState(CommandState::EmptyProject);
    project_.Recount();

    table_->DeleteRow(row);
    FocusTable();
    // The row that moved into the deleted one's place, or the new last row.
    const int next = row < table_->RowCount() ? row : row - 1;
    table_->SetSelectionMark(next);
    if (next >= 0) table_->SetRowSelectedFocused(next);
    table_->viewport()->update();

    RefreshCounts();
    history_.RecordDelete(row, removed, row, next);
    CommandDone();
}

void CCalcDialog::OnSettings()
{
    CiniDlg dialog(project_.settings, this);
    dialog.SetWarningHandler(WarnThrough(services_));
    if (services_.RunModal(dialog) != QDialog::Accepted) return;

    // The sections are calculated as copies, so that "Отмена" in the progress leaves the project as it was.
    const CalculationState state = CalculationState::Of(project_);
    const ProjectSettings before = project_.settings;
    const int selectionBefore = table_->SelectionMark();
    project_.settings = dialog.Settings();
    if (!RecalculateAllShown()) {
        state.RestoreInto(project_);
        return;
    }
    history_.RecordSettings(before, selectionBefore, -1);
    CommandDone();
    RefreshCounts();
}

bool CCalcDialog::RecalculateAllShown()
{
    project_.ComputeMaterialValues();
    // The sections are calculated as copies, so that "Отмена" in the progress leaves them as they were.
    std::vector<std::unique_ptr<Section>> results;
    results.reserve(project_.Sections().size());
    for (const auto& section : project_.Sections()) results.push_back(std::make_unique<Section>(*section));
    // One bar for the calculation and the filling of the table, in about the shares of their time.
    const std::unique_ptr<Progress> progress = services_.BeginProgress("Пересчет сечений...");
    PartProgress calculation(progress.get(), 0, kCalculationShare);
    if (!CalculateSections(project_, results, &calculation)) return false;
    // The sections of before wait in results until the table shows the new ones.
    const auto exchange = [&] {
        for (size_t i = 0; i < results.size(); ++i) std::swap(*project_.Sections()[i], *results[i]);
    };
    exchange();
    PartProgress fill(progress.get(), kCalculationShare, PartProgress::kWhole);
    if (table_->RefillAll(&fill)) return true;
    // The table still shows the sections of before.
    exchange();
    return false;
}

void CCalcDialog::OnShowResults()
{
    // The command is grayed without a selection; the check keeps a stray call from showing the
    // first section or reading past an empty list.
    const int row = table_->SelectionMark();
    const Section* section = row < 0 ? nullptr : project_.SectionAt(row);
    if (!section) return;

    CResultDlg dialog(*section, [this] { OnPrintCalculation(); }, this);
    services_.RunModal(dialog);
    FocusTable();
}
