/*
 * Holds the ordered list of sections and the material values derived from the settings. Each
 * section is a separate heap object, so a reference to it survives growth and shifting of the list
 * until that section is removed or the list is replaced. sectionCount is a stored copy of the list
 * length: some operations refresh it, while adding or inserting a single section leaves that to
 * the caller.
 */
#include "model/Project.h"

#include <algorithm>

namespace dunmalet {

Project::Project()
{
    ComputeMaterialValues();
}

void Project::Recount()
{
    sectionCount = static_cast<int>(sections_.size());
}

Section* Project::SectionAt(int position)
{
    // Refreshes the stored count first, so a lookup is right even after an append that was not
    // recounted; the const overload works from the list size and leaves sectionCount alone.
    Recount();
    if (sections_.empty() || position >= sectionCount) return nullptr;
    if (position < 0) position = 0;
    return sections_[static_cast<size_t>(position)].get();
}

const Section* Project::SectionAt(int position) const
{
    const int count = static_cast<int>(sections_.size());
    if (count == 0 || position >= count) return nullptr;
    return sections_[static_cast<size_t>(position < 0 ? 0 : position)].get();
}

int Project::ErrorCount() const
{
    int errors = 0;
    // Both flags must add up to 2, and a section failing in both checks still counts once.
    for (const auto& s : sections_)
        if (s->longitudinalOk + s->transverseOk != 2) ++errors;
    return errors;
}

Section& Project::AppendSection()
{
    sections_.push_back(std::make_unique<Section>());
    return *sections_.back();
}

Section& Project::AppendCopy(const Section& source)
{
    // Number and mark continue from the last section, not from the source: copying section 2 when
    // the last is 7 gives 8. In an empty list both start at 1. They are read before the copy is
    // added, as back() would then be the copy.
    const int lastNumber = sections_.empty() ? 0 : sections_.back()->number;
    const int lastMark = sections_.empty() ? 0 : sections_.back()->spatialCageMark;
    auto copy = std::make_unique<Section>();
    copy->CopyInputsFrom(source);
    copy->number = lastNumber + 1;
    copy->spatialCageMark = lastMark + 1;
    sections_.push_back(std::move(copy));
    return *sections_.back();
}

Section& Project::InsertSection(int position)
{
    // A position outside the list is moved to the nearest end: with 4 sections, -3 inserts at the
    // front and 9 at the end.
    const auto at = std::clamp<std::ptrdiff_t>(position, 0, static_cast<std::ptrdiff_t>(sections_.size()));
    return **sections_.insert(sections_.begin() + at, std::make_unique<Section>());
}

void Project::AppendSections(std::vector<std::unique_ptr<Section>> sections)
{
    // Reserving is the step that can run out of memory, and it comes before anything is moved; the
    // loop then adds pointers without reallocating, so the list is never left half extended.
    sections_.reserve(sections_.size() + sections.size());
    for (auto& s : sections) sections_.push_back(std::move(s));
    Recount();
}

void Project::RemoveSection(int position)
{
    if (position >= 0 && position < static_cast<int>(sections_.size()))
        sections_.erase(sections_.begin() + position);
    Recount();
}

void Project::ClearSections()
{
    sections_.clear();
    sectionCount = 0;
}

void Project::ReplaceSections(std::vector<std::unique_ptr<Section>> sections)
{
    sections_ = std::move(sections);
    Recount();
}

// Must run again after concreteClass or gammaB changes. The factor gammaB scales rb and rbt, while
// rbSer, rbtSer and eb are taken from their tables unscaled.
void Project::ComputeMaterialValues()
{
    const int k = settings.concreteClass;
    if (k < 0 || k >= DesignTables::kClassCount) return;  // the dialog and the reader never allow it
    tables.rb = tables.rbTable[k] * settings.gammaB;
    tables.rbSer = tables.rbSerTable[k];
    tables.rbt = tables.rbtTable[k] * settings.gammaB;
    tables.rbtSer = tables.rbtSerTable[k];
    tables.eb = tables.ebTable[k];
}

}  // namespace dunmalet
