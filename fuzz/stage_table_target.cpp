// Feeds arbitrary bytes to the stage table reader the game and the stage tool share. A refusal is
// the expected answer to almost every input; anything else (a crash, a leak, undefined behaviour,
// another exception) is a finding.
#include "puzzle/cfg/serialization_exception.h"
#include "puzzle/cfg/table_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const cfg::TbStage table = cfg::ParseTbStage(text);
        // A table that was read must answer for every stage it holds.
        for (const cfg::Stage& stage : table.DataList()) {
            if (table.GetOrDefault(stage.Id()) == nullptr) {
                std::abort();
            }
        }
    } catch (const cfg::SerializationException&) {
    }
    return 0;
}
