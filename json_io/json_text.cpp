/*
 * Appends strings and floats as JSON text to a caller's buffer and checks text for well-formed
 * UTF-8. The string writer and the check share one sequence decoder, so text that passes the check
 * is written without a replacement character. No state is kept between calls, and what the buffer
 * already holds stays untouched, so a document can be built piece by piece.
 */
#include "json_io/json_text.h"

#include <charconv>
#include <cmath>

namespace json_io {
namespace {

// Length of the well-formed UTF-8 sequence at text[i], or 0 when it is not one (overlong forms,
// surrogates and values past U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    std::size_t length = 0;
    // Only the second byte's range depends on the lead. E0 80..9F would be an overlong form of a
    // value below U+0800, so E0 needs A0 or more; ED A0 would begin the surrogates, so ED stops at
    // 9F.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test must come first: it keeps the byte reads inside text when a sequence is cut
    // off at its end.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// ASCII that JSON takes as it is: everything but control characters, the quote and the backslash.
bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

} // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
        } else if (std::size_t length = Utf8SequenceLength(text, i)) {
            i += length;
        } else {
            return false;
        }
    }
    return true;
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    std::size_t runStart = 0;
    std::size_t i = 0;
    // Bytes that need no change are copied as one run, runStart up to i. A replaced byte must
    // flush that run before its replacement is written, then move runStart past itself, or the
    // output would lose its order or keep the raw byte.
    auto flush = [&] { out.append(text, runStart, i - runStart); };
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (IsPlain(c)) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (std::size_t length = Utf8SequenceLength(text, i)) {
                i += length;
                continue;
            }
            // Only the one bad byte is skipped, so the next is judged afresh: E2 41 becomes U+FFFD
            // followed by "A".
            flush();
            out += "\xEF\xBF\xBD";
            runStart = ++i;
            continue;
        }
        flush();
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Only control characters below 0x20 get here, so two hex digits are enough: 0x1F ends
            // as 1f.
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
        runStart = ++i;
    }
    flush();
    out += '"';
}

void AppendJsonFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    out += digits;
    // to_chars writes 1.0f as "1", which would read back as an integer; "1e+10" already has its
    // exponent and stays as it is.
    if (digits.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

} // namespace json_io
