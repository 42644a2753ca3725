/*
 * Gives each project-file test an empty folder and ready-made content to save, load and compare.
 * Fill builds a calculated project, Bytes and WriteRaw turn it, or a damaged copy, into a file,
 * and ExpectSameSections compares two projects after a round trip.
 */
#pragma once
// The project-file tests' fixture: a folder of the test's own and a project of three sections.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

namespace projectfiletest {

namespace fs = std::filesystem;
using dunmalet::LoadProjectFromBytes;
using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;
using dunmalet::Section;
using dunmalet::SectionCalculator;
using dunmalet::SerializeProject;

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name together keep tests apart even when they run at the
        // same time in separate processes.
        dir = fs::temp_directory_path() / ("dml-test-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const char* name) const { return (dir / name).string(); }

    static void Fill(Project& p)
    {
        p.settings.orderNumber = "Заказ 17-Б";
        p.settings.concreteClass = 3;
        p.settings.gammaB = 1.1;
        p.settings.pileSide = 35;
        p.settings.minBarIndex = 4;
        p.settings.beddingMaterial = 0;
        p.settings.drawingScale = 5;
        p.settings.verticalMinSpacing = 80;
        // The settings come first, then the material values, and only then the sections, because
        // Calculate is handed the project along with each section.
        p.ComputeMaterialValues();
        int n = 0;
        for (const InputRow& in : {kTypical, InputRow{1, 60, 50, 51, 400, 3, 90, 200, 2500, 0, 0, 1},
                                        InputRow{0, 55, 83, 90, 97, 8, 3675, 980, 13187, 122, 0, 5}}) {
            Section& s = p.AppendSection();
            // The assignment replaces the whole appended section, so the cage mark has to be set
            // after it. n is raised in this call, which makes the marks 101, 102 and 103.
            s = MakeSection(in, ++n);
            s.spatialCageMark = 100 + n;
            SectionCalculator::Calculate(p, s);
        }
        p.Recount();
    }

    static std::string Bytes(const Project& p) { return SerializeProject(p); }

    // Goes round SaveProjectToPath, so a test can put any bytes on disk, including ones no save
    // would produce.
    void WriteRaw(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path dir;
};

// Compares inputs and stored results separately, so a failure tells which of them was lost.
// Results are compared exactly, with no tolerance. The settings are not part of it.
inline void ExpectSameSections(const Project& a, const Project& b)
{
    // Returns at once when the counts differ, so the loop never indexes past the end of b.
    ASSERT_EQ(a.Sections().size(), b.Sections().size());
    for (size_t i = 0; i < a.Sections().size(); ++i) {
        const Section& x = *a.Sections()[i];
        const Section& y = *b.Sections()[i];
        EXPECT_TRUE(x.SameInputs(y)) << "section " << i;
        EXPECT_EQ(x.longitudinalOk, y.longitudinalOk);
        EXPECT_EQ(x.transverseOk, y.transverseOk);
        EXPECT_EQ(x.longitudinalMessage, y.longitudinalMessage);
        EXPECT_EQ(x.transverseMessage, y.transverseMessage);
        EXPECT_EQ(x.bottomBarIndex, y.bottomBarIndex);
        EXPECT_EQ(x.topBarIndex, y.topBarIndex);
        EXPECT_EQ(x.verticalBarIndex, y.verticalBarIndex);
        EXPECT_EQ(x.verticalBarSpacing, y.verticalBarSpacing);
        EXPECT_EQ(x.bottomTransverseIndex, y.bottomTransverseIndex);
        EXPECT_EQ(x.bottomTransverseSpacing, y.bottomTransverseSpacing);
        EXPECT_EQ(x.verticalBarCount, y.verticalBarCount);
        EXPECT_EQ(x.cageWeight, y.cageWeight);
    }
}

}  // namespace projectfiletest
