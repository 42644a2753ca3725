#include <gtest/gtest.h>

#include "calc/SchemeFor.h"
#include "graphics/DrawScheme.h"
#include "graphics/RecordingSurface.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::SchemeFor;
using dunmalet::Section;

namespace {

std::vector<gfx::DrawCall> DrawCalculated(double opening)
{
    Project project;
    // Clear span 90: piers of 45 cm meet.
    Section section = MakeSection({0, 60, 50, 51, 120, 3, 110, 100, 2400, opening, 0, 2});
    gfx::RecordingSurface rec;
    gfx::DrawScheme(rec, gfx::ScreenSchemeLayout(gfx::Rect{0, 0, 507, 660}, section), section, project.settings,
                    SchemeFor(project, section));
    return rec.calls;
}

}  // namespace

TEST(SchemeOpening, PiersThatMeetDrawNoOpeningAndTheLoadOfNone)
{
    const auto none = DrawCalculated(0);
    const auto meet = DrawCalculated(45);
    ASSERT_EQ(meet.size(), none.size());
    for (size_t i = 0; i < none.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(meet[i].op, none[i].op);
        EXPECT_EQ(meet[i].points, none[i].points);
        EXPECT_EQ(meet[i].rect, none[i].rect);
        EXPECT_EQ(meet[i].text, none[i].text);
    }
    // The clearing rectangle, grillage, two piles and wall band: no white opening over the wall.
    size_t rectangles = 0;
    for (const auto& c : meet) rectangles += c.op == gfx::DrawCall::Op::Rectangle;
    EXPECT_EQ(rectangles, 5u);
    // Just under the meeting width the opening is drawn.
    size_t withOpening = 0;
    for (const auto& c : DrawCalculated(44.9)) withOpening += c.op == gfx::DrawCall::Op::Rectangle;
    EXPECT_EQ(withOpening, 6u);
}
