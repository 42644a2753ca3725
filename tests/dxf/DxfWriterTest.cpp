/*
 * Fixes the text the writer produces for lines, wide segments, rings and texts, and for the header
 * and trailer around them. Expected text is written with bare line feeds and passed through Crlf,
 * or the output is parsed back and single groups are compared. Records are numbered from 1 in the
 * order they are added, and a writer keeps counting over its entities until it is reset. The last
 * test compares number formatting with numberformat::FixedRight over many values.
 */
#include <gtest/gtest.h>

#include "dxf/DxfTestSupport.h"
#include "dxf/DxfWriter.h"
#include "model/NumberFormat.h"

using dunmalet::DxfWriter;
namespace numberformat = dunmalet::numberformat;

using dxftest::Crlf;

TEST(DxfWriter, LineThenWideSegmentNumbersEveryRecord)
{
    DxfWriter w;
    w.AddLine(-25, 594, 0, -420);
    w.AddWideSegment(1, 2, 3, 4, 0.6);
    // The line takes handle 1 and the segment four more, for POLYLINE, two VERTEX records and
    // SEQEND, so 6 is the next free one.
    EXPECT_EQ(w.NextHandle(), 6u);
    EXPECT_EQ(w.Text(), Crlf("0\nLINE\n5\n1\n8\n0\n10\n-25\n20\n594\n30\n0\n11\n0\n21\n-420\n31\n0\n"
                             "0\nPOLYLINE\n5\n2\n8\n0\n66\n1\n40\n 0.60\n41\n 0.60\n"
                             "0\nVERTEX\n5\n3\n8\n0\n10\n1\n20\n2\n30\n0\n"
                             "0\nVERTEX\n5\n4\n8\n0\n10\n3\n20\n4\n30\n0\n"
                             "0\nSEQEND\n5\n5\n8\n0\n"));
}

TEST(DxfWriter, RealCoordinatesAndHeightsHaveTwoDecimalsInFiveCharacters)
{
    DxfWriter w;
    // The argument type picks the form: doubles get two decimals, the integers of the text below
    // stay bare. Five characters is a minimum width: 3.0 is padded to " 3.00", -3.0 fits exactly
    // and 594.0 runs to six.
    w.AddLine(594.0, -3.0, 3.0, 12.5);
    w.AddText(10, -20, 3, "x");
    EXPECT_EQ(w.Text(), Crlf("0\nLINE\n5\n1\n8\n0\n10\n594.00\n20\n-3.00\n30\n0\n11\n 3.00\n21\n12.50\n31\n0\n"
                             "0\nTEXT\n5\n2\n8\n0\n10\n10\n20\n-20\n30\n0\n40\n 3.00\n1\nx\n"));
}

TEST(DxfWriter, RingAroundIntegerCentreIsTwoHalfCircles)
{
    DxfWriter w;
    w.Reset();
    // The vertices lie at 62 - 0.3 and 62 + 0.3, so x turns real while y keeps its integer form.
    // Group 42 is the bulge, where 1 means a half circle, and group 70 closes the polyline so that
    // the second half is drawn.
    w.AddRing(62, -27, 0.6, 0.6);
    EXPECT_EQ(w.NextHandle(), 5u);
    EXPECT_EQ(w.Text(), Crlf("0\nPOLYLINE\n5\n1\n8\n0\n66\n1\n70\n1\n40\n 0.60\n41\n 0.60\n"
                             "0\nVERTEX\n5\n2\n8\n0\n10\n61.70\n20\n-27\n30\n0\n42\n1\n"
                             "0\nVERTEX\n5\n3\n8\n0\n10\n62.30\n20\n-27\n30\n0\n42\n1\n"
                             "0\nSEQEND\n5\n4\n8\n0\n"));
}

