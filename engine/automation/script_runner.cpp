/*
 * Turns script text into numbered commands and plays them against a backend, writing one JSON
 * result for each. Both readers pass their lines through AddLine, which sorts them into playable
 * and unusable ones; Run goes no further if there is an unusable one. Otherwise it hands each
 * command to Do, which resolves what is addressed at that moment and leaves the work to Tap, Note,
 * PressKey or StepFrames. These queue input first and step afterwards, since a frame sees only
 * what was queued before it. They all reach the backend through _backend, which is set only while
 * Run plays its lines.
 */
#include "engine/automation/script_runner.h"

#include "engine/automation/state_path.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "json_io/outside_json.h"
#include "engine/tween/tween.h"

#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <istream>
#include <ostream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::automation {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kQuitText = "the game quit (its window was closed, or it asked to quit)";

// The line's text is not quoted, as ReadLines has already dropped part of it. The shift turns
// bytes into MiB: (1 << 20) >> 20 gives 1.
void RefuseLongLine(Script& script, int number) {
    script.unusable.push_back({number, "line " + std::to_string(number) + " is longer than " +
                                           std::to_string(kLongestScriptLine >> 20) + " MiB"});
}

// Blank lines and comments leave no entry, but the caller still counts them, so reported numbers
// match the source. A line of kind Refused is kept among the playable ones: it fails alone when
// its turn comes in Run, while a line that is no JSON object stops the whole script.
void AddLine(Script& script, int number, std::string_view text) {
    // ReadLines has checked the length before it calls, but ReadScript's getline has no bound of
    // its own.
    if (text.size() > kLongestScriptLine) {
        RefuseLongLine(script, number);
        return;
    }
    ScriptLine parsed = ParseScriptLine(text);
    if (parsed.kind == ScriptLine::Kind::NotAnObject) {
        script.unusable.push_back(
            {number, "line " + std::to_string(number) + " is not a JSON object (" + parsed.error + ")"});
    } else if (parsed.kind != ScriptLine::Kind::Skip) {
        script.lines.push_back({number, std::move(parsed)});
    }
}

// What sits at a script's path, for a refusal.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return S_ISSOCK(mode) ? "a socket" : "neither a regular file nor a pipe";
}

std::string Because(const std::filesystem::path& path, std::string_view why) {
    return "cannot read the script '" + path.string() + "': " + std::string(why);
}

// Splits what the file gives into lines as it comes, so a line past the bound is never held whole:
// its bytes are counted and dropped.
std::optional<Script> ReadLines(int fd, const std::filesystem::path& path, std::string& error) {
    Script script;
    std::string line;
    std::size_t lineBytes = 0;
    std::size_t total = 0;
    int number = 1;
    // The number advances for refused lines too. The byte count is reset along with the text
    // because the two differ once a line has passed the bound.
    const auto endLine = [&] {
        if (lineBytes > kLongestScriptLine) {
            RefuseLongLine(script, number);
        } else {
            AddLine(script, number, line);
        }
        ++number;
        line.clear();
        lineBytes = 0;
    };
    // Counts every byte but stores only up to the bound. With a bound of 1048576 bytes and reads
    // of 65536, sixteen full pieces are kept; a seventeenth is only counted, and endLine then
    // refuses the line by its count.
    const auto take = [&](std::string_view part) {
        lineBytes += part.size();
        if (lineBytes <= kLongestScriptLine) {
            line.append(part);
        }
    };
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t length = ::read(fd, buffer.data(), buffer.size());
        // A signal that interrupts the read before any data arrives is no failure, so the read is
        // tried again.
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length < 0) {
            error = Because(path, std::strerror(errno));
            return std::nullopt;
        }
        if (length == 0) {
            break;
        }
        total += static_cast<std::size_t>(length);
        // Newlines count towards the total. Lines collected so far are given up with the script,
        // so a caller never gets the first part of an oversized file.
        if (total > kLargestScript) {
            error = Because(path, "it is larger than " + std::to_string(kLargestScript >> 20) + " MiB");
            return std::nullopt;
        }
        std::string_view piece(buffer.data(), static_cast<std::size_t>(length));
        // A read can end anywhere in a line. For "a\nb\nc" the loop completes "a" and "b"; "c" is
        // taken below and stays open until a later read brings its newline or the input ends.
        for (std::size_t end; (end = piece.find('\n')) != std::string_view::npos;
             piece.remove_prefix(end + 1)) {
            take(piece.substr(0, end));
            endLine();
        }
        take(piece);
    }
    // Completes a last line that has no newline. After a final newline the count is 0, so no extra
    // empty line is made, just as with getline.
    if (lineBytes > 0) {
        endLine();
    }
    return script;
}

} // namespace

