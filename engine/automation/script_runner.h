// The automation driver's runner: plays a script of input and inspection commands against a
// backend's frame loop and prints one JSON object per command. It knows nothing of the game: input
// goes in as pointer and key state for the next frame, exactly as a backend feeds a player's, and frames
// are stepped with a fixed delta; what a tap on a board cell or a palette height means, and the
// game's part of the state, are registered by the game (ScreenPoints, State()).
//
// Output, one line per command: {"line": L, "do": ..., "ok": true|false, ...}; a command that
// cannot be done has "ok": false and "error", and the run goes on. Run's result is the process exit
// code: 0 when every command was ok, 1 otherwise, 2 when the script is unusable (a line that is not a
// JSON object), in which case nothing is run.
#pragma once

#include "engine/automation/run_journal.h"
#include "engine/automation/script_command.h"
#include "engine/automation/state_report.h"
#include "engine/automation/tap_target.h"
#include "engine/input/pointer_queue.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine::automation {

struct Script {
    struct Line {
        int number; // from 1
        ScriptLine parsed;
    };
    struct Unusable {
        int number;
        std::string error; // names the line and says why
    };
    std::vector<Line> lines;        // blank lines and comments left out
    std::vector<Unusable> unusable; // the lines that are not JSON objects
};

// Far beyond any script a person writes or a test generates (the longest of ours is a few hundred
// lines): a larger one, or a line past the bound, is a mistake or an endless stream, refused whole.
inline constexpr std::size_t kLargestScript = std::size_t{64} << 20;
inline constexpr std::size_t kLongestScriptLine = std::size_t{1} << 20;

// Lines are numbered from `firstLine`: a caller that hands lines in one at a time keeps the count.
// A line longer than kLongestScriptLine is unusable.
[[nodiscard]] Script ReadScript(std::istream& text, int firstLine = 1);
// Reads a regular file, or a pipe (a shell's process substitution), of at most kLargestScript bytes.
// Nothing, with `error` set, when there is no such file or it is too large; a directory, a device or
// a socket is refused without being read.
[[nodiscard]] std::optional<Script> LoadScriptFile(const std::filesystem::path& path, std::string& error);

// What the runner drives: a backend's pointer, keys and frames.
struct ScriptBackend {
    PointerQueue* pointer = nullptr; // pointer and keys
    std::function<void(float deltaTime)> step;
    // Writes the last frame shown as a PNG; empty where there is nothing shown (headless).
    std::function<bool(const std::filesystem::path&)> screenshot;
    // True once the run must end early: the game quit (its window was closed, or it asked to quit).
    // May be empty.
    std::function<bool()> stopped;
};

// Registered by the game: the screen points of what scripts address by meaning.
struct ScreenPoints {
    std::function<TapTarget(int row, int col)> cell;
    std::function<TapTarget(int height)> palette;
    std::function<TapTarget(const std::string& window)> windowClose;
};

// Registered by a game with pencil notes: the switch of the notes mode, whether the mode is on, and
// why a cell takes no note (empty when it does).
struct NoteInput {
    std::function<TapTarget()> modeSwitch;
    std::function<bool()> modeOn;
    std::function<std::string(int row, int col)> refusal;
};

class ScriptRunner {
public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    // Starts listening for sounds and error lines at once: make it before the first scene loads.
    explicit ScriptRunner(float step = kDefaultStep);

    [[nodiscard]] StateReport& State() { return _state; }
    [[nodiscard]] ScreenPoints& Points() { return _points; }
    [[nodiscard]] NoteInput& Notes() { return _notes; }
    // The fixed frame step, in seconds.
    [[nodiscard]] float Step() const { return _step; }

    int Run(const Script& script, const ScriptBackend& backend, std::ostream& out);

private:
    struct Outcome;
    Outcome Do(const ScriptCommand& command);
    Outcome Tap(const TapTarget& target);
    Outcome Note(const NoteCommand& note);
    Outcome PressKey(const KeyCommand& command);
    Outcome StepFrames(long frames);
    [[nodiscard]] bool Stopped() const;
    [[nodiscard]] nlohmann::ordered_json CurrentState() const;

    float _step;
    const ScriptBackend* _backend = nullptr;
    RunJournal _journal;
    StateReport _state;
    ScreenPoints _points;
    NoteInput _notes;
};

} // namespace engine::automation
