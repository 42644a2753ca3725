#pragma once

namespace dunmalet {

class Project;

// Gives every section its crossSectionNo: sections with the same number of flat cages share one
// number, numbered from 1 in increasing order of the flat-cage count.
void NumberCrossSections(Project& project);

}  // namespace dunmalet
