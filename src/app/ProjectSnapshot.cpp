/*
 * Deep-copies a project's replaceable state and hands it back once: Restore swaps or moves some
 * members out, so a second call would not bring the same state back.
 */
#include "app/ProjectSnapshot.h"

using dunmalet::Project;
using dunmalet::Section;

ProjectSnapshot::ProjectSnapshot(const Project& project)
    : modified_(project.modified),
      fileName_(project.fileName),
      settings_(project.settings),
      tables_(project.tables),
      scheme_(project.scheme)
{
    sections_.reserve(project.Sections().size());
    // Clones, not pointers, since a command may alter or replace the project's own sections.
    for (const auto& s : project.Sections()) sections_.push_back(std::make_unique<Section>(*s));
}

void ProjectSnapshot::Restore(Project& project) noexcept
{
    project.modified = modified_;
    project.fileName.swap(fileName_);
    project.settings = std::move(settings_);
    project.tables = tables_;
    project.scheme = scheme_;
    project.ReplaceSections(std::move(sections_));
}
