#pragma once

#include <string>

namespace dunmalet {

struct Section;

// The results report of one section, as the results dialog shows it and the command line prints it:
// three tabs, the heading line (shown bold, blue, 12.5 pt), then the body of a done section or the
// failure text of a failed one. All UTF-8.
struct ResultReport {
    std::string lead;     // "\t\t\t"
    std::string heading;  // "Сечение №\t<number>\n"
    std::string body;

    std::string PlainText() const { return lead + heading + body; }
};

ResultReport BuildResultReport(const Section& section);

}  // namespace dunmalet
