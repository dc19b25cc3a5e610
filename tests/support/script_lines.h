// Runs a script's text through the automation runner on a headless world and returns its result
// lines parsed, for tests that drive a scene by script.
#pragma once

#include "engine/automation/script_runner.h"
#include "engine/backend/headless/headless_world.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<nlohmann::ordered_json> RunScriptLines(engine::automation::ScriptRunner& runner,
                                                          engine::HeadlessWorld& world,
                                                          const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out;
    runner.Run(engine::automation::ReadScript(in),
               {&world.Pointer(), [&world](float delta) { world.Step(delta); }, {}, {}}, out);
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

} // namespace testing_support
