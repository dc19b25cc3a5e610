/*
 * Turns the text of one script line into a typed command or into the reason it cannot be one.
 * ParseScriptLine drops blank lines and comments, parses the JSON, looks up the "do" value in the
 * Readers table and hands the object to that command's reader. Readers take their values through a
 * Fields object, which checks each one, keeps the first refusal and remembers the keys asked for.
 * Keys nobody asked for are refused once the reader has returned, and the line becomes a command
 * only if no refusal was recorded.
 */
#include "engine/automation/script_command.h"

#include "json_io/outside_json.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace engine::automation {
namespace {

using Json = nlohmann::ordered_json;

// The fields of one command's object; remembers which were read, so the rest can be refused. The
// first refusal is the one reported: reads after it give neutral values and are not looked at.
class Fields {
public:
    Fields(const Json& object, std::string command) : _object(object), _command(std::move(command)) {}

    // A missing key yields a shared null value, so callers need no check of their own. The type
    // check that follows then fails too, but its message is dropped because "is missing" was
    // recorded first.
    const Json& Required(const std::string& key) {
        _known.insert(key);
        auto found = _object.find(key);
        if (found == _object.end()) {
            static const Json missing;
            Refuse("'" + key + "' is missing");
            return missing;
        }
        return *found;
    }
    // The key counts as known even when absent, so the list of accepted fields in an error
    // includes it. A field written as null is present: the pointer is not null, and the type check
    // refuses the value.
    const Json* Optional(const std::string& key) {
        _known.insert(key);
        auto found = _object.find(key);
        return found == _object.end() ? nullptr : &*found;
    }

    double Number(const std::string& key) { return NumberOf(key, Required(key)); }
    double NumberOf(const std::string& key, const Json& value) {
        if (!value.is_number()) {
            Refuse("'" + key + "' must be a number, got " + json_io::JsonExcerpt(value));
            return 0;
        }
        return value.get<double>(); // finite: the reader refuses numbers beyond a double's range
    }
    // Screen positions and distances: a double past a float's range would become infinity, which no
    // pointer can reach and which breaks every ray cast made from it.
    float Float(const std::string& key) { return FloatOf(key, Required(key)); }
    // Takes the value rather than looking it up, so optional fields can share the check. 1e39 is a
    // valid double but exceeds the float maximum of about 3.4e38, so it is refused. After a
    // refused type the number is 0, which passes.
    float FloatOf(const std::string& key, const Json& value) {
        const double number = NumberOf(key, value);
        if (std::abs(number) > std::numeric_limits<float>::max()) {
            Refuse("'" + key + "' is beyond a float's range, got " + json_io::JsonExcerpt(value));
            return 0.0f;
        }
        return static_cast<float>(number);
    }
    // Accepts whole numbers from `least` to the largest int. A number written 3.0 is refused,
    // since the JSON type decides and not the value. Refusals return `least`, so the result stays
    // in range for the caller.
    int Integer(const std::string& key, int least) {
        const Json& value = Required(key);
        if (!value.is_number_integer()) {
            Refuse("'" + key + "' must be a whole number, got " + json_io::JsonExcerpt(value));
            return least;
        }
        // Unsigned values beyond int64 read as the largest, which the range check refuses.
        const std::int64_t number = value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX
                                        ? std::numeric_limits<std::int64_t>::max()
                                        : value.get<std::int64_t>();
        // The comparison is made in 64 bits, before the cast, so 2147483648 is refused here
        // instead of being narrowed to another value.
        if (number < least || number > std::numeric_limits<int>::max()) {
            Refuse("'" + key + "' must be at least " + std::to_string(least) + " and fit in 32 bits, got " +
                   json_io::JsonExcerpt(value));
            return least;
        }
        return static_cast<int>(number);
    }
    std::string Text(const std::string& key) {
        const Json& value = Required(key);
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Refuse("'" + key + "' must be a non-empty string, got " + json_io::JsonExcerpt(value));
            return {};
        }
        return value.get<std::string>();
    }

    // An absent flag reads as false. Only true and false are accepted: 1 or "true" is refused.
    bool Flag(const std::string& key) {
        const Json* value = Optional(key);
        if (value && !value->is_boolean()) {
            Refuse("'" + key + "' must be true or false, got " + json_io::JsonExcerpt(*value));
            return false;
        }
        return value && value->get<bool>();
    }

