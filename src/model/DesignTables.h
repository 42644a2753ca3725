#pragma once

#include <array>

namespace dunmalet {

// Material constants of the calculation and the bar assortment. Concrete values: heavy concrete
// B10 to B30 after SP 63.13330. Only the derived material values change, with the settings.
struct DesignTables {
    static constexpr int kBarCount = 14;
    static constexpr int kLargestBar = kBarCount - 1;   // 40 mm
    // The vertical bars of the flat cages go up to 18 mm: the indices below this one.
    static constexpr int kVerticalBarEnd = 7;
    // The designed bottom transverse bars start at 10 mm.
    static constexpr int kSmallestBottomTransverseBar = 2;
    static constexpr int kClassCount = 5;

    double punchingAxisDistance = 5;   // cm
    double crackWidthLimit = 0.3;      // mm

    // Derived from concreteClass and gammaB by Project::ComputeMaterialValues.
    double eb = 0;
    double rb = 0;
    double rbSer = 0;
    double rbt = 0;
    double rbtSer = 0;

    double rs = 355;       // MPa, working bars, "A-III (A400)"
    double rsw = 170;      // MPa, vertical bars of the flat cages, "A-I (A240)"
    double es = 200000;    // MPa

    std::array<double, kClassCount> rbTable{6.0, 8.5, 11.5, 14.5, 17.0};
    std::array<double, kClassCount> rbSerTable{7.5, 11.0, 15.0, 18.5, 22.0};
    std::array<double, kClassCount> rbtTable{0.56, 0.75, 0.9, 1.05, 1.15};
    std::array<double, kClassCount> rbtSerTable{0.85, 1.1, 1.35, 1.55, 1.75};
    std::array<double, kClassCount> ebTable{19000, 24000, 27500, 30000, 32500};
    std::array<const char*, kClassCount> classNames{"B10", "B15", "B20", "B25", "B30"};  // Latin B

    std::array<int, kBarCount> barDiameters{6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
    std::array<double, kBarCount> barAreas{0.283, 0.503, 0.785, 1.131, 1.539, 2.011, 2.545,
                                           3.142, 3.801, 4.909, 6.158, 8.043, 10.179, 12.566};
    std::array<double, kBarCount> barUnitWeights{0.222, 0.395, 0.617, 0.888, 1.208, 1.578, 1.998,
                                                 2.466, 2.984, 3.85,  4.83,  6.31,  7.99,  9.865};
};

}  // namespace dunmalet
