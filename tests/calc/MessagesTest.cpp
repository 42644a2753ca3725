/*
 * Feeds the calculator sections that fail for one known reason each and checks the text it leaves
 * in the section. Calculate reports the two directions separately, each with its own flag and
 * message, so a row also proves that the other direction still succeeds with an empty message. The
 * inputs are tuned to the default settings, hence a fresh Project per row. Later tests pick rows
 * of kCases by index, so reordering the table changes what they run.
 */
#include <gtest/gtest.h>

#include <regex>

#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

// Both texts leave out the direction's heading, which the test puts in front. They must never be
// null, because the test reads their first character to see whether a failure is expected.
struct MessageCase {
    const char* what;
    InputRow in;
    const char* longitudinal;  // "" when that direction succeeds
    const char* transverse;
};

const char* const kL = "В продольном направлении:\n";
const char* const kT = "В поперечном направлении:\n";

// Each failure reached by a real section under the default settings.
const MessageCase kCases[] = {
    {"corner pile", {1, 414, 69, 98, 297, 2, 1036, 721, 21668, 0, 1, 2},
     "Не выполняется условие на продавливание угловой сваей Nsv=721.00кН>", ""},
    {"ordinary pile", {0, 360, 35, 32, 251, 3, 681, 344, 5274, 0, 1, 6},
     "Не выполняется условие на продавливание рядовой сваей Nsv=344.00кН>", ""},
    {"compressed strip", {0, 55, 83, 90, 97, 8, 3675, 980, 13187, 122, 0, 1},
     "Требуется увеличить сечение или класс бетона ростверка", ""},
    {"bottom bars too large", {1, 60, 50, 51, 300, 2, 290, 86, 300, 0, 0, 1},
     "Невозможно подобрать нижнюю рабочую арматуру", ""},
    {"top bars too large", {0, 485, 89, 32, 201, 2, 3102, 517, 4230, 0, 1, 2},
     "Невозможно подобрать верхнюю рабочую арматуру", ""},
    {"bottom crack width", {1, 361, 55, 37, 156, 3, 1915, 213, 1628, 0, 0, 6},
     "Не проходит расчет по трещиностойкости для нижней арматуры", ""},
    {"top crack width", {0, 377, 80, 27, 213, 5, 3946, 134, 2902, 0, 1, 6},
     "Не проходит расчет по трещиностойкости для верхней арматуры", ""},
    {"vertical bars", {0, 415, 66, 78, 271, 14, 3948, 100, 9735, 0, 1, 3},
     "Невозможно подобрать вертикальную арматуру. Увеличте количество плоских каркасов.", ""},
    {"transverse strip", {0, 497, 55, 76, 166, 20, 2614, 600, 26257, 0, 0, 5}, "",
     "Требуется увеличить сечение или класс бетона ростверка"},
    {"transverse bars", {1, 484, 90, 45, 71, 18, 3691, 436, 14066, 0, 0, 6}, "",
     "Невозможно подобрать нижнюю рабочую арматуру"},
    {"pile rows that overlap", {0, 55, 50, 25, 150, 5, 100, 100, 2500, 0, 0, 2}, "",
     "Ряды свай не помещаются в ширине ростверка"},
};

TEST(CalculationMessages, EachFailureIsReachedByARealSection)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Project p;
        Section s = MakeSection(c.in);
        SectionCalculator::Calculate(p, s);
        const bool longitudinalFails = *c.longitudinal != '\0';
        const bool transverseFails = *c.transverse != '\0';
        EXPECT_EQ(s.longitudinalOk, longitudinalFails ? 0 : 1);
        EXPECT_EQ(s.transverseOk, transverseFails ? 0 : 1);
        if (longitudinalFails) {
            const std::string expected = std::string(kL) + c.longitudinal;
            // Only the beginning is compared, because a punching message goes on with the computed
            // capacity. If the message is shorter or empty, substr returns what there is and the
            // check fails without throwing.
            EXPECT_EQ(s.longitudinalMessage.substr(0, expected.size()), expected);
        } else {
            EXPECT_EQ(s.longitudinalMessage, "");
        }
        EXPECT_EQ(s.transverseMessage, transverseFails ? std::string(kT) + c.transverse : "");
        EXPECT_FALSE(s.IsDone());
        EXPECT_EQ(s.cageWeight, 0) << "a failed section is not measured";
    }
}

TEST(CalculationMessages, PunchingMessageEndsWithBothForcesInTwoDecimals)
{
    Project p;
    // Row 0 has to stay the corner pile with a load of 721, the force the pattern below spells
    // out.
    Section s = MakeSection(kCases[0].in);
    SectionCalculator::CalculateLongitudinal(p, s);
    // Only digits may follow the > sign, so a negative capacity fails as well as one with the
    // wrong number of decimals.
    EXPECT_TRUE(std::regex_search(s.longitudinalMessage, std::regex("Nsv=721\\.00кН>[0-9]+\\.[0-9]{2}кН$")))
        << s.longitudinalMessage;
}

TEST(CalculationMessages, ASuccessfulRecalculationClearsTheOldMessage)
{
    Project p;
    Section s = MakeSection(kCases[2].in);
    SectionCalculator::Calculate(p, s);
    // Without an old message in place the final checks would pass even if nothing were cleared, so
    // the test stops here.
    ASSERT_FALSE(s.longitudinalMessage.empty());
    Section fixed = MakeSection(kTypical);
    s.CopyInputsFrom(fixed);
    SectionCalculator::Calculate(p, s);
    EXPECT_TRUE(s.IsDone());
    EXPECT_EQ(s.longitudinalMessage, "");
    EXPECT_EQ(s.transverseMessage, "");
}

}  // namespace
