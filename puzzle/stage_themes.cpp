/*
 * Finds a theme in kThemes by exact token, giving a null pointer when none matches, and joins all
 * tokens with commas.
 */
#include "puzzle/stage_themes.h"

namespace puzzle {

const Theme* FindTheme(std::string_view token) {
    for (const Theme& theme : kThemes) {
        if (theme.token == token) {
            return &theme;
        }
    }
    return nullptr;
}

std::string ThemeList() {
    std::string list;
    for (const Theme& theme : kThemes) {
        list += list.empty() ? "" : ", ";
        list += theme.token;
    }
    return list;
}

} // namespace puzzle
