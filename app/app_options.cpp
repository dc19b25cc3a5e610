/*
 * Turns the command line into an AppOptions or a single error message. ParseAppOptions matches
 * each option name and lets an OptionReader consume the value behind it; the options of a scripted
 * run and of what to play go on to ReadRunOption. The reader writes straight into the result's
 * error string, and a non-empty error ends the walk, so the first refusal is the one reported.
 * Rules that span several options are checked after the walk, when the order they were given in no
 * longer matters.
 */
#include "app/app_options.h"

#include "game/data/played_block.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace skyline {
namespace {

template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12px" parses as 12 but stops at 'p', so it fails here.
    // Empty text, leading blanks, a leading '+' and values too large for T fail as well. `out` may
    // already be changed on failure, so callers parse into a local.
    return ec == std::errc() && ptr == end;
}

// Walks the command line and takes each option's value through one of its readers, which check
// the value where it is read: every option then refuses a missing or bad value the same way, with
// one message that names the option, what it expects and what it got. New options take their
// values through these readers too.
class OptionReader {
public:
    // Keeps references only: the arguments and the error string must outlive the reader.
    OptionReader(const std::vector<std::string>& arguments, std::string& error)
        : _arguments(arguments), _error(error) {}

    // The next option's name; false at the end or once a value was refused.
    bool Next(std::string& flag) {
        // The shared error string doubles as the stop flag, so a refusal from any reader, or
        // through Refuse, ends the caller's loop without its checking return values.
        if (!_error.empty() || _next >= _arguments.size()) {
            return false;
        }
        _flag = _arguments[_next++];
        flag = _flag;
        return true;
    }

    // The message must not be empty, since an empty error means success.
    void Refuse(const std::string& message) { _error = message; }

    // Any text but the empty one; an option's name in its place means the value was left out.
    bool Text(std::string& out) {
        if (_next >= _arguments.size()) {
            return Missing();
        }
        const std::string& value = _arguments[_next];
        // Numbers relies on this check when it looks at the last character of its text.
        if (value.empty()) {
            return Bad("a value", value);
        }
        // `--screenshot --headless` is reported as a missing value instead of writing a file named
        // --headless. A single dash passes, so "-1" reaches the number readers and gets their
        // range message. A path that begins with two dashes can be given as "./--name".
        if (value.rfind("--", 0) == 0) {
            return Missing();
        }
        out = value;
        ++_next;
        return true;
    }

    bool Path(std::optional<std::filesystem::path>& out) {
        std::string text;
        if (!Text(text)) {
            return false;
        }
        out = text;
        return true;
    }

    // A whole number within [least, most]; `what` names what it counts ("frames").
    template <class T> bool Integer(T least, T most, const char* what, T& out) {
        std::string text;
        if (!Text(text)) {
            return false;
        }
        T value{};
        // For an unsigned T a minus sign does not parse at all, so `--seed -1` is refused rather
        // than wrapped to a large number.
        if (!ParseNumber(text, value) || value < least || value > most) {
            return Bad("a whole number of " + std::string(what) + " from " + std::to_string(least) + " to " +
                           std::to_string(most),
                       text);
        }
        out = value;
        return true;
    }

    // "WxH", each side a whole number of pixels within [1, most].
    bool Size(int most, int& width, int& height) {
        std::string text;
        if (!Text(text)) {
            return false;
        }
        const auto x = text.find('x');
        int w = 0;
        int h = 0;
        // "540x1170" splits at index 3 into "540" and "1170". With "540x" the second part is
        // empty, and with "540x1170x2" it is "1170x2"; neither parses. Width and height are
        // written only once both sides pass, so a refusal leaves the defaults whole.
        if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) ||
            !ParseNumber(text.substr(x + 1), h) || w < 1 || h < 1 || w > most || h > most) {
            return Bad("WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(most), text);
        }
        width = w;
        height = h;
        return true;
    }

    // Comma-separated finite numbers within [least, most].
    bool Numbers(std::size_t count, float least, float most, const char* form, std::vector<float>& out) {
        std::string text;
        if (!Text(text)) {
            return false;
        }
        std::vector<float> parts;
        std::stringstream stream(text);
        std::string piece;
        bool ok = true;
        while (ok && std::getline(stream, piece, ',')) {
            float value = 0;
            // from_chars accepts "inf" and "nan", hence the finite test. An empty piece, as in
            // "1,,3,4", fails to parse.
            ok = ParseNumber(piece, value) && std::isfinite(value) && value >= least && value <= most;
            parts.push_back(value);
        }
        // getline yields no piece after a final comma, so "1,2,3,4," would count as four numbers
        // without the last test.
        if (!ok || parts.size() != count || text.back() == ',') {
            // The limits are cast so that the message says 16384 and not 16384.000000; a
            // fractional limit would be shown cut off.
            return Bad(std::string(form) + ", each a number from " + std::to_string(static_cast<int>(least)) +
                           " to " + std::to_string(static_cast<int>(most)),
                       text);
        }
        out = std::move(parts);
        return true;
    }

