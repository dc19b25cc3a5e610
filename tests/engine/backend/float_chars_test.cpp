// The browser build's floating-point to_chars and from_chars, held against the C++ library's own.
#include "engine/backend/web/libcxx/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace {

// The text is not null-terminated, so the string is built from the range up to the returned end
// pointer.
template <class T> std::string Ours(T value) {
    char buffer[64];
    auto result = skyline_libcxx::ToCharsShortest(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

template <class T> std::string Theirs(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

TEST(FloatChars, ShortestTextMatchesTheLibraryForFloatsAndDoubles) {
    // Covers both signs of zero, the largest float, the smallest normal and smallest subnormal
    // ones, and powers of ten on either side of the switch to scientific form.
    const float floats[] = {0.0f,          -0.0f,           1.0f,       0.1f,   100.0f,  1e6f,
                            1e7f,          123456.0f,       1234567.0f, 0.001f, 0.0001f, 1e-5f,
                            3.4028235e38f, 1.17549435e-38f, 1e-45f,     -2.5f,  0.5f,    60.0f};
    for (float value : floats) {
        EXPECT_EQ(Ours(value), Theirs(value)) << value;
    }
    // The fixed seed gives the same values on each run, so a mismatch can be reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach the whole exponent range; those that form a NaN or an infinity
        // are skipped below.
        auto f = std::bit_cast<float>(static_cast<uint32_t>(random()));
        auto d = std::bit_cast<double>((static_cast<uint64_t>(random()) << 32) | random());
        if (std::isfinite(f)) {
            ASSERT_EQ(Ours(f), Theirs(f)) << std::bit_cast<uint32_t>(f);
        }
        if (std::isfinite(d)) {
            ASSERT_EQ(Ours(d), Theirs(d));
        }
        // Plain decimals of a few digits, where plain and scientific lengths meet.
        const float decimal =
            static_cast<float>(random() % 100000) / std::pow(10.0f, static_cast<float>(random() % 12) - 4.0f);
        // The power runs from -4 to 7, so 12345 becomes anything from 123450000 down to 0.0012345.
        ASSERT_EQ(Ours(decimal), Theirs(decimal)) << decimal;
    }
}

TEST(FloatChars, ShortBufferIsRefused) {
    char buffer[3];
    // The shortest text, "0.125", needs five characters and the buffer holds three.
    auto result = skyline_libcxx::ToCharsShortest(buffer, buffer + sizeof buffer, 0.125f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
}

TEST(FloatChars, ReadingStopsAndFailsWhereTheLibraryDoes) {
    const char* texts[] = {"1.5",       "-2.25e3", "0.1x",  "  1",   "+1", "",   "-",  "abc", "inf",
                           "-infinity", "nan",     "0x1p3", "1e999", ".5", "5.", "1e", "7,5"};
    for (const char* text : texts) {
        const char* end = text + std::strlen(text);
        double ours = -1.0;
        double theirs = -1.0;
        auto a = skyline_libcxx::FromCharsGeneral(text, end, ours);
        auto b = std::from_chars(text, end, theirs);
        // Offsets show where reading stopped: "0.1x" ends at 3, "7,5" at 1, and "1e" at 1 because
        // an exponent without digits is not consumed. Leading blanks and "+" are not accepted, so
        // those texts stop at 0.
        EXPECT_EQ(a.ptr - text, b.ptr - text) << text;
        EXPECT_EQ(a.ec, b.ec) << text;
        // NaN never equals itself, so for "nan" only the offset and error code are compared, as
        // they are for texts that fail, such as "1e999".
        if (b.ec == std::errc() && !std::isnan(theirs)) {
            EXPECT_EQ(ours, theirs) << text;
        }
        float oursFloat = -1.0f;
        float theirsFloat = -1.0f;
        auto c = skyline_libcxx::FromCharsGeneral(text, end, oursFloat);
        auto d = std::from_chars(text, end, theirsFloat);
        EXPECT_EQ(c.ptr - text, d.ptr - text) << text;
        EXPECT_EQ(c.ec, d.ec) << text;
    }
}

} // namespace
