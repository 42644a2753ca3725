#include <gtest/gtest.h>

#include <QImage>

#include "io/ProjectFile.h"
#include "model/Project.h"
#include "ui/CGraphDlg.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::SchemeValues;
using dunmalet::Section;

namespace {

struct SchemeView : ::testing::Test {
    Project project;
    void SetUp() override
    {
        ASSERT_EQ(OpenProjectFromPath(project, DUNMALET_SOURCE_DIR "/examples/with-errors.dml"), OpenOutcome::Read);
    }
    static int Count(const QImage& image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }
    // The lowest row holding a red pixel: the foot of the shear diagram.
    static int LowestRed(const QImage& image)
    {
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000) return y;
        return -1;
    }
};

}  // namespace

TEST_F(SchemeView, TemplateSizeCaptionAndMinimum)
{
    CGraphDlg dlg(project, 0);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Расчетная схема"));
    EXPECT_EQ(dlg.size(), QSize(507, 660));
    EXPECT_GT(dlg.minimumHeight(), 410);   // the scale stays positive
    dlg.resize(300, 100);
    EXPECT_GE(dlg.height(), CGraphDlg::MinimumClientHeight());
}

TEST_F(SchemeView, PaintShowsTheSectionsOwnSchemeAndChangesNothing)
{
    // What the calculation left last belongs to another section; here values that draw no load.
    project.scheme = SchemeValues{};
    project.scheme.loadCase = 2;
    const Section before = *project.SectionAt(4);
    CGraphDlg dlg(project, 4);   // section 5: rectangular loads beside an opening
    const QImage image = dlg.grab().toImage();
    EXPECT_GT(Count(image, qRgb(255, 0, 0)), 200);   // the load and the diagrams
    EXPECT_GT(Count(image, qRgb(255, 255, 255)), image.width() * image.height() / 2);
    // Painting neither calculates nor stores anything.
    EXPECT_EQ(project.scheme.loadCase, 2);
    EXPECT_TRUE(project.SectionAt(4)->SameInputs(before));
    EXPECT_EQ(project.SectionAt(4)->verticalBarSpacing, before.verticalBarSpacing);
}

TEST_F(SchemeView, ResizingRedrawsAtTheNewScale)
{
    CGraphDlg dlg(project, 1);
    dlg.resize(507, 660);
    const QImage small = dlg.grab().toImage();
    dlg.resize(507, 900);
    const QImage tall = dlg.grab().toImage();
    ASSERT_EQ(tall.height(), 900);
    // The fixed offsets stay, the model grows: the diagrams end lower down.
    EXPECT_GT(LowestRed(tall), LowestRed(small) + 50);
}

TEST_F(SchemeView, ClientBelowTheMinimumKeepsThePictureUpright)
{
    // A window manager that ignores the size hints can make the client lower than the minimum.
    CGraphDlg dlg(project, 0);
    dlg.resize(507, CGraphDlg::MinimumClientHeight());
    const QImage minimum = dlg.grab().toImage();
    dlg.setMinimumSize(0, 0);
    dlg.resize(507, 300);
    const QImage low = dlg.grab().toImage();
    ASSERT_EQ(low.height(), 300);
    // The same picture at the smallest positive scale, cut off at the bottom border.
    EXPECT_EQ(low.copy(0, 0, 507, 298), minimum.copy(0, 0, 507, 298));
    EXPECT_GT(Count(low.copy(0, 0, 507, 298), qRgb(255, 0, 0)), 50);
}
