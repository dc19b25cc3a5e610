// Feeds arbitrary bytes to the automation driver's reader of one script line. Besides crashes, it
// checks what the runner relies on: a refusal always says why, in a short text the runner can print
// as JSON, and a command that was read holds only values the runner can carry out.
#include "engine/automation/script_command.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

using engine::automation::ScriptLine;

// The runner prints every result line through the JSON writer, which throws on text that is not
// UTF-8.
void MustPrint(const ScriptLine& line) {
    try {
        const nlohmann::ordered_json result{{"do", line.name}, {"error", line.error}};
        (void)result.dump();
    } catch (const nlohmann::json::exception&) {
        std::abort();
    }
}

bool Sound(const engine::automation::ScriptCommand& command) {
    using namespace engine::automation;
    if (const auto* wait = std::get_if<WaitCommand>(&command)) {
        return std::isfinite(wait->seconds) && wait->seconds >= 0 && wait->seconds <= kLongestWaitSeconds;
    }
    if (const auto* frames = std::get_if<FramesCommand>(&command)) {
        return frames->count >= 1;
    }
    if (const auto* tap = std::get_if<TapCommand>(&command)) {
        return std::isfinite(tap->point.x) && std::isfinite(tap->point.y);
    }
    if (const auto* cell = std::get_if<TapCellCommand>(&command)) {
        return cell->row >= 0 && cell->col >= 0;
    }
    if (const auto* palette = std::get_if<PaletteCommand>(&command)) {
        return palette->height >= 0;
    }
    if (const auto* click = std::get_if<ClickCommand>(&command)) {
        return !click->type.empty() && !click->field.empty() && click->type.find('.') == std::string::npos &&
               click->field.find('.') == std::string::npos;
    }
    if (const auto* close = std::get_if<CloseWindowCommand>(&command)) {
        return !close->name.empty();
    }
    if (const auto* drag = std::get_if<DragCommand>(&command)) {
        const bool fromFinite = !drag->from || (std::isfinite(drag->from->x) && std::isfinite(drag->from->y));
        return drag->frames >= 1 && std::isfinite(drag->delta.x) && std::isfinite(drag->delta.y) &&
               fromFinite;
    }
    if (const auto* expect = std::get_if<ExpectCommand>(&command)) {
        return !expect->path.empty() && std::isfinite(expect->within) && expect->within >= 0;
    }
    if (const auto* shot = std::get_if<ScreenshotCommand>(&command)) {
        return !shot->path.empty();
    }
    return std::holds_alternative<StateCommand>(command);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScriptLine line = engine::automation::ParseScriptLine(text);
    MustPrint(line);
    // A refusal quotes excerpts: never the line's megabytes.
    if (line.error.size() > 1000) {
        std::abort();
    }
    switch (line.kind) {
    case ScriptLine::Kind::Skip:
        if (!line.error.empty()) {
            std::abort();
        }
        break;
    case ScriptLine::Kind::Refused:
    case ScriptLine::Kind::NotAnObject:
        if (line.error.empty()) {
            std::abort();
        }
        break;
    case ScriptLine::Kind::Command:
        if (!line.error.empty() || !line.name.is_string() || !Sound(line.command)) {
            std::abort();
        }
        break;
    }
    return 0;
}
