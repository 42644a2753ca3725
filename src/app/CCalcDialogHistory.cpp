// Undo and redo in the main window: every command that changes the project is one step.
#include "app/CCalcDialog.h"

#include <QAction>

#include "app/Commands.h"
#include "calc/SectionCalculator.h"
#include "model/Project.h"

using dunmalet::EditHistory;
using dunmalet::Section;
using dunmalet::SectionCalculator;

void CCalcDialog::CommandDone()
{
    SetModifiedMark(!history_.AtSavedState());
    UpdateHistoryCommands();
}

void CCalcDialog::UpdateHistoryCommands()
{
    actions_.at(cmd::kUndo)->setEnabled(history_.CanUndo());
    actions_.at(cmd::kRedo)->setEnabled(history_.CanRedo());
}

void CCalcDialog::OnUndo()
{
    if (history_.CanUndo()) ShowHistoryEffect(history_.Undo(project_));
}

void CCalcDialog::OnRedo()
{
    if (history_.CanRedo()) ShowHistoryEffect(history_.Redo(project_));
}

void CCalcDialog::ShowHistoryEffect(const EditHistory::Effect& effect)
{
    // What the step restored is calculated again, as the command that made it was.
    if (effect.settingsChanged) {
        project_.ComputeMaterialValues();
        for (const auto& section : project_.Sections()) SectionCalculator::Calculate(project_, *section);
    } else {
        for (int i = 0; i < effect.changedCount; ++i)
            if (Section* s = project_.SectionAt(effect.firstChanged + i)) SectionCalculator::Calculate(project_, *s);
    }
    project_.Recount();
    table_->RefillAll();
    const bool empty = project_.Sections().empty();
    SetCommandState(empty ? CommandState::EmptyProject : CommandState::HasSections);
    if (effect.selection >= 0 && effect.selection < table_->RowCount()) {
        FocusTable();
        table_->SetSelectionMark(effect.selection);
        table_->SetRowSelectedFocused(effect.selection);
        table_->ScrollToRow(effect.selection);
    } else if (!empty) {
        SetCommandState(CommandState::NoSelection);
    }
    RefreshCounts();
    CommandDone();
}
