#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProjectSettings.h"
#include "model/Section.h"

namespace dunmalet {

class Project;

// The section table as text for a spreadsheet: one caption row, then one row per section with the
// 18 input columns in the table's order, the status, and the results the table printout prints
// (bar diameters, counts, spacings, the bottom bars' steel) with the cage mass. Reals are written in
// the shortest form that reads back to the same double, the mass with two decimals as the printouts
// print it; the decimal mark is the style's.
namespace tabletext {

struct Style {
    char separator;
    std::string_view lineEnd;
    bool byteOrderMark;
    char decimalMark;
};
// Tab-separated, as spreadsheets put cells on the clipboard and paste them.
inline constexpr Style kClipboard{'\t', "\n", false, ','};
// What a Russian spreadsheet opens by a double click: UTF-8 with a byte-order mark, ";" between
// cells, a decimal comma, CR LF line ends.
inline constexpr Style kCsv{';', "\r\n", true, ','};
// The same for a spreadsheet that reads a decimal point: "," between cells.
inline constexpr Style kCsvDecimalPoint{',', "\r\n", true, '.'};

std::string Format(const std::vector<const Section*>& sections, Style style);
// Every section of the project, in list order.
std::string FormatProject(const Project& project, Style style);

// The longest table text read, from a file and from the clipboard alike: far beyond any table an
// engineer keeps.
inline constexpr std::size_t kMaxTextBytes = std::size_t{256} << 20;
// The most cells a row may have; a longer row is no section table.
inline constexpr std::size_t kMaxRowCells = 1024;

// The sections a table text describes, inputs only, or the message that refuses it. Cells are
// separated by tabs, ";" or "," (whichever the first row has, in that order of preference), may be
// quoted, and take a decimal point or comma; a first row whose first cell is "№" is the caption
// row. Every row has as many cells as the caption row when it names every input column, else as
// the first row, which has the 18 inputs or the whole table as Format writes it; a row that differs
// is refused with its row and both counts. Columns after the 18th are not read. Every cell must be
// a whole number of its field's kind that the input dialog accepts for these settings; the first
// bad cell refuses the whole text with "Строка R, столбец «name»: message", R counting the text's
// lines from 1. A text in Windows-1251 (a spreadsheet's plain CSV) is read as such. Memory follows
// the rows accepted, whatever the text holds.
struct Parsed {
    std::vector<Section> sections;
    std::string error;  // UTF-8; empty when the text was accepted
};
Parsed Parse(std::string_view text, const ProjectSettings& settings);

// Appends the sections in order and calculates each, as adding a section does.
void AppendCalculated(Project& project, const std::vector<Section>& sections);

}  // namespace tabletext

}  // namespace dunmalet
