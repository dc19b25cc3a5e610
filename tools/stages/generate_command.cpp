// generate: new uniquely solvable stages of one size and grade, as records of the table file.
#include "puzzle/generator.h"
#include "puzzle/stage_themes.h"
#include "tools/stages/command_support.h"
#include "tools/stages/sky_color.h"
#include "tools/stages/stage_records.h"

#include <chrono>
#include <cstdint>
#include <limits>

namespace stages {
namespace {

// The defaults of firstId and budget are real ones for options left out. size, count, grade and
// seed are overwritten from required options before a Request is returned.
struct Request {
    int size = 0;
    int count = 0;
    Grade grade = Grade::Bounds;
    std::uint64_t seed = 0;
    int firstId = 1;
    std::string theme;
    std::string sky;
    // Seconds each stage's search may take.
    double budget = kDefaultGenerateSeconds;
};

// Checks run from cheap to dependent: unknown names, missing options, numbers, then values that
// rest on others. The first failure ends the reading with one line on err.
std::optional<Request> ReadRequest(const Arguments& arguments, std::ostream& err) {
    // Returns nullopt so that a check can print and leave in one statement; the nullopt converts
    // to the empty optional<Request>.
    auto refuse = [&err](const std::string& why) {
        err << "skyline-stages generate: " << why << "\n";
        return std::nullopt;
    };
    if (const std::string unknown = arguments.Unknown(
            {"json", "size", "count", "difficulty", "seed", "first-id", "theme", "sky", "budget"});
        !unknown.empty()) {
        return refuse(unknown);
    }
    if (!arguments.Positional().empty()) {
        return refuse("takes no file, only options");
    }
    // Besides giving a clear message, this is what allows the value of --difficulty to be
    // dereferenced further down.
    for (const char* needed : {"size", "count", "difficulty", "seed"}) {
        if (!arguments.Has(needed)) {
            return refuse(std::string("--") + needed + " is needed");
        }
    }
    // One string gathers the errors of all four numbers and is tested once after them. The zero
    // fallbacks merely fill the fields until that test; the 1 for --first-id is a true default.
    std::string error;
    Request request;
    request.size = static_cast<int>(arguments.Integer("size", 1, kMaxSize, error).value_or(0));
    request.count = static_cast<int>(arguments.Integer("count", 1, 10'000, error).value_or(0));
    // The range ends at the largest long long, so the upper half of the 64-bit seeds cannot be
    // asked for.
    request.seed = static_cast<std::uint64_t>(
        arguments.Integer("seed", 0, std::numeric_limits<long long>::max(), error).value_or(0));
    request.firstId = static_cast<int>(arguments
                                           .Integer("first-id", std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max(), error)
                                           .value_or(1));
    if (!error.empty()) {
        return refuse(error);
    }
    const auto grade = ParseGrade(*arguments.Value("difficulty"));
    if (!grade) {
        return refuse("--difficulty wants 1 to 5 or bounds, singles, orderings, crossing, guess");
    }
    request.grade = *grade;
    // The theme is settled before the sky because an absent --sky takes the theme's own colour.
    request.theme = arguments.Value("theme").value_or(std::string(kThemes.front().token));
    const Theme* theme = FindTheme(request.theme);
    if (theme == nullptr) {
        return refuse("--theme wants one of " + ThemeList());
    }
    request.sky = arguments.Value("sky").value_or(std::string(theme->skyColor));
    if (!IsSkyColor(request.sky)) {
        return refuse("--sky wants hex colour digits without #, such as 8FD3F4");
    }
    if (const auto budget = arguments.Value("budget")) {
        const auto seconds = ReadSeconds(*budget);
        if (!seconds) {
            return refuse("--budget wants seconds above 0 and at most 86400, got \"" + *budget + "\"");
        }
        request.budget = *seconds;
    }
    // Computed in long long, since the sum could overflow an int. With --first-id 2147483647 a
    // count of 1 passes, as the last id equals the limit, while a count of 2 gives 2147483648 and
    // is refused. RunGenerate relies on this when it adds to firstId.
    if (static_cast<long long>(request.firstId) + request.count - 1 > std::numeric_limits<int32_t>::max()) {
        return refuse("the ids would run past the largest 32-bit id");
    }
    return request;
}

} // namespace

// All stages are made first and printed afterwards, so out receives nothing while the search runs.
int RunGenerate(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const auto request = ReadRequest(arguments, err);
    if (!request) {
        return kExitUsage;
    }
    // One Rng serves the whole run. Building it inside the loop would start every stage from the
    // same numbers.
    Rng rng(request->seed);
    const std::string sizeText = std::to_string(request->size) + "x" + std::to_string(request->size);
    const std::string what = sizeText + " stage of grade " + std::string(GradeName(request->grade));
    // Just a notice: the run goes on and its exit status is not affected.
    if (NeedsGivens(request->size, request->grade)) {
        err << "skyline-stages generate: no " << what << " is known on clues alone, so each gets given "
            << "heights (under \"" << kGivensKey << "\"), as few as the grade allows; the game's table "
            << "cannot hold them\n";
    }
    const auto budget = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(request->budget));
    std::vector<GeneratedStage> made;
    for (int i = 0; i < request->count; ++i) {
        // The deadline is taken afresh for each stage, so time left over is not carried on. Five
        // stages with a budget of 10 s may take about 50 s in all.
        Generation generation =
            GenerateStage(request->size, request->grade, rng, {std::chrono::steady_clock::now() + budget});
        // Both failures leave the loop instead of the function, so stages already made are still
        // printed. Trying further would not help here, as size and grade are the same for every
        // stage.
        if (generation.failure == GenerationFailure::NoSuchStage) {
            err << "skyline-stages generate: no " << what << " exists, not even with given heights\n";
            break;
        }
        if (generation.failure == GenerationFailure::OutOfTime) {
            err << "skyline-stages generate: no " << what << " found within the " << request->budget
                << " s budget (stage " << i + 1 << " of " << request->count
                << "); a larger --budget may find one\n";
            break;
        }
        // Reached once both failures are ruled out, which is what the dereference of
        // generation.stage relies on.
        made.push_back(std::move(*generation.stage));
    }

    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < made.size(); ++i) {
        // The loop above stops at its first failure, so the ids run without gaps: --first-id 7
        // with three stages made gives 7, 8 and 9.
        const int id = request->firstId + static_cast<int>(i);
        const StageLabels labels{
            id, request->theme,
            sizeText + " " + std::string(GradeName(request->grade)) + " " + std::to_string(id), request->sky};
        auto record = RecordJson(StageOf(made[i].puzzle, labels), &made[i].puzzle);
        // Without --json the output is itself a JSON array, written by hand to keep one record per
        // line. The first record opens the bracket, later ones bring the comma before them, and
        // the closing bracket follows after the loop.
        if (!arguments.Has("json")) {
            out << (i == 0 ? "[\n  " : ",\n  ") << record.dump();
            continue;
        }
        records.push_back({{"record", std::move(record)},
                           {"grade", static_cast<int>(made[i].report.grade)},
                           {"gradeName", GradeName(made[i].report.grade)},
                           {"clues", made[i].report.clues},
                           {"givenCount", made[i].puzzle.GivenCount()},
                           {"steps", made[i].report.steps},
                           {"solution", GridJson(made[i].solution, request->size)},
                           {"attempts", made[i].attempts}});
    }
    if (arguments.Has("json")) {
        // The grade at the top is the one asked for, while each stage carries the grade from its
        // own report.
        out << nlohmann::ordered_json{{"size", request->size},
                                      {"grade", static_cast<int>(request->grade)},
                                      {"seed", request->seed},
                                      {"stages", std::move(records)}}
                   .dump(2)
            << "\n";
    } else {
        // With no stage made the opening bracket was never written, so the whole empty array is
        // printed here.
        out << (made.empty() ? "[]\n" : "\n]\n");
    }
    // A run cut short by either failure made fewer stages than asked and exits with 1, even though
    // its records were printed.
    return static_cast<int>(made.size()) == request->count ? kExitClean : kExitProblems;
}

} // namespace stages
