// libFuzzer target: sections and settings anywhere within the accepted ranges, extremes included,
// must calculate without reading outside a table, overflowing or looping without end.
#include <cstddef>
#include <cstdint>

#include "calc/SectionCalculator.h"
#include "fuzz/FuzzInput.h"

using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SectionCalculator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzzinput::Bytes b(data, size);
    Project p;
    fuzzinput::FillSettings(b, p.settings);
    p.ComputeMaterialValues();
    Section c;
    fuzzinput::FillSection(b, c);
    SectionCalculator::Calculate(p, c);
    if (c.IsDone() && (c.bottomBarIndex < 0 || c.bottomBarIndex > 13 || c.verticalBarSpacing <= 0)) __builtin_trap();
    return 0;
}
