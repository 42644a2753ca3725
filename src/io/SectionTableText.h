#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The sections a table text describes, inputs only, or the message that refuses it. Cells are
// separated by tabs, ";" or "," (whichever the first row has, in that order of preference), may be
// quoted, and take a decimal point or comma; a first row whose first cell is "№" is the caption
// row. Every cell must be a whole number of its field's kind within its range (sectionfields); the
// first bad cell refuses the whole text with "Строка R, столбец «name»: message", R counting
// the text's rows from 1. Columns after the 18th are not read. A text in Windows-1251 (a
// spreadsheet's plain CSV) is read as such.
struct Parsed {
    std::vector<Section> sections;
    std::string error;  // UTF-8; empty when the text was accepted
};
Parsed Parse(std::string_view text);

// Appends the sections in order and calculates each, as adding a section does.
void AppendCalculated(Project& project, const std::vector<Section>& sections);

}  // namespace tabletext

}  // namespace dunmalet
