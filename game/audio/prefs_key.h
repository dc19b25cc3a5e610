// The preference keys of sound and vibration. The settings window writes them and the audio
// manager reads the volume; both go through these constants so the key text lives in one place.
#pragma once

#include <string_view>

namespace skyline {

class PrefsKey {
public:
    PrefsKey() = delete;

    static constexpr std::string_view volume = "volume";   // float, 1 when absent
    static constexpr std::string_view vibrate = "vibrate"; // int, 1 when absent
};

} // namespace skyline
