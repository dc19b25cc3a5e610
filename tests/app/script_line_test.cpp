// A script handed in line by line (the browser page's driver) prints what the whole script prints.
#include "app/script_session.h"
#include "engine/backend/headless/headless_world.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kScript = "# frames, taps, state and a refusal\n"
                            "{\"do\":\"frames\",\"count\":3}\n"
                            "\n"
                            "{\"do\":\"tap\",\"x\":100,\"y\":200}\n"
                            "{\"do\":\"wait\",\"seconds\":0.5}\n"
                            "{\"do\":\"fly\"}\n"
                            "{\"do\":\"expect\",\"path\":\"frame\",\"equals\":35}\n"
                            "{\"do\":\"state\"}\n";

// The step function keeps a reference to the world and the first member points into it, so the
// backend must not outlive the world it was made from.
engine::automation::ScriptBackend Backend(engine::HeadlessWorld& world) {
    return {&world.Pointer(), [&world](float delta) { world.Step(delta); }, {}, {}};
}

// Blank lines inside the text are kept as empty strings, so positions match line numbers. The
// newline at the end adds no extra entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(ScriptLines, OneAtATimeGiveTheWholeScriptsResults) {
    std::string whole;
    {
        // Each half gets a fresh world and session. With a shared world the second pass would
        // start at a later frame, and the script's check for frame 35 would give a different
        // result.
        engine::HeadlessWorld world;
        auto session = skyline::OpenLineSession({});
        std::istringstream in(kScript);
        std::ostringstream out;
        EXPECT_EQ(session->runner.Run(engine::automation::ReadScript(in), Backend(world), out), 1);
        whole = out.str();
    }
    std::vector<std::string> byLine;
    {
        engine::HeadlessWorld world;
        auto session = skyline::OpenLineSession({});
        int number = 0;
        for (const std::string& line : Lines(kScript)) {
            std::string result = session->RunLine(line, ++number, Backend(world));
            if (!result.empty()) {
                byLine.push_back(result);
            }
        }
    }
    EXPECT_EQ(byLine, Lines(whole));
    ASSERT_EQ(byLine.size(), 6u);
    EXPECT_NE(byLine[3].find("\"line\":6"), std::string::npos) << "the refused line keeps its number";
}

// The malformed line yields a result with its own number instead of ending the session: the same
// session then skips a comment and runs a command.
TEST(ScriptLines, LineThatIsNoObjectIsRefusedAlone) {
    engine::HeadlessWorld world;
    auto session = skyline::OpenLineSession({});
    const std::string result = session->RunLine("{not json", 4, Backend(world));
    EXPECT_NE(result.find("\"line\":4"), std::string::npos) << result;
    EXPECT_NE(result.find("\"ok\":false"), std::string::npos) << result;
    EXPECT_EQ(session->RunLine("# a comment", 5, Backend(world)), "");
    const std::string next = session->RunLine("{\"do\":\"frames\",\"count\":1}", 6, Backend(world));
    EXPECT_NE(next.find("\"ok\":true"), std::string::npos) << "later lines still run: " << next;
}

} // namespace
