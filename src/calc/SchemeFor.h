#pragma once

#include "model/SchemeValues.h"

namespace dunmalet {

class Project;
struct Section;

// The scheme values of a section: load length, spans, load case, moments and support shear, the
// first steps of its longitudinal calculation. The calculation itself starts from them; the scheme
// view, the printout and the command line read them here. Changes nothing.
SchemeValues SchemeFor(const Project& project, const Section& section);

}  // namespace dunmalet
