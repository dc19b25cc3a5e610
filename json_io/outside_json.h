// Reading JSON that comes from outside the program: the stage table, the preference file, a line of
// an automation script, a stage tool's table. Every such reader parses through ParseOutsideJson, so
// each refuses the same hostile texts the same way, before any value is built from them:
//  1. a NUL byte anywhere: the parser takes it for the end of the text and would ignore the rest;
//  2. containers nested deeper than kMaxJsonDepth, counted while parsing: the parser itself does not
//     recurse, but copying, comparing and printing a value do, a few stack frames per level;
//  3. text that is not one JSON value.
// Messages that quote outside text or values go through TextExcerpt and JsonExcerpt: short, valid
// UTF-8 whatever they quote, and never the cost of printing a hostile value whole.
#pragma once

#include "json_io/json_text.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace json_io {

// Far above anything our files and commands hold (a stage table nests 5 deep, a script's expected
// value as deep as the game's state, under 10), and low enough that the recursive parts of the JSON
// library stay well within a thread's stack, a browser's small one included.
inline constexpr int kMaxJsonDepth = 512;

// How much of a value or a text a message quotes.
inline constexpr std::size_t kExcerptBytes = 80;

// At most about `most` bytes of text, fit to quote in a message or a JSON string: bytes that are not
// UTF-8 become U+FFFD, control characters, quotes and backslashes are escaped as JSON escapes them, and
// a longer text is cut at a character's boundary and ends in "...".
[[nodiscard]] std::string TextExcerpt(std::string_view text, std::size_t most = kExcerptBytes);

namespace outside_json_detail {

// Cuts text longer than `most` bytes at a character's boundary and marks the cut with "...".
void CutExcerpt(std::string& text, std::size_t most);

// The library's own tree builder, stopped at the first container past the depth bound.
template <class Json> class DepthBoundedSax {
public:
    DepthBoundedSax(Json& result, int maxDepth) : _builder(result, false), _maxDepth(maxDepth) {}

    bool null() { return _builder.null(); }
    bool boolean(bool value) { return _builder.boolean(value); }
    bool number_integer(typename Json::number_integer_t value) { return _builder.number_integer(value); }
    bool number_unsigned(typename Json::number_unsigned_t value) { return _builder.number_unsigned(value); }
    bool number_float(typename Json::number_float_t value, const typename Json::string_t& text) {
        return _builder.number_float(value, text);
    }
    bool string(typename Json::string_t& value) { return _builder.string(value); }
    bool binary(typename Json::binary_t& value) { return _builder.binary(value); }
    bool key(typename Json::string_t& value) { return _builder.key(value); }
    bool start_object(std::size_t count) { return Deeper() && _builder.start_object(count); }
    bool end_object() { return Shallower() && _builder.end_object(); }
    bool start_array(std::size_t count) { return Deeper() && _builder.start_array(count); }
    bool end_array() { return Shallower() && _builder.end_array(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        _error = "not JSON: " + TextExcerpt(error.what(), 2 * kExcerptBytes);
        return false;
    }

    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    bool Deeper() {
        if (++_depth <= _maxDepth) {
            return true;
        }
        _error = "nested deeper than " + std::to_string(_maxDepth) + " levels";
        return false;
    }
    bool Shallower() {
        --_depth;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _builder;
    int _maxDepth;
    int _depth = 0;
    std::string _error;
};

template <class Json> void AppendExcerpt(std::string& out, const Json& value, std::size_t end) {
    if (value.is_string()) {
        const auto& text = value.template get_ref<const typename Json::string_t&>();
        AppendJsonString(out, std::string_view(text).substr(0, end > out.size() ? end - out.size() : 0));
    } else if (value.is_object() || value.is_array()) {
        // Each level adds a bracket, so the walk stops within `end` bytes, however deep the value.
        out += value.is_object() ? '{' : '[';
        for (auto it = value.begin(); it != value.end() && out.size() < end; ++it) {
            out += it == value.begin() ? "" : ",";
            if (value.is_object()) {
                AppendJsonString(out, it.key());
                out += ':';
            }
            AppendExcerpt(out, *it, end);
        }
        out += value.is_object() ? '}' : ']';
    } else {
        out += value.dump(); // a number, true, false or null: a few bytes
    }
}

} // namespace outside_json_detail

// The whole text as one JSON value, or none with `error` saying why in one short line.
template <class Json>
[[nodiscard]] std::optional<Json> ParseOutsideJson(std::string_view text, std::string& error,
                                                   int maxDepth = kMaxJsonDepth) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        error = "a NUL byte at offset " + std::to_string(nul);
        return std::nullopt;
    }
    Json result;
    outside_json_detail::DepthBoundedSax<Json> reader(result, maxDepth);
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        error = reader.Error().empty() ? "not JSON" : reader.Error();
        return std::nullopt;
    }
    return result;
}

// A value quoted as a bounded excerpt of its JSON text, walking no more of it than it shows.
template <class Json>
[[nodiscard]] std::string JsonExcerpt(const Json& value, std::size_t most = kExcerptBytes) {
    std::string out;
    outside_json_detail::AppendExcerpt(out, value, most + 1);
    outside_json_detail::CutExcerpt(out, most);
    return out;
}

} // namespace json_io
