#include <gtest/gtest.h>

#include <string>

#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

const std::string kOrdinary = "В продольном направлении:\nНе выполняется условие на продавливание рядовой сваей ";
const std::string kCorner = "В продольном направлении:\nНе выполняется условие на продавливание угловой сваей ";

struct PunchingCase {
    const char* what;
    InputRow in;
    const char* message;  // "" when the section passes punching
};

// Under the default settings: B15 at γb 0.9 (Rbt 0.675 MPa), piles of 30 cm, hp = h − 5.
const PunchingCase kCases[] = {
    // Multi-span, two rows, h 30 (hp 25), wall 38: c0 = (b − 38) / 2 − 40, β = c0 / 25 up to 1.
    // At β = 1: u1 + u2 = (25 + 80 + 25 + 30) × 25 × √2 and k1 = k2 = 2√2/3, so
    // Fo = 16000/3 × 0.64 × 0.675 / 10 = 230.40 kN for every b ≥ 168.
    {"β 0.84, below the cap", {0, 160, 30, 38, 150, 5, 100, 250, 2500, 0, 0, 2}, "Nsv=250.00кН>232.28кН"},
    {"β 0.98, just below", {0, 167, 30, 38, 150, 5, 100, 250, 2500, 0, 0, 2}, "Nsv=250.00кН>230.49кН"},
    {"β 1, at the cap", {0, 168, 30, 38, 150, 5, 100, 250, 2500, 0, 0, 2}, "Nsv=250.00кН>230.40кН"},
    {"β 3.08 capped (was 196.63)", {0, 300, 30, 38, 150, 5, 100, 250, 2500, 0, 0, 2}, "Nsv=250.00кН>230.40кН"},
    {"β 5.48 capped (was −40.89)", {0, 420, 30, 38, 150, 5, 100, 250, 2500, 0, 0, 2}, "Nsv=250.00кН>230.40кН"},
    {"a wide grillage carries what the cap carries", {0, 420, 30, 38, 150, 5, 100, 230, 2500, 0, 0, 2}, ""},
    // One row stands under the wall's centre: c0 = (d − t) / 2, whatever the width.
    // Wall 51: c0 = −10.5 < −5, no check (b 200 failed at 521.57 kN as if the pile stood at the edge).
    {"one row, b 100", {0, 100, 50, 51, 150, 5, 100, 600, 2500, 0, 0, 1}, ""},
    {"one row, b 200", {0, 200, 50, 51, 150, 5, 100, 600, 2500, 0, 0, 1}, ""},
    // Wall 38: c0 = −4, checked. hp 45, r = 11.25 > 2.5: c = 18, K = 1,
    // Fc = (30 + 10 + 9) × 2 × 45 × 0.0675 = 297.675 kN; β = 0.3, Fo = 719.12 kN.
    {"one row, single span, corner pile", {1, 200, 50, 38, 150, 5, 100, 800, 2500, 0, 0, 1},
     "Nsv=800.00кН>297.68кН"},
    {"one row, multi-span, ordinary pile", {0, 200, 50, 38, 150, 5, 100, 800, 2500, 0, 0, 1},
     "Nsv=800.00кН>719.12кН"},
};

TEST(Punching, CapacityNeverFallsWithWidthAndASingleRowStandsUnderTheWall)
{
    for (const PunchingCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Project p;
        Section s = MakeSection(c.in);
        SectionCalculator::CalculateLongitudinal(p, s);
        if (*c.message == '\0') {
            EXPECT_EQ(s.longitudinalMessage.find("продавливание"), std::string::npos) << s.longitudinalMessage;
        } else {
            EXPECT_EQ(s.longitudinalOk, 0);
            EXPECT_EQ(s.longitudinalMessage, (c.in.singleSpan ? kCorner : kOrdinary) + c.message);
        }
    }
}

}  // namespace
