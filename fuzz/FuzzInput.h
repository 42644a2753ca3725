#pragma once

// Turns fuzz bytes into settings and sections anywhere within the ranges the dialogs accept,
// extremes included, so that every target explores what a user could really enter.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/SectionCalculator.h"
#include "model/Cp1251.h"
#include "model/InputRanges.h"
#include "model/Project.h"

namespace fuzzinput {

class Bytes {
public:
    Bytes(const std::uint8_t* d, size_t n) : d_(d), n_(n) {}
    std::uint32_t Next()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
        return v;
    }
    std::uint8_t Byte() { return pos_ < n_ ? d_[pos_++] : 0; }
    bool Empty() const { return pos_ >= n_; }
    int In(dunmalet::inputranges::IntRange r)
    {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(r.hi) - r.lo + 1);
        return static_cast<int>(r.lo + static_cast<std::int64_t>(Next() % span));
    }
    // Mostly the bounds and round values, sometimes any value between.
    double In(dunmalet::inputranges::RealRange r)
    {
        const std::uint32_t v = Next();
        switch (v & 3) {
        case 0: return r.lo;
        case 1: return r.hi;
        case 2: return r.lo + static_cast<double>((v >> 2) % 1000) * (r.hi - r.lo) / 1000;
        default: return r.lo + static_cast<double>(v >> 2) / (1u << 30) * (r.hi - r.lo);
        }
    }
    // Any int, the extremes often: numbers and cage marks have no range.
    int AnyInt()
    {
        const std::uint32_t v = Next();
        switch (v & 7) {
        case 0: return INT32_MIN;
        case 1: return INT32_MAX;
        case 2: return static_cast<int>(v >> 3) % 1001;
        default: return static_cast<int>(v);
        }
    }
    // A short Windows-1251 text of any bytes but zero, as the model keeps it (UTF-8).
    std::string Text(size_t maxLength)
    {
        std::string bytes;
        const size_t n = Byte() % (maxLength + 1);
        for (size_t i = 0; i < n; ++i) {
            const char c = static_cast<char>(Byte());
            if (c != '\0') bytes += c;
        }
        return dunmalet::cp1251::ToUtf8(bytes);
    }

private:
    const std::uint8_t* d_;
    size_t n_;
    size_t pos_ = 0;
};

// Every setting, the bedding, the drawing scale and the order number included.
inline void FillSettings(Bytes& b, dunmalet::ProjectSettings& s)
{
    using namespace dunmalet::inputranges;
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
    s.beddingOverhang = b.In(kBeddingOverhang);
    s.beddingThickness = b.In(kBeddingThickness);
    s.beddingMaterial = b.In(kBeddingMaterial);
    s.drawingScale = b.In(kDrawingScale);
    s.orderNumber = b.Text(24);
}

inline void FillSection(Bytes& b, dunmalet::Section& c)
{
    using namespace dunmalet::inputranges;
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
}

// A project the export and the printouts accept: settings, then up to maxSections sections with
// any number and cage mark, of which those whose calculation fails are dropped (both commands
// run only when every section is done). False when none is left.
inline bool FillDoneProject(Bytes& b, dunmalet::Project& p, int maxSections)
{
    FillSettings(b, p.settings);
    p.ComputeMaterialValues();
    const int wanted = 1 + b.Byte() % maxSections;
    for (int k = 0; k < wanted && !b.Empty(); ++k) {
        dunmalet::Section& c = p.AppendSection();
        FillSection(b, c);
        c.number = b.AnyInt();
        c.spatialCageMark = b.AnyInt();
        dunmalet::SectionCalculator::Calculate(p, c);
        if (!c.IsDone()) p.RemoveSection(static_cast<int>(p.Sections().size()) - 1);
    }
    return !p.Sections().empty();
}

}  // namespace fuzzinput
