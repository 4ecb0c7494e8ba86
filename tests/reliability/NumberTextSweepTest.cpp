// Number text read back through numeric text gives the same number text, for doubles of every binary
// exponent (subnormals and the largest magnitudes included), both signs and mantissas from the ends and
// the middle of their range. The fuzz target covers arbitrary bit patterns; this keeps a fixed sweep in
// every test run.
#include "core/model/NumberText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

using namespace pelvarin;

TEST(NumberTextSweep, EveryExponentRoundTrips)
{
    std::mt19937_64 random(20240611);
    int checked = 0;
    for (std::uint64_t exponent = 0; exponent <= 0x7FE; ++exponent) {
        std::uint64_t mantissas[] = {0, 1, 2, 0x8000000000000, 0xFFFFFFFFFFFFE, 0xFFFFFFFFFFFFF, random(), random()};
        for (std::uint64_t mantissa : mantissas) {
            for (std::uint64_t sign : {std::uint64_t(0), std::uint64_t(1) << 63}) {
                const double value = std::bit_cast<double>(sign | (exponent << 52) | (mantissa & 0xFFFFFFFFFFFFF));
                ASSERT_TRUE(std::isfinite(value));
                const QString text = numberText(value);
                const std::optional<double> back = readNumericText(text);
                ASSERT_TRUE(back.has_value()) << text.toStdString();
                ASSERT_EQ(numberText(*back), text) << "exponent " << exponent << " mantissa " << mantissa;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}