Script ReadScript(std::istream& text, int firstLine) {
    Script script;
    std::string line;
    for (int number = firstLine; std::getline(text, line); ++number) {
        AddLine(script, number, line);
    }
    return script;
}

std::optional<Script> LoadScriptFile(const std::filesystem::path& path, std::string& error) {
    // Not blocking on the open, whatever sits at the path; a pipe is read blocking afterwards, as
    // its writer is meant to be on its way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = Because(path, std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    std::optional<Script> script;
    // The open descriptor is examined, not the path, so the kind that is checked belongs to the
    // very file that is read. For a pipe the non-blocking flag is then removed: with it, a read
    // from a pipe that is empty for the moment would fail with EAGAIN, and ReadLines would report
    // that as an error. Every branch ends at the one close below.
    if (::fstat(fd, &info) != 0) {
        error = Because(path, std::strerror(errno));
    } else if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        error = Because(path, "it is " + KindOf(info.st_mode));
    } else if (S_ISFIFO(info.st_mode) && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        error = Because(path, std::strerror(errno));
    } else {
        script = ReadLines(fd, path, error);
    }
    ::close(fd);
    return script;
}

// What one command came to. Run copies the members of `extra` into the result line after its own
// fields, so a key there named like one of those would replace it. A failure can carry extras too,
// as a mismatched expect does.
struct ScriptRunner::Outcome {
    bool ok = true;
    std::string error;
    Json extra = Json::object();

    static Outcome Fail(std::string why) { return {false, std::move(why), Json::object()}; }
};

// The step must be positive because Do divides waits by it. The functions added here run when a
// report is collected, so each report shows the values of that moment.
ScriptRunner::ScriptRunner(float step) : _step(step) {
    assert(std::isfinite(step) && step > 0.0f &&
           "a script's frame step must be a positive number of seconds");
    _state.Add("scene", [] { return Json(Runtime::Current().Scenes().ActiveScene().Name()); });
    _state.Add("time", [] { return Json(Runtime::Current().Clock().time); });
    _state.Add("frame", [] { return Json(Runtime::Current().Clock().frameCount); });
    // What a long run watches for leaks: objects of every kind (scene objects, components,
    // templates, resources), the active scene's own, and the tweens and sequences still running.
    // Resident memory is no part of the state, which must come out the same on every run: a soak
    // reads it from the process.
    _state.Add("objects", [] {
        Runtime& runtime = Runtime::Current();
        return Json{{"live", LiveObjectCount()},
                    {"scene", runtime.Scenes().ActiveScene().ObjectCount()},
                    {"tweens", ActiveTweenCount()},
                    {"sequences", runtime.Sequences().RunningCount()}};
    });
}

// Only reads the journal, so checking the state does not use up its sounds. The two journal keys
// are set last and replace any registered key of the same name.
Json ScriptRunner::CurrentState() const {
    Json state = _state.Collect();
    Json sounds = Json::array();
    for (const SoundStart& sound : _journal.Sounds()) {
        sounds.push_back({{"name", sound.name}, {"time", sound.time}, {"volume", sound.volume}});
    }
    state["sounds"] = std::move(sounds);
    state["errors"] = _journal.ErrorLines();
    return state;
}

