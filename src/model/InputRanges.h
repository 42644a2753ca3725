#pragma once

#include "model/ProjectSettings.h"
#include "model/Section.h"

namespace dunmalet {

// The inclusive ranges the input and settings dialogs accept; the file reader accepts the same,
// so nothing it lets through can index outside a table or drive a loop without end.
namespace inputranges {

struct IntRange { int lo, hi; };
struct RealRange { double lo, hi; };

inline constexpr IntRange kWidth{30, 500};
inline constexpr IntRange kHeight{30, 90};
inline constexpr IntRange kMasonryThickness{25, 103};
inline constexpr IntRange kPileRows{1, 10};
inline constexpr IntRange kFlatCageCount{2, 20};
inline constexpr IntRange kCageLength{500, 12000};
inline constexpr IntRange kFreeEnd{25, 2000};
inline constexpr IntRange kSpatialCageMark{0, 1000};
inline constexpr IntRange kSpatialCageCount{1, 10000};
inline constexpr RealRange kPileLoad{0, 1000};
inline constexpr RealRange kWallLoad{0, 4000};
inline constexpr RealRange kOpeningDistance{0, 500};
inline constexpr RealRange kMasonryModulus{0, 27000};
// The dialog's pile-distance range follows the pile side of the settings.
inline constexpr RealRange PileSpacing(double pileSide) { return {1.5 * pileSide, 10 * pileSide}; }
// What a file may hold: the dialog range for any pile side the settings allow.
inline constexpr RealRange kStoredPileSpacing{15, 600};

inline constexpr IntRange kConcreteClass{0, 4};
inline constexpr RealRange kGammaB{0, 2};
inline constexpr RealRange kPileSide{10, 60};
inline constexpr RealRange kAxisDistance{1, 10};
inline constexpr RealRange kBeddingOverhang{0, 50};
inline constexpr RealRange kBeddingThickness{0, 200};
inline constexpr RealRange kBottomTransverseMinSpacing{0, 500};
inline constexpr RealRange kBottomTransverseMaxSpacing{100, 1000};
inline constexpr RealRange kTopTransverseSpacing{100, 1000};
inline constexpr IntRange kMinBarIndex{2, 9};
inline constexpr RealRange kVerticalSpacing{0, 300};
inline constexpr IntRange kBeddingMaterial{0, 1};
inline constexpr IntRange kDrawingScale{0, 5};
// The longest order number, in characters (one byte each in the file).
inline constexpr int kOrderNumberLength = 255;

constexpr bool In(int v, IntRange r) { return v >= r.lo && v <= r.hi; }
// False for NaN.
constexpr bool In(double v, RealRange r) { return v >= r.lo && v <= r.hi; }

// Every setting within the settings dialog's range.
bool SettingsValid(const ProjectSettings& s);
// Every input a file may hold: the input dialog's ranges, pileSpacing within kStoredPileSpacing;
// number and spatialCageMark are not limited (copying raises them past any range).
bool StoredSectionValid(const Section& s);

}  // namespace inputranges

}  // namespace dunmalet
