// A piece of text kept in the resource registry.
#pragma once

#include "engine/core/object.h"

#include <string>

namespace engine {

class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string text) : Object(std::move(name)), _text(std::move(text)) {}

    [[nodiscard]] const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace engine
