// The one error the config readers raise. It says where the read stopped (the stage's position in
// the table and the key path inside it) so a tool can point a designer at the faulty entry.
//
// Entry point for callers: catch cfg::SerializationException around cfg::ParseTbStage (table_parser.h)
// or the record constructors; StageIndex(), Key() and Fault() locate the refusal, what() says it.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace cfg {

enum class SerializationFault {
    MissingKey,  // a required key is absent (keys match letter for letter, case included)
    WrongType,   // the value has another JSON type than the key needs
    OutOfRange,  // a number that does not fit a 32-bit integer
    NotAnObject, // a clue-list element that is not a JSON object
    DuplicateId, // a second stage with an id the table already holds
    BadJson,     // the text is not JSON at all
};

[[nodiscard]] std::string_view FaultName(SerializationFault fault);

class SerializationException : public std::exception {
public:
    // Stage index -1: the refusal lies outside any stage (the root, the JSON text itself).
    SerializationException(SerializationFault fault, std::string key, std::string detail = {});

    [[nodiscard]] SerializationFault Fault() const { return _fault; }
    // Dotted path from the stage object to the refused value, e.g. "drectionTips[1].amount[0]";
    // empty when the refusal concerns the root or the text.
    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] int StageIndex() const { return _stageIndex; }
    [[nodiscard]] const std::string& Detail() const { return _detail; }
    [[nodiscard]] const char* what() const noexcept override { return _message.c_str(); }

    // The same refusal seen from an enclosing reader.
    [[nodiscard]] SerializationException WithinKey(std::string_view prefix) const;
    [[nodiscard]] SerializationException AtStage(int stageIndex) const;

private:
    void Compose();

    SerializationFault _fault;
    std::string _key;
    std::string _detail;
    int _stageIndex = -1;
    std::string _message;
};

} // namespace cfg
