#pragma once

namespace dunmalet {

// The distance to a wall opening that the calculation and the scheme take, in cm. The opening
// stands between two wall piers of width l, one at each pile face; when the piers meet
// (2 l ≥ clear span) the wall over the span is solid and there is no opening: 0. The section
// itself keeps the distance as entered.
double OpeningInSpan(double openingDistance, double clearSpan);

}  // namespace dunmalet