TEST(DxfWriter, RealRingAndSegmentWriteEveryCoordinateAsReal)
{
    DxfWriter w;
    w.AddRing(1.5, -2.25, 0.9, 0.9);
    w.AddWideSegment(0.0, 1.0, 2.0, 3.0, 0.5);
    const auto e = dxftest::ParseEntities(w.Text());
    // Four records for the ring and four for the segment, which puts the vertices at 1 and 2 and
    // at 5 and 6. The ring's x values are 1.5 - 0.45 and 1.5 + 0.45.
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[1].Get("10"), " 1.05");
    EXPECT_EQ(e[1].Get("20"), "-2.25");
    EXPECT_EQ(e[2].Get("10"), " 1.95");
    EXPECT_EQ(e[5].Get("10"), " 0.00");
    EXPECT_EQ(e[6].Get("20"), " 3.00");
}

TEST(DxfWriter, TextVariants)
{
    DxfWriter w;
    w.AddTextVertical(4, -329, 2.5, "Согласовано");
    // Start 415 plus width 8 gives the second point at 423, and 72 with value 5 asks the reader to
    // fit the text between the two. The %%C code for the diameter sign passes through unchanged.
    w.AddTextFit(415, -384, 8, 2.5, "%%C12");
    EXPECT_EQ(w.Text(), Crlf("0\nTEXT\n5\n1\n8\n0\n10\n4\n20\n-329\n30\n0\n40\n 2.50\n50\n90\n1\n"
                             "\xD1\xEE\xE3\xEB\xE0\xF1\xEE\xE2\xE0\xED\xEE\n"
                             "0\nTEXT\n5\n2\n8\n0\n10\n415\n20\n-384\n30\n0\n40\n 2.50\n1\n%%C12\n"
                             "72\n5\n11\n423\n21\n-384\n31\n0\n"));
}

TEST(DxfWriter, ControlCharactersInATextBecomeBlanks)
{
    // A line break would end the value and let the rest be read as groups of its own.
    DxfWriter w;
    // Replacement is one for one: CR and LF after the 1 leave two blanks, and the later line feed
    // and the tab leave one each.
    w.AddText(0, 0, 3, "1\r\n0\nLINE\t");
    const auto e = dxftest::ParseEntities(w.Text());
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Get("1"), "1  0 LINE ");
}

TEST(DxfWriter, CharactersWithoutWindows1251FormBecomeQuestionMarks)
{
    DxfWriter w;
    // The first two characters have a one-byte form, C6 and 88. The third takes three bytes in
    // UTF-8 but must give a single question mark.
    w.AddText(0, 0, 3, "Ж€✓");
    EXPECT_EQ(dxftest::ParseEntities(w.Text())[0].Get("1"), "\xC6\x88?");
}

TEST(DxfWriter, ResetStartsTheHandlesAgain)
{
    DxfWriter w;
    w.AddLine(0, 0, 1, 1);
    w.Reset();
    EXPECT_TRUE(w.Text().empty());
    w.AddLine(0, 0, 1, 1);
    EXPECT_EQ(dxftest::ParseEntities(w.Text())[0].Get("5"), "1");
}

TEST(DxfHeader, ViewGrowsWithTheSectionCount)
{
    struct Case { int sections; const char* centre; const char* centreY; const char* height; };
    // The three values keep a fixed ratio: centreY is -0.75 of centre and height is 1.5 times it,
    // as 597 gives -447.75 and 895.50. No sections give the same view as 5, so the view does not
    // shrink to nothing.
    const Case cases[] = {
        {5, "597", "-447.75", "895.50"},
        {13, "897", "-672.75", "1345.50"},
        {114, "3297", "-2472.75", "4945.50"},
        {0, "597", "-447.75", "895.50"},
    };
    for (const auto& c : cases) {
        const std::string h = DxfWriter::HeaderText(c.sections);
        // The line feed in front makes the code match as a whole line, so a longer number ending
        // in 12 cannot pass for it.
        const std::string view = Crlf(std::string("\n12\n") + c.centre + "\n22\n" + c.centreY + "\n13\n");
        EXPECT_NE(h.find(view), std::string::npos) << c.sections;
        const std::string height = Crlf(std::string("\n40\n") + c.height + "\n41\n1.33\n42\n");
        EXPECT_NE(h.find(height), std::string::npos) << c.sections;
    }
}

