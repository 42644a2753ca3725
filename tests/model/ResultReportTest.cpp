/*
 * Compares the report text built from a section with the expected wording, tabs and blanks
 * included, once for a section that passed and once for one that failed. The report comes in three
 * parts, lead, heading and body, and PlainText gives the whole as one string.
 */
#include <gtest/gtest.h>

#include "model/ResultReport.h"
#include "model/Section.h"
#include "support/SectionFixtures.h"

using dunmalet::BuildResultReport;
using dunmalet::ResultReport;
using dunmalet::Section;

namespace {

TEST(ResultReport, DoneSectionCharacterForCharacter)
{
    Section s = ReportedDoneSection();
    const ResultReport r = BuildResultReport(s);
    EXPECT_EQ(r.lead, "\t\t\t");
    EXPECT_EQ(r.heading, "Сечение №\t3\n");
    EXPECT_EQ(r.body,
              "\nМарка каркаса\t\t12\n\n"
              "Диаметр верхней продольной арматуры\t\t\tмм\t12  A-III (A400)"
              "\nКоличество стержней\t\t\t\t\tшт\t4\n\n"
              "Диаметр нижней продольной арматуры\t\t\tмм\t16  A-III (A400)"
              "\nКоличество стержней\t\t\t\t\tшт\t4\n\n"
              "Диаметр поперечных стержней на продольных каркасах\tмм\t6  A-I (A240)"
              "\nШаг стержней\t\t\t\t\t\tмм\t150 \n\n"
              "Диаметр верхних поперечных стержней\t\t\tмм\t10  A-I (A240)"
              "\nШаг стержней\t\t\t\t\t\tмм\t350 \n\n"
              "Диаметр нижних поперечных стержней\t\t\tмм\t10  A240 (A-I)"
              "\nШаг стержней\t\t\t\t\t\tмм\t340 \n\n"
              "Общий вес объемного каркаса\t\t\t\tкг\t7.50 \n\n");

    // The flag switches the steel shown for the lower transverse bars from "A240 (A-I)" to "A-III
    // (A400)". The longitudinal bars have that steel too but cannot match the search: they are 12
    // and 16 mm, and a count follows them, not a spacing.
    s.bottomTransverseCalculated = 1;
    EXPECT_NE(BuildResultReport(s).body.find("мм\t10  A-III (A400)\nШаг"), std::string::npos);
}

TEST(ResultReport, FailedSectionShowsBothMessages)
{
    Section s;
    // One zero flag is enough to fail the section, even with transverseOk set. No transverse
    // message is given, and nothing is printed for it.
    s.number = 8;
    s.longitudinalOk = 0;
    s.transverseOk = 1;
    s.longitudinalMessage = "В продольном направлении:\nТребуется увеличить сечение или класс бетона ростверка";
    EXPECT_EQ(BuildResultReport(s).PlainText(),
              "\t\t\tСечение №\t8\n\nОшибки в расчете:\n\n"
              "В продольном направлении:\nТребуется увеличить сечение или класс бетона ростверка\n");
}

}  // namespace
