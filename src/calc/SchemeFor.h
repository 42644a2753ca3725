#pragma once

#include "model/SchemeValues.h"

namespace dunmalet {

class Project;
struct Section;

// The scheme values of a section: load length, spans, load case, moments and support shear, the
// first steps of its longitudinal calculation, which starts from them and keeps a copy in the
// section for every reader. Changes nothing.
SchemeValues SchemeFor(const Project& project, const Section& section);

}  // namespace dunmalet
