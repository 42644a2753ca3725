#pragma once

#include <string>

// The decimal mark the section table was last exported to CSV with, kept across runs in "csv.conf"
// of the user's configuration folder: a user of a spreadsheet that reads a decimal point chooses it
// once.
namespace csvexportchoice {

inline constexpr const char* kFileName = "csv.conf";

// False (the decimal comma) when nothing was kept.
bool ReadDecimalPoint(const std::string& configDir);
// A choice that cannot be kept is not worth a message.
void WriteDecimalPoint(const std::string& configDir, bool decimalPoint);

}  // namespace csvexportchoice
