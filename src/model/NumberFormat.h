#pragma once

#include <string>
#include <string_view>

namespace dunmalet {

// Locale-independent versions of the printf formats the program writes; they append to a buffer
// so that the drawing export formats without a heap allocation per number.
namespace numberformat {

// "%.Nf": fixed notation with N decimals, rounded as printf rounds.
void AppendFixed(std::string& out, double value, int decimals);
// "%W.Nf" (right-justified in W characters) and "%-W.Nf" (left-justified).
void AppendFixedRight(std::string& out, double value, int width, int decimals);
void AppendFixedLeft(std::string& out, double value, int width, int decimals);
// "%.Ng": N significant digits, trailing zeros removed.
void AppendGeneral(std::string& out, double value, int precision);
// "%d" and "%u" of a 32-bit value.
void AppendInt(std::string& out, int value);
void AppendUnsigned(std::string& out, int value);

std::string Fixed(double value, int decimals);
std::string FixedLeft(double value, int width, int decimals);
std::string FixedRight(double value, int width, int decimals);
std::string General(double value, int precision);
std::string Int(int value);
std::string Unsigned(int value);

// "%.17g" with non-finite values as "inf", "-inf", "nan": the JSON reals of the command-line tool.
std::string Round17(double value);

// Replaces every "%1", "%2" … in a template with the given texts.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace numberformat

}  // namespace dunmalet
