// Floating-point std::to_chars and std::from_chars as the standard defines them, built on the C
// library, for C++ libraries that lack them. Kept apart from the <charconv> shim so that a native
// test can hold the results against a C++ library that has the real ones.
#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace skyline_libcxx {

template <class T> T ParseC(const char* text, char** end) {
    if constexpr (sizeof(T) == sizeof(float)) {
        return std::strtof(text, end);
    } else {
        return std::strtod(text, end);
    }
}

// The shortest text that reads back as the same value, in plain or scientific notation, whichever
// is shorter (plain on a tie): what std::to_chars(first, last, value) gives.
template <class T> std::to_chars_result ToCharsShortest(char* first, char* last, T value) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        // The correctly rounded p-digit decimal is the nearest one, so the first p that reads back
        // gives the standard's digits.
        char scientific[64];
        for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
            std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
            if (ParseC<T>(scientific, nullptr) == value) {
                break;
            }
        }
        const char* e = std::strchr(scientific, 'e');
        const int exponent = std::atoi(e + 1);
        const bool negative = scientific[0] == '-';
        std::string mantissa; // the digits alone
        for (const char* c = scientific + (negative ? 1 : 0); c != e; ++c) {
            if (*c != '.') {
                mantissa += *c;
            }
        }
        const int count = static_cast<int>(mantissa.size());
        std::string sci = mantissa.substr(0, 1);
        if (count > 1) {
            sci += "." + mantissa.substr(1);
        }
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        sci += exponentText;
        std::string plain;
        if (exponent >= 0) {
            if (count <= exponent + 1) {
                // Every integer text of that length is as short: the standard takes the nearest,
                // which is the value's own digits (a value this large has no fraction).
                char whole[400];
                std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
                plain = whole;
            } else {
                plain = mantissa.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                        mantissa.substr(static_cast<size_t>(exponent + 1));
            }
        } else {
            plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
        }
        text = (negative ? "-" : "") + (plain.size() <= sci.size() ? plain : sci);
    }
    if (static_cast<size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// std::from_chars(first, last, value) in the general format: an optional '-', then a decimal
// number, "inf", "infinity" or "nan"; no leading space or '+', no hexadecimal.
template <class T> std::from_chars_result FromCharsGeneral(const char* first, const char* last, T& value) {
    std::string text(first, last);
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool startsRight =
        text.size() > sign && (std::isdigit(static_cast<unsigned char>(text[sign])) || text[sign] == '.' ||
                               std::isalpha(static_cast<unsigned char>(text[sign])));
    if (!startsRight) {
        return {first, std::errc::invalid_argument};
    }
    // Hexadecimal is not the general format: "0x1" is the number 0 followed by "x1".
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X')) {
        text.resize(sign + 1);
    }
    char* end = nullptr;
    errno = 0;
    const T parsed = ParseC<T>(text.c_str(), &end);
    const auto used = static_cast<size_t>(end - text.c_str());
    if (used == 0) {
        return {first, std::errc::invalid_argument};
    }
    if (errno == ERANGE) {
        return {first + used, std::errc::result_out_of_range};
    }
    value = parsed;
    return {first + used, std::errc()};
}

} // namespace skyline_libcxx
