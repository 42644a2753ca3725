#include <gtest/gtest.h>

#include "calc/SchemeFor.h"
#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "model/Project.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::SchemeFor;
using dunmalet::SchemeValues;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

void ExpectSameScheme(const SchemeValues& got, const SchemeValues& want, int number)
{
    EXPECT_EQ(got.loadCase, want.loadCase) << number;
    EXPECT_EQ(got.a, want.a) << number;
    EXPECT_EQ(got.inertia, want.inertia) << number;
    EXPECT_EQ(got.clearSpan, want.clearSpan) << number;
    EXPECT_EQ(got.designSpan, want.designSpan) << number;
    EXPECT_EQ(got.supportMoment, want.supportMoment) << number;
    EXPECT_EQ(got.spanMoment, want.spanMoment) << number;
    EXPECT_EQ(got.shear, want.shear) << number;
    EXPECT_EQ(got.openingDistance, want.openingDistance) << number;
}

}  // namespace

// Every reader takes the scheme from SchemeFor: it must be what each section's own calculation used,
// failed sections included, and asking must not disturb what the calculation left last.
TEST(SchemeFor, IsWhatEachSectionsCalculationUsedAndChangesNothing)
{
    Project p;
    ASSERT_EQ(OpenProjectFromPath(p, DUNMALET_SOURCE_DIR "/examples/with-errors.dml"), OpenOutcome::Read);
    const SchemeValues last = p.scheme;
    for (const auto& s : p.Sections()) ExpectSameScheme(SchemeFor(p, *s), s->scheme, s->number);
    ExpectSameScheme(p.scheme, last, 0);

    // After a change of settings the scheme follows the settings, before any recalculation.
    p.settings.pileSide = 25;
    Section& first = *p.SectionAt(0);
    const SchemeValues changed = SchemeFor(p, first);
    SectionCalculator::Calculate(p, first);
    ExpectSameScheme(changed, first.scheme, first.number);
}