private:
    // Like Bad, returns false so that a reader can record the error and leave in one statement.
    bool Missing() {
        _error = _flag + " needs a value";
        return false;
    }
    bool Bad(const std::string& expected, const std::string& got) {
        _error = _flag + " expects " + expected + ", got '" + got + "'";
        return false;
    }

    const std::vector<std::string>& _arguments;
    std::string& _error;
    // Index of the first argument not yet consumed. Next moves it past a name, Text past an
    // accepted value.
    std::size_t _next = 0;
    std::string _flag;
};

// The scenes a run may be told to go to once the game has loaded.
const std::vector<std::string>& StartScenes() {
    static const std::vector<std::string> names{"Boot", "Game", "Lobby"};
    return names;
}

std::string StartSceneList() {
    std::string list;
    for (const std::string& name : StartScenes()) {
        // Gives "Boot, Game, Lobby": the separator is left out only while the list is still empty.
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

// The options of a scripted run, and the stage and scene to start in. The step is kept between a
// millisecond and a second, so a script's hour of game time stays a bounded number of frames.
void ReadRunOption(const std::string& flag, OptionReader& read, AppOptions& o) {
    // The value is read once, before the option is known, so every option sent here must take one.
    // The last branch handles --scene by elimination: a new option routed here needs its own
    // branch, or its value is checked as a scene name.
    std::string text;
    if (!read.Text(text)) {
        return;
    }
    if (flag == "--script") {
        o.script = text;
    } else if (flag == "--step") {
        float step = 0;
        // Written as a negated range so that NaN, which fails every comparison, is refused too. At
        // the smallest step an hour of game time is 3.6 million frames.
        if (!ParseNumber(text, step) || !(step >= 0.001f && step <= 1.0f)) {
            read.Refuse("--step expects seconds between 0.001 and 1, got '" + text + "'");
            return;
        }
        o.step = step;
    } else if (flag == "--stage") {
        int stage = 0;
        if (!ParseNumber(text, stage) || stage < 0) {
            read.Refuse("--stage expects a stage index (0 or more), got '" + text + "'");
            return;
        }
        o.stage = stage;
    } else if (flag == "--daily") {
        o.daily = puzzle::ParseDate(text);
        if (!o.daily) {
            read.Refuse("--daily expects a date YYYY-MM-DD, got '" + text + "'");
        }
    } else if (flag == "--endless") {
        o.endless = puzzle::ParseBlockChoice(text);
        // A choice can parse and still be one that cannot be made. It then stays in o.endless, but
        // callers stop on the error before they use the options.
        if (!o.endless || !CanMakeBlock(*o.endless)) {
            read.Refuse("--endless expects SIZE:GRADE, a size 4 to 6 and a grade its boards reach on signs "
                        "alone (bounds to guess; 4 x 4 has no singles, 6 x 6 no bounds or singles), got '" +
                        text + "'");
        }
    } else {
        const auto& names = StartScenes();
        if (std::find(names.begin(), names.end(), text) == names.end()) {
            read.Refuse("--scene expects one of " + StartSceneList() + ", got '" + text + "'");
            return;
        }
        o.scene = text;
    }
}

} // namespace

// A repeated option overwrites its earlier value: `--stage 1 --stage 2` plays stage 2. The help
// and version switches do not end the walk, so a bad option after them is still an error.
ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    OptionReader read(arguments, parsed.error);
    std::string flag;
    while (read.Next(flag)) {
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--fullscreen") {
            o.fullscreen = true;
        } else if (flag == "--debug-overlay") {
            o.debugOverlay = true;
        } else if (flag == "--help" || flag == "-h") {
            o.showHelp = true;
        } else if (flag == "--version") {
            o.showVersion = true;
        } else if (flag == "--window") {
            read.Size(MaxWindowSide, o.windowWidth, o.windowHeight);
            o.windowSizeGiven = true;
        } else if (flag == "--screenshot") {
            read.Path(o.screenshot);
        } else if (flag == "--frames") {
            // Starting at 1 keeps 0 free to mean that --frames was not given.
            read.Integer(1, std::numeric_limits<int>::max(), "frames", o.frames);
        } else if (flag == "--data-home") {
            read.Path(o.dataHome);
        } else if (flag == "--data-dir") {
            read.Path(o.dataDir);
        } else if (flag == "--seed") {
            // Read into a local so that the optional stays empty when the value is refused.
            uint32_t seed = 0;
            if (read.Integer(uint32_t{0}, std::numeric_limits<uint32_t>::max(), "seed", seed)) {
                o.seed = seed;
            }
        } else if (flag == "--safe-area") {
            std::vector<float> area;
            constexpr auto most = static_cast<float>(MaxWindowSide);
            if (read.Numbers(4, 0.0f, most, "X,Y,WIDTH,HEIGHT in pixels", area)) {
                // The shared lower limit of 0 suits X and Y; the sides need this stricter test.
                if (area[2] <= 0 || area[3] <= 0) {
                    read.Refuse("--safe-area needs a WIDTH and a HEIGHT above 0");
                } else {
                    o.safeArea = SafeAreaOption{area[0], area[1], area[2], area[3]};
                }
            }
        } else if (flag == "--script" || flag == "--step" || flag == "--stage" || flag == "--scene" ||
                   flag == "--daily" || flag == "--endless") {
            ReadRunOption(flag, read, o);
        } else {
            read.Refuse("unknown option '" + flag + "'");
        }
    }
    // Each check below runs only while there is no error, so it never replaces an earlier message.
    if (parsed.error.empty() && o.step && !o.script) {
        parsed.error = "--step sets the frame step of a --script run; give --script too";
    }
    // Counts presence, not value, so `--stage 0` with --daily makes 2 and is refused.
    if (parsed.error.empty() &&
        int(o.stage.has_value()) + int(o.daily.has_value()) + int(o.endless.has_value()) > 1) {
        parsed.error = "--stage, --daily and --endless each say what to play; give one";
    }
    if (parsed.error.empty() && o.screenshot && o.frames == 0) {
        o.frames = 1;
    }
    return parsed;
}

