#pragma once

#include <string>
#include <utility>

namespace dunmalet {

// How the findings of the check write their numbers: rounded half up on the printed digits, as the
// bar tables print areas (3 × 0.785 = 2.355 reads 2.36).
namespace ruletext {

std::string Number(double value, int decimals);

// A value and its limit with the same number of decimals. A finding never reads "3.14 < 3.14": where
// the two would print alike, one more decimal, and past that the value rounded away from the limit.
// `atLeast`: the rule asks value ≥ limit (else value ≤ limit).
std::pair<std::string, std::string> Pair(double value, double limit, int decimals, bool ok, bool atLeast);

// "≥", "<", "≤" or ">".
const char* Sign(bool ok, bool atLeast);

}  // namespace ruletext

}  // namespace dunmalet
