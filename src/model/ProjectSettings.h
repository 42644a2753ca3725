#pragma once

#include <string>

namespace dunmalet {

// The project-wide values of the settings dialog, with the values a new project starts with.
struct ProjectSettings {
    std::string orderNumber = "1";      // UTF-8; free text
    int concreteClass = 1;              // index into the concrete classes, 1 = "B15"
    double gammaB = 0.9;
    double pileSide = 30;               // cm
    double bottomAxisDistance = 9;      // cm, bottom face to the axis of the bottom bars
    double topAxisDistance = 4;         // cm, top face to the axis of the top bars
    double beddingOverhang = 10;        // cm
    double beddingThickness = 20;       // cm
    double bottomTransverseMinSpacing = 100;  // mm
    double bottomTransverseMaxSpacing = 350;  // mm
    double topTransverseSpacing = 350;        // mm
    int minBarIndex = 2;                // index into the bar assortment, 2 = 10 mm
    double verticalMinSpacing = 100;    // mm
    double verticalMaxSpacing = 300;    // mm
    int beddingMaterial = 1;            // 0 "ГПС", 1 "БЕТОН В 7.5"
    int drawingScale = 2;               // 0 "НЕТ", 1 "1:10", 2 "1:20", 3 "1:25", 4 "1:30", 5 "1:50"

    bool operator==(const ProjectSettings&) const = default;
};

}  // namespace dunmalet
