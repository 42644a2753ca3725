// Undo and redo in the main window: every command that changes the project is one step.
#include "app/CCalcDialog.h"

#include <QAction>

#include "app/Commands.h"
#include "calc/CalculateSections.h"
#include "calc/SectionCalculator.h"
#include "model/Project.h"

using dunmalet::CalculationState;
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
    if (history_.CanUndo()) TakeHistoryStep(true);
}

void CCalcDialog::OnRedo()
{
    if (history_.CanRedo()) TakeHistoryStep(false);
}

void CCalcDialog::TakeHistoryStep(bool undo)
{
    const CalculationState state = CalculationState::Of(project_);
    const EditHistory::Effect effect = undo ? history_.Undo(project_) : history_.Redo(project_);
    // Settings restored calculate every section again, as the settings dialog does: with its
    // progress, where "Отмена" takes the step back and leaves the project and the table as they were.
    if (effect.settingsChanged && !RecalculateAllShown()) {
        if (undo) history_.Redo(project_);
        else history_.Undo(project_);
        state.RestoreInto(project_);
        return;
    }
    ShowHistoryEffect(effect);
}

void CCalcDialog::ShowHistoryEffect(const EditHistory::Effect& effect)
{
    // What the step restored is calculated again, as the command that made it was; settings were
    // calculated and shown already.
    if (!effect.settingsChanged) {
        for (int i = 0; i < effect.changedCount; ++i)
            if (Section* s = project_.SectionAt(effect.firstChanged + i)) SectionCalculator::Calculate(project_, *s);
        project_.Recount();
        table_->RefillAll();
    }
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