TEST(DxfHeader, DeclaresTheCodePageAfterTheVersionAndOpensTheEntities)
{
    const std::string h = DxfWriter::HeaderText(5);
    // rfind from position 0 can match at the very start alone, so this tests a prefix.
    EXPECT_EQ(h.rfind(Crlf("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\n"
                           "ANSI_1251\n  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n0\nTABLE\n2\nSTYLE\n70\n7\n"),
                      0),
              0u);
    // The style entry's font group is followed by an empty value line.
    EXPECT_NE(h.find(Crlf("3\ntxt\n4\n\n0\nENDTAB\n")), std::string::npos);
    const std::string end = Crlf("0\nENDTAB\n0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n");
    EXPECT_EQ(h.substr(h.size() - end.size()), end);
    // A carriage return must stand before every line feed; i > 0 keeps the look back inside the
    // string.
    for (size_t i = 0; i < h.size(); ++i) {
        if (h[i] == '\n') {
            ASSERT_TRUE(i > 0 && h[i - 1] == '\r') << "bare line feed at " << i;
        }
    }
    EXPECT_EQ(DxfWriter::TrailerText(), Crlf("0\nENDSEC\n  0\nEOF\n"));
}

// Some code lines are padded ("  0") and others bare ("0"); that mixture is part of the expected
// text, so evening it out in the writer fails here.
TEST(DxfHeader, WholeBlockForFiveSections)
{
    // Readers take the style and viewport tables group by group, so every line of them counts.
    EXPECT_EQ(DxfWriter::HeaderText(5),
              Crlf("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_1251\n"
                   "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n0\nTABLE\n2\nSTYLE\n70\n7\n0\nSTYLE\n2\nSTANDARD\n"
                   "70\n0\n40\n0.0\n41\n1.0\n50\n0.0\n71\n0\n42\n2.5\n3\ntxt\n4\n\n0\nENDTAB\n"
                   "0\nTABLE\n2\nVPORT\n70\n1\n0\nVPORT\n2\n*ACTIVE\n70\n0\n10\n0.0\n20\n0.0\n11\n1\n21\n1\n"
                   "12\n597\n22\n-447.75\n13\n0.0\n23\n0.0\n14\n1.0\n24\n1.0\n15\n10.0\n25\n10.0\n16\n0.0\n"
                   "26\n0.0\n36\n1.0\n17\n0.0\n27\n0.0\n37\n0.0\n40\n895.50\n41\n1.33\n42\n0\n43\n0.0\n44\n0.0\n"
                   "50\n0.0\n51\n0.0\n71\n0\n72\n1000\n73\n1\n74\n3\n75\n0\n76\n0\n77\n0\n78\n0\n0\nENDTAB\n"
                   "0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"));
}

TEST(DxfWriter, RealsRoundAsPrintfDoesAtAndNearTies)
{
    // 0.125 and 0.375 are exact ties in binary, while 2.675 and 1.005 are stored just off one.
    // Negative zero, the smallest double and very large values cover the ends of the range.
    std::vector<double> values{0.125, 0.375, -0.125, 2.675, 1.005, 0.005, 0.015, 1e9, 123456789.125, 999999999.995,
                               -0.001, -0.0, 0.0, 0.6, 594, 12.5, 1e15 + 0.25, 5e-324, 1.0 / 3, -2472.75};
    unsigned seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps by definition and the seed is fixed, so each run tests the
        // same values. cents runs from -1000000 to 999999, which is -10000.00 to 9999.99 after
        // division.
        seed = seed * 1103515245u + 12345u;
        const double cents = static_cast<double>(seed % 2000000) - 1000000;
        // Exact and near ties of the third decimal, and arbitrary fractions.
        values.push_back(cents / 100 + 0.005);
        values.push_back((cents + (seed >> 7) % 1000 / 1000.0) / 100);
    }
    DxfWriter w;
    for (double v : values) w.AddLine(v, v, v, v);
    const auto e = dxftest::ParseEntities(w.Text());
    ASSERT_EQ(e.size(), values.size());
    // Stops at the first difference, as there are 40,020 values that could each print one.
    for (size_t i = 0; i < values.size(); ++i) ASSERT_EQ(e[i].Get("10"), numberformat::FixedRight(values[i], 5, 2)) << values[i];
}
