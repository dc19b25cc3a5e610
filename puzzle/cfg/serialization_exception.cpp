/*
 * Builds the config readers' error and its message, which is composed again whenever the key path
 * or stage changes. The error starts at the innermost key and enclosing readers throw altered
 * copies, so the path grows from the inside out.
 */
#include "puzzle/cfg/serialization_exception.h"

#include <utility>

namespace cfg {

std::string_view FaultName(SerializationFault fault) {
    switch (fault) {
    case SerializationFault::MissingKey:
        return "missing key";
    case SerializationFault::WrongType:
        return "wrong type";
    case SerializationFault::OutOfRange:
        return "number out of 32-bit range";
    case SerializationFault::NotAnObject:
        return "not an object";
    case SerializationFault::DuplicateId:
        return "duplicate id";
    case SerializationFault::BadJson:
        return "bad JSON";
    }
    return "unknown fault";
}

SerializationException::SerializationException(SerializationFault fault, std::string key, std::string detail)
    : _fault(fault), _key(std::move(key)), _detail(std::move(detail)) {
    Compose();
}

SerializationException SerializationException::WithinKey(std::string_view prefix) const {
    SerializationException outer = *this;
    // An empty key becomes the prefix alone, with no trailing dot.
    outer._key = _key.empty() ? std::string(prefix) : std::string(prefix) + "." + _key;
    outer.Compose();
    return outer;
}

SerializationException SerializationException::AtStage(int stageIndex) const {
    SerializationException outer = *this;
    outer._stageIndex = stageIndex;
    outer.Compose();
    return outer;
}

void SerializationException::Compose() {
    // Index 0 is a real stage; only a negative one reads as table. A string under "id" in stage 2
    // gives: stage 2, key "id": wrong type (got string).
    _message = _stageIndex >= 0 ? "stage " + std::to_string(_stageIndex) : "table";
    if (!_key.empty()) {
        _message += ", key \"" + _key + "\"";
    }
    _message += ": ";
    _message += FaultName(_fault);
    if (!_detail.empty()) {
        _message += " (" + _detail + ")";
    }
}

} // namespace cfg
