/*
 * Opens script sessions and feeds their commands to the session's runner. A whole script is loaded
 * when its session opens and prints its results to stdout, while a line session starts with an
 * empty script and parses each line as it arrives. Either way the game's automation is installed
 * before the session is handed out.
 */
#include "app/script_session.h"

#include "engine/core/log.h"
#include "game/automation/game_screen_points.h"

#include <iostream>
#include <sstream>

namespace skyline {

int ScriptSession::Run(const engine::automation::ScriptBackend& backend) {
    return runner.Run(script, backend, std::cout);
}

std::string ScriptSession::RunLine(std::string_view text, int number,
                                   const engine::automation::ScriptBackend& backend) {
    std::istringstream in{std::string(text)};
    const engine::automation::Script line = engine::automation::ReadScript(in, number);
    // Collects in memory what Run would print to stdout; output made up of line breaks alone is
    // trimmed to an empty result.
    std::ostringstream out;
    (void)runner.Run(line, backend, out);
    std::string result = out.str();
    while (!result.empty() && result.back() == '\n') {
        result.pop_back();
    }
    return result;
}

std::unique_ptr<ScriptSession> OpenLineSession(const AppOptions& options) {
    auto session = std::make_unique<ScriptSession>(
        engine::automation::Script{}, options.step.value_or(engine::automation::ScriptRunner::kDefaultStep));
    InstallGameAutomation(session->runner);
    return session;
}

// The script option must be set, since it is dereferenced without a test; main checks it before
// calling.
std::unique_ptr<ScriptSession> OpenScriptSession(const AppOptions& options) {
    std::string error;
    std::optional<engine::automation::Script> script =
        engine::automation::LoadScriptFile(*options.script, error);
    if (!script) {
        engine::LogError("SCRIPT: " + error);
        return nullptr;
    }
    auto session = std::make_unique<ScriptSession>(
        std::move(*script), options.step.value_or(engine::automation::ScriptRunner::kDefaultStep));
    if (!session->script.unusable.empty()) {
        (void)session->Run({}); // prints each unusable line; nothing runs
        return nullptr;
    }
    InstallGameAutomation(session->runner);
    return session;
}

} // namespace skyline
