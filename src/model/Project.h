#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/DesignTables.h"
#include "model/ProjectSettings.h"
#include "model/SchemeValues.h"
#include "model/Section.h"

namespace dunmalet {

// The one open project: settings, design tables, the ordered section list and the state of its file.
class Project {
public:
    Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    int modified = 0;
    std::string fileName;                       // name and extension of the last file saved or opened
    std::array<char, 10> fileMagic{'d', 'm', 'l', '1', '.', '0', 'b', 0, 0, 0};
    ProjectSettings settings;
    int sectionCount = 0;
    DesignTables tables;
    SchemeValues scheme;                        // of the section calculated last

    // Stores the length of the list in sectionCount.
    void Recount();
    // The section at a 0-based position; a negative position gives the first section; nullptr when
    // the list is empty or the position is not below sectionCount.
    Section* SectionAt(int position);
    const Section* SectionAt(int position) const;
    // Sections that are not done.
    int ErrorCount() const;
    // A new last section with zero results and empty messages. The caller fills, calculates, recounts.
    Section& AppendSection();
    // A new last section with the source's inputs, numbered and marked one past the section that was
    // last before it. The caller recounts and calculates.
    Section& AppendCopy(const Section& source);
    // A new section with zero results at a position from 0 to the count (the end); the caller fills,
    // calculates, recounts.
    Section& InsertSection(int position);
    // Appends sections made aside, all of them or, when memory runs out, none; recounts.
    void AppendSections(std::vector<std::unique_ptr<Section>> sections);
    void RemoveSection(int position);
    void ClearSections();
    // Replaces the whole list (the file reader's last step).
    void ReplaceSections(std::vector<std::unique_ptr<Section>> sections);

    // Derived material values from concreteClass and gammaB.
    void ComputeMaterialValues();

    const std::vector<std::unique_ptr<Section>>& Sections() const { return sections_; }

private:
    std::vector<std::unique_ptr<Section>> sections_;
};

}  // namespace dunmalet
