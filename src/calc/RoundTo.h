#pragma once

namespace dunmalet {

// Rounds half away from zero to n decimals the way the cage weights and the drawing's masses are
// rounded: x * 10^(n+1), add (or subtract) 5, divide by 10, truncate toward zero, divide by 10^n.
double RoundTo(double x, int n);

}  // namespace dunmalet