int ScriptRunner::Run(const Script& script, const ScriptBackend& backend, std::ostream& out) {
    if (!script.unusable.empty()) {
        // Every unusable line is reported, not just the first, so a script can be corrected in one
        // go.
        for (const Script::Unusable& bad : script.unusable) {
            LogError("SCRIPT: " + bad.error + "; nothing was run");
            out << Json{{"line", bad.number}, {"ok", false}, {"error", bad.error}}.dump() << '\n';
        }
        out.flush();
        return 2;
    }
    // The helpers dereference this pointer without a check, so they may be called only from within
    // this loop. The backend belongs to the caller, hence the reset at the end.
    _backend = &backend;
    bool allOk = true;
    for (const Script::Line& line : script.lines) {
        Outcome outcome;
        // After a quit the remaining lines are still answered, each as not run, which keeps one
        // result per command. This comes before the Refused case, so a refused line after the quit
        // is reported as not run as well.
        if (Stopped()) {
            outcome = Outcome::Fail("not run: " + std::string(kQuitText));
        } else if (line.parsed.kind == ScriptLine::Kind::Refused) {
            outcome = Outcome::Fail(line.parsed.error);
        } else {
            outcome = Do(line.parsed.command);
        }
        Json result{{"line", line.number}, {"do", line.parsed.name}, {"ok", outcome.ok}};
        if (!outcome.ok) {
            result["error"] = outcome.error;
        }
        for (auto& [key, value] : outcome.extra.items()) {
            result[key] = value;
        }
        // Flushed line by line, so a reader follows the run as it goes.
        out << result.dump() << std::endl;
        allOk = allOk && outcome.ok;
    }
    _backend = nullptr;
    return allOk ? 0 : 1;
}

// A backend without the callback never counts as stopped. Run asks before each line and StepFrames
// before each frame; taps, keys and drags play to their end once begun.
bool ScriptRunner::Stopped() const { return _backend->stopped && _backend->stopped(); }

// The product is taken in double. With a bound of 3600 s, 216000 frames of the float nearest 1/60
// come to about 3600.0002 s, which the half frame of slack lets through.
ScriptRunner::Outcome ScriptRunner::StepFrames(long frames) {
    // Half a frame of slack: an hour's wait rounds up to whole frames of a step that is itself rounded.
    if (static_cast<double>(frames) * _step > kLongestWaitSeconds + 0.5 * _step) {
        return Outcome::Fail(std::to_string(frames) + " frames of " + Json(_step).dump() +
                             " s are more than an hour of game time; refused");
    }
    long stepped = 0;
    // The check comes before each step, so a quit during the last requested frame still counts as
    // success: all frames were stepped.
    for (; stepped < frames && !Stopped(); ++stepped) {
        _backend->step(_step);
    }
    if (stepped < frames) {
        return Outcome::Fail(std::string(kQuitText) + " after " + std::to_string(stepped) + " of " +
                             std::to_string(frames) + " frames");
    }
    Outcome outcome;
    outcome.extra["frames"] = frames;
    return outcome;
}

// Takes refused targets as well, so callers can pass on whatever a lookup gives them. A refusal
// queues no input and steps no frame; a tap that is done costs two frames.
ScriptRunner::Outcome ScriptRunner::Tap(const TapTarget& target) {
    if (!target.point) {
        return Outcome::Fail(target.error);
    }
    // As a quick tap on a phone: pressed in one frame, released in the next; the finger lands
    // there, so the jump from the last point turns nothing that follows a drag.
    _backend->pointer->Land(*target.point);
    _backend->step(_step);
    _backend->pointer->Up();
    _backend->step(_step);
    Outcome outcome;
    outcome.extra["x"] = target.point->x;
    outcome.extra["y"] = target.point->y;
    return outcome;
}

