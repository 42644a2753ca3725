/*
 * Registers a placeholder that reports the SVG and screen text comparison as skipped, with the
 * reason.
 */
#include <gtest/gtest.h>

TEST(LinuxOnly, SvgTextsMeasureAsOnTheScreen)
{
    GTEST_SKIP() << "Linux-only: the SVG's text metrics follow Qt's FreeType engine, which Linux draws the screen "
                    "with; Windows draws its screen through its own font engine, and the SVG bytes stay Linux's";
}