    // Must run after the reader, whose lookups fill `_known`; earlier, every field but "do" would
    // look unknown. With {"do": "tap", "x": 1, "y": 2, "z": 3} the field z is refused and the
    // message lists "x, y", sorted because `_known` is a set.
    void RefuseUnknown() {
        for (const auto& [key, value] : _object.items()) {
            if (key != "do" && !_known.contains(key)) {
                std::string takes;
                for (const std::string& known : _known) {
                    takes += (takes.empty() ? "" : ", ") + known;
                }
                Refuse("unknown field '" + json_io::TextExcerpt(key) + "' (" + _command + " takes " +
                       (takes.empty() ? std::string("no fields") : takes) + ")");
            }
        }
    }

    // Readers carry on after a refusal, so this may be called several times for one line; only the
    // first reason is kept.
    void Refuse(const std::string& why) {
        if (_error.empty()) {
            _error = _command + ": " + why;
        }
    }
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    // Held by reference, and Optional hands out pointers into it, so the parsed JSON must outlive
    // this object.
    const Json& _object;
    std::string _command;
    std::set<std::string> _known;
    std::string _error;
};

ScriptCommand ReadWait(Fields& f) {
    const double seconds = f.Number("seconds");
    if (seconds < 0) {
        f.Refuse("'seconds' must not be negative, got " + Json(seconds).dump());
    }
    // Exactly 3600 passes. A refused wait is still returned below, but the recorded error keeps it
    // from being accepted.
    if (seconds > kLongestWaitSeconds) {
        f.Refuse("a wait of " + Json(seconds).dump() + " seconds is refused: at most " +
                 std::to_string(static_cast<int>(kLongestWaitSeconds)) + " seconds (an hour) of game time");
    }
    return WaitCommand{seconds};
}

ScriptCommand ReadFrames(Fields& f) { return FramesCommand{f.Integer("count", 1)}; }

ScriptCommand ReadTap(Fields& f) {
    const float x = f.Float("x");
    const float y = f.Float("y");
    return TapCommand{{x, y}};
}

ScriptCommand ReadTapCell(Fields& f) {
    const int row = f.Integer("row", 0);
    const int col = f.Integer("col", 0);
    return TapCellCommand{row, col};
}

ScriptCommand ReadPalette(Fields& f) { return PaletteCommand{f.Integer("height", 0)}; }

ScriptCommand ReadNote(Fields& f) {
    const int row = f.Integer("row", 0);
    const int col = f.Integer("col", 0);
    const int height = f.Integer("height", 0);
    return NoteCommand{row, col, height};
}

ScriptCommand ReadClick(Fields& f) {
    const std::string field = f.Text("field");
    const auto dot = field.find('.');
    // "Menu._play" splits at 4 into "Menu" and "_play"; "Menu", "._play", "Menu." and "A.b.c" are
    // refused. An empty text, already refused by Text, also lands here and keeps its first
    // message.
    if (dot == std::string::npos || dot == 0 || dot + 1 == field.size() ||
        field.find('.', dot + 1) != std::string::npos) {
        f.Refuse("'field' must read Type._field (one dot, a name on each side), got \"" + json_io::TextExcerpt(field) +
                 "\"");
        return ClickCommand{};
    }
    return ClickCommand{field.substr(0, dot), field.substr(dot + 1)};
}

ScriptCommand ReadCloseWindow(Fields& f) { return CloseWindowCommand{f.Text("name")}; }

ScriptCommand ReadDrag(Fields& f) {
    DragCommand drag;
    const float dx = f.Float("dx");
    const float dy = f.Float("dy");
    drag.delta = {dx, dy};
    drag.frames = f.Integer("frames", 1);
    // Both are looked up before the pairing check, so each counts as known whichever is missing.
    // With neither, `from` stays empty.
    const Json* x = f.Optional("x");
    const Json* y = f.Optional("y");
    if ((x == nullptr) != (y == nullptr)) {
        f.Refuse("'x' and 'y' (where the drag starts) come together or not at all");
    }
    if (x && y) {
        const float fromX = f.FloatOf("x", *x);
        const float fromY = f.FloatOf("y", *y);
        drag.from = glm::vec2(fromX, fromY);
    }
    return drag;
}

