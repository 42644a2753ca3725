/*
 * Keeps one yes-or-no choice as a single key of a small settings file, going through configfile
 * for both directions.
 */
#include "app/CsvExportChoice.h"

#include <algorithm>
#include <cctype>

#include "app/ConfigFile.h"

namespace csvexportchoice {

namespace {

constexpr std::string_view kGroup = "csv";
constexpr std::string_view kKey = "decimalPoint";

std::string FileIn(const std::string& configDir) { return configDir + "/" + kFileName; }

// A flag as Qt's settings read one: anything but "0" and "false".
bool IsTrue(std::string value)
{
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    return value != "0" && value != "false";
}

}  // namespace

bool ReadDecimalPoint(const std::string& configDir)
{
    const std::vector<std::string> values = configfile::Read(FileIn(configDir), kGroup, kKey);
    // A missing file gives no values and a list such as "true, false" gives two; both read as
    // false.
    return values.size() == 1 && IsTrue(values[0]);
}

void WriteDecimalPoint(const std::string& configDir, bool decimalPoint)
{
    // Skips rewriting an unchanged choice; false with no file yet creates none.
    if (ReadDecimalPoint(configDir) == decimalPoint) return;
    configfile::Write(FileIn(configDir), kGroup, kKey, {decimalPoint ? "true" : "false"});
}

}  // namespace csvexportchoice
