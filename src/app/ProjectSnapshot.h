#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Project.h"

// A copy of everything a command may replace in the project, to put back when the command cannot
// finish (it ran out of memory half-way).
class ProjectSnapshot {
public:
    explicit ProjectSnapshot(const dunmalet::Project& project);
    // Moves the copy back; allocates nothing, so it works when memory has run out.
    void Restore(dunmalet::Project& project) noexcept;

private:
    int modified_;
    std::string fileName_;
    dunmalet::ProjectSettings settings_;
    dunmalet::DesignTables tables_;
    dunmalet::SchemeValues scheme_;
    std::vector<std::unique_ptr<dunmalet::Section>> sections_;
};