// Enters a note by taps alone: the mode switch if needed, the cell, the palette, and the switch
// again. That is four taps and eight frames when the mode was off, two taps and four frames when
// it was on. The game's refusal is asked first, so a refused note changes nothing and takes no
// time.
ScriptRunner::Outcome ScriptRunner::Note(const NoteCommand& note) {
    if (!_notes.modeSwitch || !_notes.modeOn) {
        return Outcome::Fail("this game keeps no notes that can be addressed");
    }
    if (_notes.refusal) {
        if (std::string why = _notes.refusal(note.row, note.col); !why.empty()) {
            return Outcome::Fail(why);
        }
    }
    const bool wasOn = _notes.modeOn();
    if (!wasOn) {
        if (Outcome on = Tap(_notes.modeSwitch()); !on.ok) {
            return on;
        }
        // A successful Tap only means that the press was delivered, so the mode itself is asked
        // again.
        if (!_notes.modeOn()) {
            return Outcome::Fail("the tap on the notes switch left notes mode off");
        }
    }
    Outcome outcome = Tap(_points.cell ? _points.cell(note.row, note.col)
                                       : TapTarget::Refused("no board can be addressed in this game"));
    if (outcome.ok) {
        outcome = Tap(_points.palette ? _points.palette(note.height)
                                      : TapTarget::Refused("no palette can be addressed in this game"));
    }
    // The mode goes back as the script found it, even after a refused tap.
    if (!wasOn && _notes.modeOn()) {
        // The mode was read again just before, since tapping the switch after the game had already
        // left notes mode would turn it back on. An error here is reported only if the cell and
        // palette taps went well; otherwise their earlier error stands.
        if (Outcome off = Tap(_notes.modeSwitch()); !off.ok && outcome.ok) {
            return off;
        }
    }
    if (outcome.ok) {
        outcome.extra = Json::object(); // the points of three or four taps say nothing about the note
    }
    return outcome;
}

// All presses are queued before one step and all releases before the next, so the game sees the
// whole combination within a single frame.
ScriptRunner::Outcome ScriptRunner::PressKey(const KeyCommand& command) {
    std::vector<KeyCode> held;
    if (command.ctrl) {
        held.push_back(KeyCode::LeftControl);
    }
    if (command.shift) {
        held.push_back(KeyCode::LeftShift);
    }
    held.push_back(command.key);
    // The modifiers go down first and up last, as fingers press them.
    for (KeyCode key : held) {
        _backend->pointer->KeyDown(key);
    }
    _backend->step(_step);
    for (auto key = held.rbegin(); key != held.rend(); ++key) {
        _backend->pointer->KeyUp(*key);
    }
    _backend->step(_step);
    Outcome outcome;
    outcome.extra["key"] = std::string(KeyName(command.key));
    return outcome;
}

