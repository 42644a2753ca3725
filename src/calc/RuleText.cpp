/*
 * Writes the numbers and comparison signs of rule findings so that a failed comparison also looks
 * failed in print.
 */
#include "calc/RuleText.h"

#include <cmath>

#include "calc/RoundTo.h"
#include "model/NumberFormat.h"

namespace dunmalet::ruletext {

std::string Number(double value, int decimals)
{
    // RoundTo works on finite values; infinities and NaN go straight to Fixed.
    return numberformat::Fixed(std::isfinite(value) ? RoundTo(value, decimals) : value, decimals);
}

std::pair<std::string, std::string> Pair(double value, double limit, int decimals, bool ok, bool atLeast)
{
    for (int d = decimals; d <= decimals + 1; ++d) {
        std::pair<std::string, std::string> p{Number(value, d), Number(limit, d)};
        if (ok || p.first != p.second) return p;
    }
    // For 3.1399 against a minimum of 3.14, both 3.14 and 3.140 coincide, so it prints 3.139.
    const int d = decimals + 1;
    const double scale = std::pow(10.0, d);
    const double away = atLeast ? std::floor(value * scale) / scale : std::ceil(value * scale) / scale;
    return {numberformat::Fixed(away, d), Number(limit, d)};
}

const char* Sign(bool ok, bool atLeast)
{
    if (atLeast) return ok ? "≥" : "<";
    return ok ? "≤" : ">";
}

}  // namespace dunmalet::ruletext
