// libFuzzer target: sections and settings anywhere within the accepted ranges, extremes included,
// must calculate without reading outside a table, overflowing or looping without end.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calc/SectionCalculator.h"
#include "model/InputRanges.h"
#include "model/Project.h"

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* d, size_t n) : d_(d), n_(n) {}
    std::uint32_t Next()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | (pos_ < n_ ? d_[pos_++] : 0);
        return v;
    }
    int In(ranges::IntRange r) { return r.lo + static_cast<int>(Next() % static_cast<std::uint32_t>(r.hi - r.lo + 1)); }
    // Mostly the bounds and round values, sometimes any value between.
    double In(ranges::RealRange r)
    {
        const std::uint32_t v = Next();
        switch (v & 3) {
        case 0: return r.lo;
        case 1: return r.hi;
        case 2: return r.lo + static_cast<double>((v >> 2) % 1000) * (r.hi - r.lo) / 1000;
        default: return r.lo + static_cast<double>(v >> 2) / (1u << 30) * (r.hi - r.lo);
        }
    }

private:
    const std::uint8_t* d_;
    size_t n_;
    size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace ranges;
    Bytes b(data, size);
    Project p;
    ProjectSettings& s = p.settings;
    s.concreteClass = b.In(kConcreteClass);
    s.gammaB = b.In(kGammaB);
    s.pileSide = b.In(kPileSide);
    s.bottomAxisDistance = b.In(kAxisDistance);
    s.topAxisDistance = b.In(kAxisDistance);
    s.bottomTransverseMinSpacing = b.In(kBottomTransverseMinSpacing);
    s.bottomTransverseMaxSpacing = b.In(kBottomTransverseMaxSpacing);
    s.topTransverseSpacing = b.In(kTopTransverseSpacing);
    s.minBarIndex = b.In(kMinBarIndex);
    s.verticalMinSpacing = b.In(kVerticalSpacing);
    s.verticalMaxSpacing = b.In(kVerticalSpacing);
    p.ComputeMaterialValues();
    Section c;
    c.singleSpan = b.In(IntRange{0, 1});
    c.width = b.In(kWidth);
    c.height = b.In(kHeight);
    c.masonryThickness = b.In(kMasonryThickness);
    c.pileSpacing = b.In(kStoredPileSpacing);
    c.flatCageCount = b.In(kFlatCageCount);
    c.cageLength = b.In(kCageLength);
    c.freeEndX = b.In(kFreeEnd);
    c.freeEndY = b.In(kFreeEnd);
    c.spatialCageCount = b.In(kSpatialCageCount);
    c.wallLoad = b.In(kWallLoad);
    c.pileLoad = b.In(kPileLoad);
    c.masonryModulus = b.In(kMasonryModulus);
    c.openingDistance = b.In(kOpeningDistance);
    c.staggeredPiles = b.In(IntRange{0, 1});
    c.pileRows = b.In(kPileRows);
    SectionCalculator::Calculate(p, c);
    if (c.IsDone() && (c.bottomBarIndex < 0 || c.bottomBarIndex > 13 || c.verticalBarSpacing <= 0)) __builtin_trap();
    return 0;
}
