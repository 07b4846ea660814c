/*
 * Pins the exact text that numbers take in a save and which texts are accepted when read back.
 * Formatting and parsing are checked as a pair: a float is written with seven digits, and the
 * parser returns an empty result, not a default number, for text it refuses. The integer parsers
 * are stricter than the float one about signs.
 */
#include "src/progress/SaveNumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ff {
namespace {

struct FloatCase {
    float value;
    const char* text;
};

// The general format of a 32-bit float: 7 significant digits, half away from zero, fixed notation
// for decimal exponents -4 to 6, exponent form with a sign and at least two digits otherwise.
TEST(SaveNumberFormat, FloatTextTable) {
    // 16777205 shows the tie rule in exponent form: its digits 1.6777205 end in a 5 after the
    // seventh, so the text is 1.677721E+07, where rounding to even would give 1.677720E+07.
    // Negative zero loses its sign.
    const FloatCase cases[] = {
        {2.0f / 3.0f, "0.6666667"},
        {1.0f, "1"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {123.456f, "123.456"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {1234566.5f, "1234567"},  // a tie rounds away from zero
        {12345678.0f, "1.234568E+07"},
        {10000000.0f, "1E+07"},
        {16777205.0f, "1.677721E+07"},
        {99999992.0f, "9.999999E+07"},
        {1e10f, "1E+10"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {9.9999997e-5f, "0.0001"},  // rounding carries into fixed notation
        {0.000123456789f, "0.0001234568"},
        {0.99999994f, "0.9999999"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {-1e-7f, "-1E-07"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const FloatCase& c : cases) EXPECT_EQ(SaveNumberFormat::FormatFloat(c.value), c.text) << c.text;
    EXPECT_EQ(SaveNumberFormat::FormatFloat(std::nanf("")), "NaN");
}

TEST(SaveNumberFormat, FloatTextsReadBackToTheSevenDigitValue) {
    // Equality holds for these values because seven digits identify them. It is not true of floats
    // in general: 16777205 is written as 1.677721E+07, which reads back as 16777210.
    for (float value : {0.00001f, 0.5f, 2.0f / 3.0f, 1e10f, -3.25f, 0.0001234568f, 1e-38f}) {
        const auto read = SaveNumberFormat::ParseFloat(SaveNumberFormat::FormatFloat(value));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, value) << value;
    }
    EXPECT_TRUE(std::isinf(*SaveNumberFormat::ParseFloat("-Infinity")));
    EXPECT_TRUE(std::isnan(*SaveNumberFormat::ParseFloat("NaN")));
    EXPECT_EQ(SaveNumberFormat::ParseFloat("1e-05"), 0.00001f);
    EXPECT_EQ(SaveNumberFormat::ParseFloat("+2"), 2.0f);
    // A refused text may be well formed: 1e99 is a proper number but beyond the float range. The
    // short form inf is refused although Infinity is read, and so is a decimal comma.
    for (const char* bad : {"", "1,5", " 1", "1 ", "abc", "1E", "1e99", "--1", "+-1", "0x10", "inf"}) {
        EXPECT_FALSE(SaveNumberFormat::ParseFloat(bad)) << bad;
    }
}

TEST(SaveNumberFormat, IntTextsAreWholeDecimalNumbers) {
    // The minimum is built by subtraction because the literal 2147483648 does not fit an int
    // before the minus sign is applied.
    EXPECT_EQ(SaveNumberFormat::FormatInt(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(SaveNumberFormat::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(SaveNumberFormat::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    // 2147483648 is one above the int maximum. A leading plus is refused here, while ParseFloat
    // takes it.
    for (const char* bad : {"", "2147483648", "1.0", "12a", " 3", "+3"})
        EXPECT_FALSE(SaveNumberFormat::ParseInt(bad));
}

}  // namespace
}  // namespace ff
