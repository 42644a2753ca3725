/*
 * Tests the section list of a Project: how positions are looked up, what a copied section takes
 * from where, removal, the error count, and the material values derived from the settings.
 * Sections are added through Add, which recounts each time, so sectionCount matches the list
 * before a test reads it.
 */
#include <gtest/gtest.h>

#include "model/Project.h"

using dunmalet::Project;
using dunmalet::Section;

namespace {

Section& Add(Project& p, int number, int mark)
{
    Section& s = p.AppendSection();
    s.number = number;
    s.spatialCageMark = mark;
    p.Recount();
    return s;
}

// An empty list gives null even for -1; once it holds sections, -1 means the first one.
TEST(ProjectList, SectionAtClampsBelowZeroAndRefusesTheEnd)
{
    Project p;
    EXPECT_EQ(p.SectionAt(-1), nullptr);
    EXPECT_EQ(p.SectionAt(0), nullptr);
    Add(p, 1, 1);
    Add(p, 2, 2);
    EXPECT_EQ(p.SectionAt(-1)->number, 1);
    EXPECT_EQ(p.SectionAt(1)->number, 2);
    EXPECT_EQ(p.SectionAt(p.sectionCount), nullptr);
}

TEST(ProjectList, CopyTakesNumberAndMarkFromTheLastSection)
{
    Project p;
    Add(p, 1, 10);
    Add(p, 2, 11);
    Section& third = Add(p, 3, 5);
    third.width = 77;
    third.pileSpacing = 123.5;
    third.longitudinalOk = 1;
    third.cageWeight = 9;
    Add(p, 7, 12);
    // The inputs come from position 2, but number and mark continue the end of the list: 7 + 1 = 8
    // and 12 + 1 = 13, not 4 and 6. The results start again at 0.
    Section& copy = p.AppendCopy(*p.SectionAt(2));
    p.Recount();
    EXPECT_EQ(copy.number, 8);
    EXPECT_EQ(copy.spatialCageMark, 13);
    EXPECT_EQ(copy.width, 77);
    EXPECT_EQ(copy.pileSpacing, 123.5);
    EXPECT_EQ(copy.longitudinalOk, 0);
    EXPECT_EQ(copy.cageWeight, 0);
    EXPECT_EQ(p.sectionCount, 5);
}

TEST(ProjectList, RemovingFirstAndOnlySections)
{
    Project p;
    Add(p, 1, 1);
    Add(p, 2, 2);
    p.RemoveSection(0);
    ASSERT_EQ(p.sectionCount, 1);
    EXPECT_EQ(p.SectionAt(0)->number, 2);
    p.RemoveSection(0);
    EXPECT_EQ(p.sectionCount, 0);
    EXPECT_EQ(p.SectionAt(0), nullptr);
}

// Section 1 has one of the two flags and section 3 neither, so both count as errors; section 2 has
// both flags and does not.
TEST(ProjectList, ErrorCountTakesHalfDoneSectionsAsErrors)
{
    Project p;
    Add(p, 1, 1).longitudinalOk = 1;
    Section& done = Add(p, 2, 2);
    done.longitudinalOk = done.transverseOk = 1;
    Add(p, 3, 3);
    EXPECT_EQ(p.ErrorCount(), 2);
    EXPECT_FALSE(p.SectionAt(0)->IsDone());
}

TEST(MaterialValues, DefaultsAndWhatEachSettingChanges)
{
    Project p;
    EXPECT_DOUBLE_EQ(p.tables.rb, 7.65);
    EXPECT_DOUBLE_EQ(p.tables.rbt, 0.675);
    EXPECT_DOUBLE_EQ(p.tables.rbSer, 11.0);
    EXPECT_DOUBLE_EQ(p.tables.rbtSer, 1.1);
    EXPECT_DOUBLE_EQ(p.tables.eb, 24000);

    // A factor of 0 brings rb and rbt to 0 but leaves rbSer and eb as they were.
    p.settings.gammaB = 0;
    p.ComputeMaterialValues();
    EXPECT_EQ(p.tables.rb, 0);
    EXPECT_EQ(p.tables.rbt, 0);
    EXPECT_DOUBLE_EQ(p.tables.rbSer, 11.0);
    EXPECT_DOUBLE_EQ(p.tables.eb, 24000);

    p.settings.gammaB = 1;
    p.settings.concreteClass = 4;
    p.ComputeMaterialValues();
    EXPECT_DOUBLE_EQ(p.tables.rb, 17.0);
    EXPECT_DOUBLE_EQ(p.tables.rbSer, 22.0);
    EXPECT_DOUBLE_EQ(p.tables.rbt, 1.15);
    EXPECT_DOUBLE_EQ(p.tables.rbtSer, 1.75);
    EXPECT_DOUBLE_EQ(p.tables.eb, 32500);
}

}  // namespace
