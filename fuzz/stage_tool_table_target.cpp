// Feeds arbitrary bytes to the stage tool as a table file: the game's reader, then the tool's own
// reading of each record's clue lists and givens. Besides crashes, it checks that every refusal is a
// short line of valid UTF-8 (the tool prints them in JSON reports), that a record read as a puzzle
// holds only what the solver may take, and that writing the record back and reading it again gives
// the same puzzle.
#include "json_io/json_text.h"
#include "tools/stages/stage_records.h"
#include "tools/stages/table_reading.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Far more than any message the tool writes; the point is that no message carries the input whole.
constexpr std::size_t kLongestMessage = 1000;

void MustBeShortText(const std::string& text) {
    if (text.empty() || text.size() > kLongestMessage || !json_io::IsValidUtf8(text)) {
        std::abort();
    }
}

bool Sound(const stages::Puzzle& puzzle) {
    const int n = puzzle.size;
    if (n < 1 || n > stages::kMaxSize) {
        return false;
    }
    for (int cell = 0; cell < n * n; ++cell) {
        if (puzzle.givens[cell] < 0 || puzzle.givens[cell] > n) {
            return false;
        }
    }
    for (const auto& side : puzzle.clues) {
        for (int k = 0; k < n; ++k) {
            if (side[k] < 0 || side[k] > n) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const stages::TableRead read = stages::ReadTable(text);
    for (const stages::Refusal& refusal : read.refusals) {
        MustBeShortText(refusal.message);
    }
    for (const stages::TableEntry& entry : read.stages) {
        const stages::StageShape shape = stages::ReadShape(entry, stages::kMaxSize);
        for (const stages::ShapeProblem& problem : shape.problems) {
            MustBeShortText(problem.message);
        }
        if (!shape.puzzle) {
            continue;
        }
        if (!Sound(*shape.puzzle)) {
            std::abort();
        }
        const std::string record = "[" + stages::RecordJson(entry.stage, &*shape.puzzle).dump() + "]";
        const stages::TableRead again = stages::ReadTable(record);
        if (again.stages.size() != 1) {
            std::abort();
        }
        const stages::StageShape reread = stages::ReadShape(again.stages[0], stages::kMaxSize);
        if (!reread.puzzle || *reread.puzzle != *shape.puzzle) {
            std::abort();
        }
    }
    return 0;
}
