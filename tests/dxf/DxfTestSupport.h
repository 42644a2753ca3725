#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Project.h"

namespace dxftest {

// One record of the entity section as a reader sees it: its type and its groups in order.
struct Entity {
    std::string type;
    std::vector<std::pair<std::string, std::string>> groups;

    // The value of the first group with this code; empty when there is none.
    std::string Get(std::string_view code) const;
    bool Has(std::string_view code) const;
    int Int(std::string_view code) const;
    double Real(std::string_view code) const;
    // Group 1 decoded to UTF-8.
    std::string String() const;
};

// The records of an entity text (CR LF lines, no header).
std::vector<Entity> ParseEntities(std::string_view text);
// The records between the opening of the entity section and its end in a whole file.
std::vector<Entity> EntitiesOfFile(std::string_view file);

// Text entities with exactly this string (UTF-8).
std::vector<const Entity*> TextsNamed(const std::vector<Entity>& all, std::string_view utf8);
int Count(const std::vector<Entity>& all, std::string_view type);
// An integer line (x1, y1)–(x2, y2) is present.
bool HasLine(const std::vector<Entity>& all, int x1, int y1, int x2, int y2);

// LF-separated text with the file's CR LF line ends.
std::string Crlf(std::string_view lf);

// A section as a done calculation would leave it: 60 × 50 cm, 12 mm longitudinal bars, 8 mm
// vertical and bottom transverse bars, 6 mm top transverse bars; number and mark as given.
dunmalet::Section& AddDoneSection(dunmalet::Project& project, int number, int flatCages = 3);

}  // namespace dxftest
