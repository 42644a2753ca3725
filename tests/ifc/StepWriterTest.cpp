/*
 * Pins the exact text StepWriter and IfcGuids produce. The StepWriter tests walk a table,
 * appending each value to a fresh string; the identifier test fixes three encodings, then draws
 * from two generators of the same text in step.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "ifc/IfcGuid.h"
#include "ifc/StepWriter.h"

using dunmalet::IfcGuids;
using dunmalet::StepWriter;

namespace {

TEST(StepWriter, StringsAreEncodedAsTheExchangeStructureRequires)
{
    struct Case {
        const char* utf8;
        const char* encoded;
    };
    const Case cases[] = {
        {"24-117", "'24-117'"},
        {"it's", "'it''s'"},
        {"a\\b", "'a\\\\b'"},
        {"Бетон B15", "'\\X2\\041104350442043E043D\\X0\\ B15'"},
        {"КП-7", "'\\X2\\041A041F\\X0\\-7'"},
        {"Ø10", "'\\X2\\00D8\\X0\\10'"},
        {"a\x1b[31mb\x07", "'a [31mb '"},         // control characters as blanks
        {"\xF0\x9F\x98\x80", "'\\X2\\D83DDE00\\X0\\'"},  // beyond the 16-bit plane: a surrogate pair
        {"\xD0", "'\\X2\\FFFD\\X0\\'"},            // a broken sequence
        {"", "''"},
    };
    for (const Case& c : cases) {
        std::string out;
        StepWriter::AppendString(out, c.utf8);
        EXPECT_EQ(out, c.encoded) << c.utf8;
    }
}

TEST(StepWriter, RealsAlwaysHaveADecimalPoint)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0, "0."},         {-0.0, "0."},   {1, "1."},       {4450, "4450."}, {1.5, "1.5"},
                          {-2.25, "-2.25"},  {1e-5, "1.E-05"}, {1e20, "1.E+20"}, {0.1, "0.1"},
                          {std::numeric_limits<double>::quiet_NaN(), "0."}};
    for (const Case& c : cases) {
        std::string out;
        StepWriter::AppendReal(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

TEST(IfcGuids, TwentyTwoDigitsOfTheModelAlphabetUniqueAndRepeatable)
{
    EXPECT_EQ(IfcGuids::Encode(0, 0), "0000000000000000000000");
    EXPECT_EQ(IfcGuids::Encode(~0ull, ~0ull), "3$$$$$$$$$$$$$$$$$$$$$");
    // A digit holds six bits, so 64 carries into the second digit from the right. The last 21
    // digits take 126 of the 128 bits, which leaves two for the first: at most 3.
    EXPECT_EQ(IfcGuids::Encode(0, 64), "0000000000000000000010");

    IfcGuids a("24-117"), b("24-117"), other("24-118");
    std::set<std::string> seen;
    for (int i = 0; i < 100000; ++i) {
        const std::string id = a.Next();
        ASSERT_EQ(id.size(), 22u);
        ASSERT_LE(id[0], '3');
        ASSERT_TRUE(seen.insert(id).second) << i;
        ASSERT_EQ(b.Next(), id);
    }
    // A fresh generator gives the first identifier again; a has already moved 100000 on.
    EXPECT_NE(other.Next(), IfcGuids("24-117").Next());
}

}  // namespace
