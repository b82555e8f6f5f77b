// The printf/strtod forms the WebAssembly build uses must give what the standard library gives here.
#include "model/chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<double> sampleValues() {
    std::vector<double> v = {0.0, -0.0, 1, -1, 0.5, 10.5, 100000, 1e5, 123456789012345.0, 1e15, 1e16, 1e21, 1e-7,
                             0.1, 0.3, 1.0 / 3, 2.0 / 3, 5e-324, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(), 489.5, -0.25, 12e-5, 9.999999999999999e22};
    // The seed is fixed, so a failing value comes back on the next run.
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> pixel(-500, 1000);
    for (int i = 0; i < 4000; ++i) {
        v.push_back(std::bit_cast<double>(random()));  // any bit pattern, NaN and infinities included
        // Doubling, rounding and halving gives multiples of one half: 10.3 becomes 20.6, then 21,
        // then 10.5.
        v.push_back(std::round(pixel(random) * 2) / 2);  // a drawing's coordinates
        v.push_back(pixel(random));
    }
    return v;
}

// std::to_chars writes no closing zero, so the text has to end at the pointer it returns; reading
// on would take in what an earlier value left in the buffer.
std::string text(const char* first, std::to_chars_result r) { return std::string(first, static_cast<const char*>(r.ptr)); }

TEST(PortableChars, WriteAsTheStandardDoes) {
    // The longest fixed text asked for has 300 digits, a sign, a point and 17 decimals, 319
    // characters, so 400 leave room.
    char a[400], b[400];
    for (const double value : sampleValues()) {
        if (std::isnan(value)) continue;  // the sign of a NaN's text differs between libraries
        ASSERT_EQ(text(a, model::portable::WriteShortest(a, a + sizeof a, value)),
                  text(b, std::to_chars(b, b + sizeof b, value)))
            << value;
        for (const int precision : {0, 2, 3, 17}) {
            ASSERT_EQ(text(a, model::portable::WriteScientific(a, a + sizeof a, value, precision)),
                      text(b, std::to_chars(b, b + sizeof b, value, std::chars_format::scientific, precision)))
                << value;
            // Infinities fail this comparison too, so they are compared in the shortest and
            // scientific forms only.
            if (std::fabs(value) < 1e300) {
                ASSERT_EQ(text(a, model::portable::WriteFixed(a, a + sizeof a, value, precision)),
                          text(b, std::to_chars(b, b + sizeof b, value, std::chars_format::fixed, precision)))
                    << value;
            }
        }
    }
}

TEST(PortableChars, ReadAsTheStandardDoes) {
    const std::string texts[] = {"1",     "-0",    ".5",   "5.",    "+1",     " 1",       "0x1p3", "-0x10", "inf",
                                 "-INF",  "1e5",   "1e",   "1e+",   "e5",     "1e400",    "-1e400", "abc",  "",
                                 "-",     ".",     "1.5x", "12 ",   "2.5e-3", "1,5",      "0.1",   "1e-320"};
    for (const std::string& t : texts) {
        double a = 7, b = 7;
        const auto ra = model::portable::ParseDouble(t.data(), t.data() + t.size(), a);
        const auto rb = std::from_chars(t.data(), t.data() + t.size(), b);
        EXPECT_EQ(ra.ec, rb.ec) << t;
        // The end pointer is part of the contract even when a text is only partly read: "1.5x"
        // stops after 3 characters and "1e" after 1, where the exponent has no digits.
        EXPECT_EQ(ra.ptr - t.data(), rb.ptr - t.data()) << t;
        if (rb.ec == std::errc()) {
            // Bits are compared because == takes -0.0 and 0.0 as equal. After an error the values
            // are left out, since std::from_chars then leaves its output as it was.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << t;
        }
    }
}

}  // namespace
