// The names pop-up windows are opened by; a window's template lives at "Prefabs/UI/Window/" + name.
#pragma once

#include <string_view>

namespace skyline {

class WindowName {
public:
    WindowName() = delete;

    static constexpr std::string_view WinSettleWindow = "WinSettleWindow";
    static constexpr std::string_view FailSettleWindow = "FailSettleWindow";
    static constexpr std::string_view SettingWindow = "SettingWindow";
    static constexpr std::string_view HelpWindow = "HelpWindow";
    // Asks before the desktop game quits on Escape.
    static constexpr std::string_view QuitWindow = "QuitWindow";
};

} // namespace skyline
