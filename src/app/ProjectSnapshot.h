#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Project.h"

// A copy of everything a command may replace in the project, to put back when the command cannot
// finish (it ran out of memory half-way).
class ProjectSnapshot {
public:
    explicit ProjectSnapshot(const Project& project);
    // Moves the copy back; allocates nothing, so it works when memory has run out.
    void Restore(Project& project) noexcept;

private:
    int modified_;
    std::string fileName_;
    ProjectSettings settings_;
    DesignTables tables_;
    SchemeValues scheme_;
    std::vector<std::unique_ptr<Section>> sections_;
};