// Tries the command types in turn, and the last one is taken without a test. A new command type
// needs its own branch above that point, or std::get throws.
ScriptRunner::Outcome ScriptRunner::Do(const ScriptCommand& command) {
    if (const auto* wait = std::get_if<WaitCommand>(&command)) {
        // Whole frames, at least one; a hair of tolerance so 1.5 s at 1/60 s is 90 frames, not 91.
        const double frames = std::ceil(wait->seconds / static_cast<double>(_step) - 1e-6);
        // A wait of 0 s gives ceil(-0.000001), which is 0, and is raised to 1; 0.02 s at 1/60 s is
        // 1.2 frames and becomes 2.
        return StepFrames(std::max(1L, static_cast<long>(frames)));
    }
    if (const auto* frames = std::get_if<FramesCommand>(&command)) {
        return StepFrames(frames->count);
    }
    if (const auto* tap = std::get_if<TapCommand>(&command)) {
        return Tap(OnScreen(tap->point, "the point"));
    }
    if (const auto* cell = std::get_if<TapCellCommand>(&command)) {
        // Calling an empty std::function throws, so a game that registered none gets a refusal
        // instead.
        return Tap(_points.cell ? _points.cell(cell->row, cell->col)
                                : TapTarget::Refused("no board can be addressed in this game"));
    }
    if (const auto* palette = std::get_if<PaletteCommand>(&command)) {
        return Tap(_points.palette ? _points.palette(palette->height)
                                   : TapTarget::Refused("no palette can be addressed in this game"));
    }
    if (const auto* note = std::get_if<NoteCommand>(&command)) {
        return Note(*note);
    }
    if (const auto* click = std::get_if<ClickCommand>(&command)) {
        return Tap(FieldWidgetCentre(click->type, click->field));
    }
    if (const auto* close = std::get_if<CloseWindowCommand>(&command)) {
        return Tap(_points.windowClose ? _points.windowClose(close->name)
                                       : TapTarget::Refused("no windows can be addressed in this game"));
    }
    if (const auto* drag = std::get_if<DragCommand>(&command)) {
        // The two extra frames are the landing and the release: a drag over 10 frames steps 12.
        if ((static_cast<double>(drag->frames) + 2.0) * _step > kLongestWaitSeconds) {
            return Outcome::Fail("a drag over " + std::to_string(drag->frames) +
                                 " frames lasts more than an hour of game time; refused");
        }
        const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        // Each axis is compared by its absolute value, so the bound holds in both directions.
        if (glm::any(glm::greaterThan(glm::abs(drag->delta), kFarthestDragScreens * screen))) {
            return Outcome::Fail("a drag of " + Json(drag->delta.x).dump() + ", " +
                                 Json(drag->delta.y).dump() + " pixels reaches past " +
                                 std::to_string(static_cast<int>(kFarthestDragScreens)) +
                                 " screens; refused");
        }
        // Without a start the drag begins mid-screen, at (540, 1170) on a 1080 by 2340 screen.
        // Only the start has to be on screen; the path may leave it.
        const glm::vec2 from = drag->from.value_or(screen * 0.5f);
        const TapTarget start = OnScreen(from, "the drag's start");
        if (!start.point) {
            return Outcome::Fail(start.error);
        }
        _backend->pointer->Land(from);
        _backend->step(_step);
        // Each position is worked out from the start, not added to the last one, so rounding does
        // not build up. A delta of 100 over 4 frames gives offsets of 25, 50, 75 and 100.
        for (int i = 1; i <= drag->frames; ++i) {
            _backend->pointer->Move(from +
                                    drag->delta * (static_cast<float>(i) / static_cast<float>(drag->frames)));
            _backend->step(_step);
        }
        _backend->pointer->Up();
        _backend->step(_step);
        Outcome outcome;
        outcome.extra["x"] = from.x;
        outcome.extra["y"] = from.y;
        return outcome;
    }
    if (const auto* key = std::get_if<KeyCommand>(&command)) {
        return PressKey(*key);
    }
    if (std::holds_alternative<StateCommand>(command)) {
        Outcome outcome;
        outcome.extra["state"] = CurrentState();
        // Must follow CurrentState, which copies the sounds into the report first. An expect does
        // not take them, so they remain for a later state command.
        _journal.TakeSounds();
        return outcome;
    }
    if (const auto* expect = std::get_if<ExpectCommand>(&command)) {
        // Must outlive `found`, whose value points into this object.
        const Json state = CurrentState();
        const PathLookup found = FindAtPath(state, expect->path);
        if (!found.value) {
            return Outcome::Fail(found.error);
        }
        Outcome outcome;
        // Set before the comparison, so the value is printed whether or not it matches. That is
        // why a mismatch fills in the outcome by hand: Fail would return empty extras.
        outcome.extra["actual"] = *found.value;
        if (!StateValuesMatch(*found.value, expect->equals, expect->within)) {
            outcome.ok = false;
            outcome.error = expect->path + " is " + json_io::JsonExcerpt(*found.value) + ", expected " +
                            json_io::JsonExcerpt(expect->equals);
        }
        return outcome;
    }
    const auto& shot = std::get<ScreenshotCommand>(command);
    if (!_backend->screenshot) {
        return Outcome::Fail("screenshot needs the window; this run is headless");
    }
    if (!_backend->screenshot(shot.path)) {
        return Outcome::Fail("the frame could not be written to '" + shot.path + "'");
    }
    return {};
}

} // namespace engine::automation