ScriptCommand ReadKey(Fields& f) {
    KeyCommand command;
    const std::string name = f.Text("key");
    if (const std::optional<engine::KeyCode> key = engine::KeyFromName(name)) {
        command.key = *key;
    } else if (!name.empty()) {
        f.Refuse("'key' must be an SDL key name such as \"3\", \"Up\", \"Return\", \"Backspace\", \"T\" or "
                 "\"Escape\", got \"" +
                 json_io::TextExcerpt(name) + "\"");
    }
    command.ctrl = f.Flag("ctrl");
    command.shift = f.Flag("shift");
    return command;
}

ScriptCommand ReadState(Fields&) { return StateCommand{}; }

ScriptCommand ReadExpect(Fields& f) {
    ExpectCommand expect;
    expect.path = f.Text("path");
    // Any JSON type is accepted here, null included, and the value is copied because the parsed
    // line does not outlive ParseScriptLine.
    expect.equals = f.Required("equals");
    if (const Json* within = f.Optional("within")) {
        expect.within = f.NumberOf("within", *within);
        if (expect.within < 0) {
            f.Refuse("'within' must not be negative, got " + json_io::JsonExcerpt(*within));
        }
    }
    return expect;
}

ScriptCommand ReadScreenshot(Fields& f) { return ScreenshotCommand{f.Text("path")}; }

using Reader = ScriptCommand (*)(Fields&);

// A new command needs its reader entered here. The map is ordered by name, so CommandList gives
// the names alphabetically, and the table is built on first use.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"wait", ReadWait},
        {"frames", ReadFrames},
        {"tap", ReadTap},
        {"tap_cell", ReadTapCell},
        {"palette", ReadPalette},
        {"note", ReadNote},
        {"click", ReadClick},
        {"close_window", ReadCloseWindow},
        {"drag", ReadDrag},
        {"key", ReadKey},
        {"state", ReadState},
        {"expect", ReadExpect},
        {"screenshot", ReadScreenshot},
    };
    return readers;
}

std::string CommandList() {
    std::string list;
    for (const auto& [name, reader] : Readers()) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

// Leading whitespace is skipped first, so an indented "  # note" is a comment as well.
bool IsBlankOrComment(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos || text[first] == '#';
}

} // namespace

ScriptLine ParseScriptLine(std::string_view text) {
    ScriptLine line;
    if (IsBlankOrComment(text)) {
        return line;
    }
    std::string error;
    const std::optional<Json> parsed = json_io::ParseOutsideJson<Json>(text, error);
    // Two failures share this path: text that does not parse, where `error` holds the parser's
    // reason, and valid JSON such as [1], which gets a message of its own.
    if (!parsed || !parsed->is_object()) {
        line.kind = ScriptLine::Kind::NotAnObject;
        line.error = parsed ? "JSON but not an object: " + json_io::JsonExcerpt(*parsed) : error;
        return line;
    }
    const Json& object = *parsed;
    // Set before any check on the object, so each early return below reports a refusal; only the
    // last step changes it to Command.
    line.kind = ScriptLine::Kind::Refused;
    auto name = object.find("do");
    if (name == object.end()) {
        line.error = "'do' is missing: it names the command (" + CommandList() + ")";
        return line;
    }
    // Stored before its type is checked, so a refused line still carries the "do" value as
    // written, even a number.
    line.name = *name;
    if (!name->is_string()) {
        line.error = "'do' must be a command name (" + CommandList() + "), got " + json_io::JsonExcerpt(*name);
        return line;
    }
    const std::string& command = name->get_ref<const std::string&>();
    auto reader = Readers().find(command);
    if (reader == Readers().end()) {
        line.error = "unknown command '" + json_io::TextExcerpt(command) + "' (commands: " + CommandList() + ")";
        return line;
    }
    Fields fields(object, command);
    // Filled even when the fields are refused, possibly with neutral values, so callers must check
    // `kind` before using `command`.
    line.command = reader->second(fields);
    fields.RefuseUnknown();
    if (!fields.Error().empty()) {
        line.error = fields.Error();
        return line;
    }
    line.kind = ScriptLine::Kind::Command;
    return line;
}

} // namespace engine::automation
