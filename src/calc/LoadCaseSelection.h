#pragma once

namespace dunmalet {

// The shape of the wall load on a span from the load length a, the clear span and the distance to an
// opening (0: none), all in cm. Returns a LoadCase value.
int SelectLoadCase(double a, double clearSpan, double opening);

}  // namespace dunmalet
