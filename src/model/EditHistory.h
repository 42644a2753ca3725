#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/ProjectSettings.h"
#include "model/Section.h"

namespace dunmalet {

class Project;

// Undo and redo of the commands that change a project: appending sections (add, copy, paste,
// import), editing, deleting a section and changing the settings. A step keeps only what its command
// changed (the other inputs of one section, a removed section, the other settings; appended sections
// only while they are undone), never a copy of the project. Undo and redo change inputs and
// settings; the caller calculates what the returned effect names and refreshes the window.
class EditHistory {
public:
    // What an undo or redo changed, for the caller to calculate and show.
    struct Effect {
        bool settingsChanged = false;  // every section must be calculated again
        int firstChanged = 0;          // sections [firstChanged, firstChanged + changedCount) are new
        int changedCount = 0;          // or have new inputs
        int selection = -1;            // the row to select afterwards, -1 for none
    };

    // Each is called after its command changed the project, with the selection before and after.
    void RecordAppend(int firstPosition, int count, int selectionBefore, int selectionAfter);
    void RecordEdit(int position, const Section& inputsBefore, int selectionBefore, int selectionAfter);
    void RecordDelete(int position, const Section& removed, int selectionBefore, int selectionAfter);
    void RecordSettings(const ProjectSettings& before, int selectionBefore, int selectionAfter);
    // Room for one more step, made before a command changes the project, so that recording the
    // append it makes cannot fail afterwards.
    void ReserveStep() { steps_.reserve(steps_.size() + 1); }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    Effect Undo(Project& project);
    Effect Redo(Project& project);

    // A new or opened project: no steps, and its state is the saved one.
    void Clear();
    // The project's present state is what its file holds.
    void MarkSaved() { saved_ = done_; }
    bool AtSavedState() const { return saved_ && *saved_ == done_; }

    // The bytes the steps hold, with what they own.
    std::size_t MemoryBytes() const;

private:
    enum class Kind { Append, Edit, Delete, Settings };
    struct Step {
        Kind kind;
        int position = 0;
        int count = 0;
        std::vector<Section> sections;  // inputs only: see the class comment
        std::optional<ProjectSettings> settings;
        int selectionBefore = -1;
        int selectionAfter = -1;
    };
    void Record(Step step);
    // Undo and redo are the same exchange for edits and settings, and inverse moves for the rest.
    Effect Apply(Step& step, Project& project, bool undo);

    std::vector<Step> steps_;
    std::size_t done_ = 0;
    std::optional<std::size_t> saved_ = 0;  // none once the saved state can no longer be reached
};

}  // namespace dunmalet