// Printed for --help and after an error. The defaults are plain text here: a changed window size
// in AppOptions has to be changed in this text as well.
std::string AppUsage() {
    return "usage: skyline [options]\n"
           "  --version             print the version, then quit\n"
           "  --window WxH          window size in pixels (default 540x1170); headless, the screen's\n"
           "                        (default 1080x2340)\n"
           "  --fullscreen          fill the screen\n"
           "  --headless            no window, no GPU, no sound card\n"
           "  --frames N            run N frames, then quit\n"
           "  --screenshot PATH     write the last frame as a PNG, then quit\n"
           "  --debug-overlay       show the debug overlay (F1 toggles it)\n"
           "  --data-home DIR       where progress is kept (default $XDG_DATA_HOME/skyline)\n"
           "  --data-dir DIR        the shipped data directory\n"
           "  --seed N              seed the shared random generator\n"
           "  --safe-area X,Y,W,H   pretend the screen has a notch: the usable rectangle in pixels\n"
           "  --script FILE         play a script of JSON commands, one result line each on stdout\n"
           "  --step SECONDS        the fixed frame step of a script run (default 1/60)\n"
           "  --stage I             play stage I (from 0), whatever progress is stored\n"
           "  --daily YYYY-MM-DD    play the daily block of that date\n"
           "  --endless SIZE:GRADE  play an endless block, e.g. 6:crossing (its seed from --seed)\n"
           "  --scene NAME          after loading, go to Game (default), Lobby or stay in Boot\n";
}

std::string AppVersion() { return std::string("skyline ") + SKYLINE_VERSION; }

} // namespace skyline
