/*
 * Keeps a row of steps divided by done_: those before it are applied, those from it on can be
 * redone. The Record methods wrap what a finished command replaced into a step, and Record drops
 * the undone tail before adding it. Undo and Redo move done_ by one and hand the step to Apply,
 * which changes the project and exchanges section inputs or settings between it and the step.
 */
#include "model/EditHistory.h"

#include <utility>

#include "model/Project.h"

namespace dunmalet {

namespace {

Section InputsOf(const Section& s)
{
    Section inputs;
    inputs.CopyInputsFrom(s);
    return inputs;
}

}  // namespace

void EditHistory::Record(Step step)
{
    // Room first: running out of memory leaves the steps to redo in place.
    steps_.reserve(done_ + 1);
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    // A state saved in the dropped tail is out of reach: saved at 3, undone to 1, then a new
    // command. A mark equal to done_ survives, since undoing the new step leads back to it.
    if (saved_ && *saved_ > done_) saved_.reset();
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

void EditHistory::RecordAppend(int firstPosition, int count, int selectionBefore, int selectionAfter)
{
    // No sections are stored here, because undoing the append collects them from the project
    // first.
    Record({Kind::Append, firstPosition, count, {}, std::nullopt, selectionBefore, selectionAfter});
}

void EditHistory::RecordEdit(int position, const Section& inputsBefore, int selectionBefore, int selectionAfter)
{
    Record({Kind::Edit, position, 1, {InputsOf(inputsBefore)}, std::nullopt, selectionBefore, selectionAfter});
}

void EditHistory::RecordDelete(int position, const Section& removed, int selectionBefore, int selectionAfter)
{
    Record({Kind::Delete, position, 1, {InputsOf(removed)}, std::nullopt, selectionBefore, selectionAfter});
}

void EditHistory::RecordSettings(const ProjectSettings& before, int selectionBefore, int selectionAfter)
{
    Record({Kind::Settings, 0, 0, {}, before, selectionBefore, selectionAfter});
}

EditHistory::Effect EditHistory::Undo(Project& project)
{
    if (!CanUndo()) return {};
    // The step undone is the last applied one: with done_ at 3 it is steps_[2], and done_ becomes
    // 2, so Redo would take the same step.
    return Apply(steps_[--done_], project, true);
}

EditHistory::Effect EditHistory::Redo(Project& project)
{
    if (!CanRedo()) return {};
    return Apply(steps_[done_++], project, false);
}

EditHistory::Effect EditHistory::Apply(Step& step, Project& project, bool undo)
{
    Effect effect;
    // Every change of the list goes through a step, so the positions a step names exist; a project
    // changed behind the history's back is left alone rather than half restored.
    const int count = static_cast<int>(project.Sections().size());
    // An append must sit at the end of the list. With position 4 and count 2, undo needs exactly 6
    // sections and redo exactly 4.
    const bool fits = step.kind == Kind::Settings ||
                      (step.kind == Kind::Append && (undo ? step.position + step.count == count : step.position == count)) ||
                      (step.kind == Kind::Delete && (undo ? step.position <= count : step.position < count)) ||
                      (step.kind == Kind::Edit && step.position < count);
    // The untouched effect names no changed section and selects no row.
    if (!fits || step.position < 0) return effect;
    effect.selection = undo ? step.selectionBefore : step.selectionAfter;
    // Appending undone and deleting redone take sections out; the reverse puts them back.
    const bool takeOut = (step.kind == Kind::Append) == undo;
    switch (step.kind) {
    case Kind::Append:
        if (takeOut) {
            step.sections.clear();
            step.sections.reserve(static_cast<std::size_t>(step.count));
            for (int i = 0; i < step.count; ++i)
                step.sections.push_back(InputsOf(*project.SectionAt(step.position + i)));
            // Removal runs from the last section back, so the positions still to be removed do not
            // shift.
            for (int i = step.count - 1; i >= 0; --i) project.RemoveSection(step.position + i);
        } else {
            for (int i = 0; i < step.count; ++i)
                project.InsertSection(step.position + i).CopyInputsFrom(step.sections[static_cast<std::size_t>(i)]);
            // The project holds these sections again, and a later undo copies them afresh with any
            // inputs edited since.
            step.sections = {};
            effect.firstChanged = step.position;
            effect.changedCount = step.count;
        }
        break;
    case Kind::Delete:
        if (takeOut) {
            step.sections = {InputsOf(*project.SectionAt(step.position))};
            project.RemoveSection(step.position);
        } else {
            project.InsertSection(step.position).CopyInputsFrom(step.sections.front());
            step.sections = {};
            effect.firstChanged = step.position;
            effect.changedCount = 1;
        }
        break;
    case Kind::Edit: {
        Section& s = *project.SectionAt(step.position);
        // The present inputs are copied before they are overwritten and then stored in the step,
        // so the same code serves the next move in the other direction.
        Section other = InputsOf(s);
        s.CopyInputsFrom(step.sections.front());
        step.sections.front() = std::move(other);
        effect.firstChanged = step.position;
        effect.changedCount = 1;
        break;
    }
    case Kind::Settings:
        std::swap(project.settings, *step.settings);
        effect.settingsChanged = true;
        break;
    }
    project.Recount();
    return effect;
}

void EditHistory::Clear()
{
    steps_.clear();
    done_ = 0;
    // Zero equals done_, so AtSavedState holds right after clearing.
    saved_ = 0;
}

std::size_t EditHistory::MemoryBytes() const
{
    // Capacity is counted instead of size, so room reserved for further steps is included.
    std::size_t bytes = steps_.capacity() * sizeof(Step);
    for (const Step& s : steps_) {
        bytes += s.sections.capacity() * sizeof(Section);
        for (const Section& section : s.sections)
            bytes += section.longitudinalMessage.capacity() + section.transverseMessage.capacity();
        if (s.settings) bytes += s.settings->orderNumber.capacity();
    }
    return bytes;
}

}  // namespace dunmalet
