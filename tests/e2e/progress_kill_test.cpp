// The game killed (SIGKILL, no quit, no save on the way out) at random moments of a stage's victory
// and of settings changes, hundreds of times: the preference file must always read back, the city
// solved before must still be there with its unlock, a city stored by the killed run must come
// with its own unlock and best run (one save), and the game must start normally on what the kill
// left.
#include "e2e/skyline_child.h"
#include "e2e/skyline_process.h"
#include "engine/services/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::testing_support::ReadText;
using engine::testing_support::ScratchFolder;
using engine::testing_support::WriteText;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// The first two stages of the shipped table, with their solutions.
constexpr const char* Table = R"([
  {"id":1,"Theme":"Classic","Name":"First Light","SkyColor":"8FD3F4","drectionTips":[{"direction":0,"amount":[0,0,0]},{"direction":1,"amount":[0,0,0]},{"direction":2,"amount":[3,0,2]},{"direction":3,"amount":[0,0,0]}]},
  {"id":2,"Theme":"Classic","Name":"Brick Lane","SkyColor":"94D5F4","drectionTips":[{"direction":0,"amount":[0,3,1]},{"direction":1,"amount":[0,0,0]},{"direction":2,"amount":[0,0,0]},{"direction":3,"amount":[0,0,0]}]}
])";
using Grid = std::vector<std::vector<int>>;
const Grid Stage0 = {{2, 3, 1}, {3, 1, 2}, {1, 2, 3}};
const Grid Stage1 = {{1, 3, 2}, {3, 2, 1}, {2, 1, 3}};

constexpr int TrialsPerKind = 260; // two kinds: more than 500 kills in all
constexpr int Workers = 2;

// Script lines, numbered as the runner numbers them.
struct ScriptText {
    std::vector<std::string> lines;
    int Add(const std::string& line) {
        lines.push_back(line);
        return static_cast<int>(lines.size());
    }
    void Solve(const Grid& grid) {
        Add(R"({"do":"click","field":"PointDragRotateObject._topViewBtn"})");
        Add(R"({"do":"wait","seconds":0.7})");
        for (std::size_t row = 0; row < grid.size(); ++row) {
            for (std::size_t col = 0; col < grid[row].size(); ++col) {
                Add(R"({"do":"palette","height":)" + std::to_string(grid[row][col]) + "}");
                Add(R"({"do":"tap_cell","row":)" + std::to_string(row) + R"(,"col":)" + std::to_string(col) +
                    "}");
            }
        }
    }
    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }
};

struct KillScript {
    ScriptText script;
    int marker = 0; // the kill comes at a random moment after this line's result
};

// Solve stage 1 and move on: the city and its unlock are saved 3.5 s after the solving move, the
// next playing stage when the win window closes.
KillScript Victory() {
    KillScript k;
    k.script.Add(R"({"do":"wait","seconds":1.0})");
    k.script.Add(R"({"do":"close_window","name":"HelpWindow"})");
    k.script.Solve(Stage1);
    k.marker = k.script.Add(R"({"do":"wait","seconds":3.4})");
    k.script.Add(R"({"do":"wait","seconds":1.1})");
    k.script.Add(R"({"do":"close_window","name":"WinSettleWindow"})");
    k.script.Add(R"({"do":"wait","seconds":0.3})");
    return k;
}

// Sound and vibration switched over and over: every switch saves the store.
KillScript Settings() {
    KillScript k;
    k.script.Add(R"({"do":"wait","seconds":1.0})");
    k.script.Add(R"({"do":"close_window","name":"HelpWindow"})");
    k.script.Add(R"({"do":"click","field":"BaseUI._settingBtn"})");
    k.marker = k.script.Add(R"({"do":"wait","seconds":0.3})");
    for (int i = 0; i < 12; ++i) {
        k.script.Add(R"({"do":"click","field":"SettingWindow._soundToggle"})");
        k.script.Add(R"({"do":"click","field":"SettingWindow._vibrateToggle"})");
    }
    return k;
}

Json Entry(const Json& prefs, const std::string& key) {
    const Json& entries = prefs["entries"];
    return entries.contains(key) ? entries[key]["value"] : Json();
}

// A save writes a temporary file of a random name next to the store, then renames it.
bool IsTemporary(const fs::path& file) { return file.filename().string().find(".tmp-") != std::string::npos; }

// What the next start reads: the store, and which other files lie there (the publisher's event
// log, whose lines carry the time; a temporary file of a save the kill cut short).
std::string Fingerprint(const fs::path& home) {
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(home)) {
        if (entry.path().filename() != "prefs.json") {
            others.push_back(IsTemporary(entry.path()) ? std::string("temporary")
                                                       : entry.path().filename().string());
        }
    }
    std::sort(others.begin(), others.end());
    std::string all = ReadText(home / "prefs.json");
    for (const std::string& other : others) {
        all += '\0' + other;
    }
    return all;
}

