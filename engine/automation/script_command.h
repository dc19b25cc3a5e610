// One line of an automation script, understood: a JSON object whose "do" names the command, with
// that command's fields checked for presence, type and range. Reading a line is a pure function of
// its text, so it can be tested (and fuzzed) without a runtime.
#pragma once

#include "engine/input/key_code.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::automation {

// Longer waits are refused: a script that asks for more is wrong, and would seem to hang.
constexpr double kLongestWaitSeconds = 3600.0;
// A drag reaching further, in screen widths (or heights), is refused: no finger goes there, and the
// board would turn by an angle no float holds precisely.
constexpr float kFarthestDragScreens = 100.0f;

struct WaitCommand {
    double seconds = 0; // 0 still advances one frame
};
struct FramesCommand {
    int count = 1;
};
struct TapCommand {
    glm::vec2 point{0.0f}; // screen pixels, bottom-left origin
};
struct TapCellCommand {
    int row = 0;
    int col = 0;
};
struct PaletteCommand {
    int height = 0;
};
// A pencil note toggled on a board cell through the player's own input: notes mode on, a tap on
// the cell, the palette height, and the mode back as it was.
struct NoteCommand {
    int row = 0;
    int col = 0;
    int height = 0;
};
// "Type._field": the field of the first active component of that type.
struct ClickCommand {
    std::string type;
    std::string field;
};
struct CloseWindowCommand {
    std::string name;
};
struct DragCommand {
    glm::vec2 delta{0.0f}; // finite; the runner refuses one past kFarthestDragScreens
    int frames = 1;
    std::optional<glm::vec2> from; // the screen's centre when not given
};
// Pressed in one frame with its modifiers, let go in the next.
struct KeyCommand {
    engine::KeyCode key = engine::KeyCode::Space;
    bool ctrl = false;
    bool shift = false;
};
struct StateCommand {};
struct ExpectCommand {
    std::string path;
    nlohmann::ordered_json equals;
    double within = 0; // how far numbers may differ, on top of rounding
};
struct ScreenshotCommand {
    std::string path;
};

using ScriptCommand = std::variant<WaitCommand, FramesCommand, TapCommand, TapCellCommand, PaletteCommand,
                                   NoteCommand, ClickCommand, CloseWindowCommand, DragCommand, KeyCommand,
                                   StateCommand, ExpectCommand, ScreenshotCommand>;

struct ScriptLine {
    enum class Kind {
        Skip,        // blank, or a comment starting with '#'
        Command,     // `command` holds it
        Refused,     // a JSON object that is no valid command: `error` says which and why
        NotAnObject, // not JSON, or JSON that is no object: the whole script is unusable
    };
    Kind kind = Kind::Skip;
    nlohmann::ordered_json name; // the "do" value as written, null when there is none
    ScriptCommand command;
    std::string error;
};

[[nodiscard]] ScriptLine ParseScriptLine(std::string_view text);

} // namespace engine::automation
