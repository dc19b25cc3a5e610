// The board-size dependent layout: which foundation goes under a board of that size and how wide the
// play camera looks at it. Entries are set on the data manager's scene object.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <cstdint>

namespace skyline {

// Copied by value. The all-zero record (Length 0, no template, field of view 0) stands for "no
// setting for this size"; its users must allow for the missing template.
struct LayoutSettingData {
    int32_t Length = 0;
    engine::Ref<engine::GameObject> FoundationTemplate;
    float CameraFieldView = 0.0f;
};

} // namespace skyline