class ProgressKill : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        suite = new ScratchFolder();
        WriteText(DataDir() / "Config/json/tbstage.json", Table);
        // A player who has solved stage 0 and moves on to stage 1.
        ScriptText seed;
        seed.Add(R"({"do":"wait","seconds":1.0})");
        seed.Add(R"({"do":"close_window","name":"HelpWindow"})");
        seed.Solve(Stage0);
        seed.Add(R"({"do":"wait","seconds":5})");
        seed.Add(R"({"do":"close_window","name":"WinSettleWindow"})");
        seed.Add(R"({"do":"wait","seconds":0.3})");
        WriteText(*suite / "seed.txt", seed.Text());
        const e2e::ProcessRun run =
            e2e::RunSkyline(Arguments(SeedHome(), *suite / "seed.txt"), *suite / "seed.err");
        ASSERT_EQ(run.exitCode, 0) << "the seed run failed:\n" << run.Trouble();
        const Json prefs = Json::parse(ReadText(SeedHome() / "prefs.json"));
        seedCity = Entry(prefs, "0");
        ASSERT_TRUE(seedCity.is_string() && !seedCity.get<std::string>().empty());
        ASSERT_EQ(Entry(prefs, "UnLockedStage"), 1);
        ASSERT_EQ(Entry(prefs, "PlayingStage"), 1);
    }
    static void TearDownTestSuite() {
        delete suite;
        suite = nullptr;
    }

    static fs::path DataDir() { return *suite / "data"; }
    static fs::path SeedHome() { return *suite / "seed-home"; }
    static void CopySeedHome(const fs::path& work) {
        fs::create_directories(work);
        fs::copy(SeedHome(), work / "home", fs::copy_options::recursive);
    }
    static std::string Arguments(const fs::path& home, const fs::path& script) {
        return "--data-home '" + home.string() + "' --data-dir '" + DataDir().string() + "' --script '" +
               script.string() + "'";
    }

    struct Tally {
        std::mutex lock;
        std::vector<std::string> failures;
        std::set<std::string> started; // fingerprints of homes the game was seen to start on
        int killed = 0;
        int finished = 0;
        int newCity = 0;
        int withinASave = 0; // killed between a save's temporary file and its rename
    };

    // The checks on what one kill left in `home`.
    static void Check(const fs::path& home, const fs::path& work, int trial, Tally& tally) {
        auto fail = [&](const std::string& why) {
            std::lock_guard guard(tally.lock);
            tally.failures.push_back("trial " + std::to_string(trial) + ": " + why);
        };
        const Json prefs = Json::parse(ReadText(home / "prefs.json"), nullptr, false);
        if (!prefs.is_object() || !prefs.contains("entries") || !prefs["entries"].is_object()) {
            fail("the preference file does not read back: " + ReadText(home / "prefs.json").substr(0, 200));
            return;
        }
        if (Entry(prefs, "0") != seedCity) {
            fail("the city of stage 0 is lost: " + Entry(prefs, "0").dump());
        }
        const Json unlocked = Entry(prefs, "UnLockedStage");
        const bool hasNewCity = !Entry(prefs, "1").is_null();
        if (!unlocked.is_number_integer() || unlocked.get<int>() != (hasNewCity ? 2 : 1)) {
            fail("UnLockedStage is " + unlocked.dump() + (hasNewCity ? " with" : " without") +
                 " a city for stage 1");
        }
        // The victory's one save: its city, its unlock and its best run come together or not at all.
        for (const char* best : {"BestSeconds1", "BestMoves1"}) {
            if (Entry(prefs, best).is_null() == hasNewCity) {
                fail(std::string(best) + (hasNewCity ? " is missing beside" : " is stored without") +
                     " the city of stage 1");
            }
        }
        {
            std::lock_guard guard(tally.lock);
            tally.newCity += hasNewCity ? 1 : 0;
            tally.withinASave += std::any_of(fs::directory_iterator(home), fs::directory_iterator(),
                                             [](const auto& e) { return IsTemporary(e.path()); })
                                     ? 1
                                     : 0;
            if (tally.started.contains(Fingerprint(home))) {
                return;
            }
        }
        const std::string fingerprint = Fingerprint(home);
        // The game starts on what the kill left, reads it without setting anything aside, and
        // shows the progress it holds.
        ScriptText start;
        start.Add(R"({"do":"wait","seconds":1.0})");
        start.Add(R"({"do":"expect","path":"scene","equals":"Game"})");
        start.Add(R"({"do":"expect","path":"prefs.cities.0","equals":)" + seedCity.dump() + "}");
        start.Add(R"({"do":"expect","path":"prefs.UnLockedStage","equals":)" + unlocked.dump() + "}");
        start.Add(R"({"do":"expect","path":"errors","equals":0})");
        WriteText(work / "start.txt", start.Text());
        const e2e::ProcessRun run = e2e::RunSkyline(Arguments(home, work / "start.txt"), work / "start.err");
        const bool setAside =
            std::any_of(fs::directory_iterator(home), fs::directory_iterator(), [](auto& e) {
                return e.path().filename().string().find("corrupt") != std::string::npos;
            });
        if (run.exitCode != 0 || setAside) {
            fail("the game does not start normally (exit " + std::to_string(run.exitCode) +
                 (setAside ? ", the store was set aside" : "") + "):\n" + run.Trouble());
            return;
        }
        std::lock_guard guard(tally.lock);
        tally.started.insert(fingerprint);
    }

    // How long the part of the run after the marker lasts when nothing kills it.
    static Clock::duration Calibrate(const KillScript& kill, const fs::path& work) {
        CopySeedHome(work);
        WriteText(work / "script.txt", kill.script.Text());
        e2e::SkylineProcess process({work / "home", work / "script.txt", DataDir(), {}, {}});
        EXPECT_TRUE(process.WaitForScriptLine(kill.marker));
        const Clock::time_point marked = Clock::now();
        EXPECT_EQ(process.Wait(), 0);
        return Clock::now() - marked;
    }

    static void RunTrials(const KillScript& kill) {
        const fs::path calibration = *suite / "calibration";
        fs::remove_all(calibration);
        const auto window = Calibrate(kill, calibration);
        const unsigned seed = std::random_device{}();
        Tally tally;
        std::vector<std::thread> workers;
        for (int w = 0; w < Workers; ++w) {
            workers.emplace_back([&, w] {
                std::mt19937 random(seed + static_cast<unsigned>(w));
                // Over the whole run after the marker and a little past its end, so some runs finish
                // first; every other trial within its first fifth, where the saves come.
                const long whole =
                    std::chrono::duration_cast<std::chrono::microseconds>(window * 11 / 10).count();
                std::uniform_int_distribution<long> anywhere(0, whole);
                std::uniform_int_distribution<long> early(0, whole / 5);
                for (int trial = w; trial < TrialsPerKind; trial += Workers) {
                    const fs::path work = *suite / ("trial-" + std::to_string(trial));
                    CopySeedHome(work);
                    WriteText(work / "script.txt", kill.script.Text());
                    e2e::SkylineProcess process({work / "home", work / "script.txt", DataDir(), {}, {}});
                    if (!process.WaitForScriptLine(kill.marker)) {
                        std::lock_guard guard(tally.lock);
                        tally.failures.push_back("trial " + std::to_string(trial) + ": no marker line");
                        continue;
                    }
                    std::this_thread::sleep_for(
                        std::chrono::microseconds(trial % 4 < 2 ? anywhere(random) : early(random)));
                    process.Kill();
                    const int status = process.Wait();
                    {
                        std::lock_guard guard(tally.lock);
                        if (status == -SIGKILL) {
                            ++tally.killed;
                        } else if (status == 0) {
                            ++tally.finished;
                        } else {
                            tally.failures.push_back("trial " + std::to_string(trial) +
                                                     ": the run ended by itself with " +
                                                     std::to_string(status));
                        }
                    }
                    Check(work / "home", work, trial, tally);
                    fs::remove_all(work);
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        std::ostringstream failures;
        for (const std::string& failure : tally.failures) {
            failures << failure << "\n";
        }
        EXPECT_TRUE(tally.failures.empty()) << tally.failures.size() << " failures (seed " << seed << "):\n"
                                            << failures.str();
        EXPECT_GT(tally.killed, TrialsPerKind / 2) << "most runs must be killed, not finish";
        std::printf(
            "%d killed, %d of them within a save, %d finished first, %d with the new city, %zu distinct "
            "homes started on; kill window %lld ms\n",
            tally.killed, tally.withinASave, tally.finished, tally.newCity, tally.started.size(),
            static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(window).count()));
    }

    static inline ScratchFolder* suite = nullptr;
    static inline Json seedCity;
};

TEST_F(ProgressKill, AKillDuringAVictoryNeverLosesTheStoredCityOrItsUnlock) { RunTrials(Victory()); }

TEST_F(ProgressKill, AKillDuringSettingsChangesNeverSpoilsTheStore) { RunTrials(Settings()); }

} // namespace
