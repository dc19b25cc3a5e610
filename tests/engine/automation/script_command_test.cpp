/*
 * Runs single script lines through ParseScriptLine and checks the kind, the command or the error
 * that comes back. Blank lines and comments are skipped, a JSON object becomes a command or is
 * refused with a reason, and text that is no JSON object has a kind of its own. The first tests
 * fix what is accepted, the later ones what is turned down and how the error reads. Errors are
 * matched by fragment, so the wording around a fragment can change.
 */
#include "engine/automation/script_command.h"

#include <gtest/gtest.h>

#include <string>

using engine::automation::ParseScriptLine;
using engine::automation::ScriptLine;
using Kind = ScriptLine::Kind;
namespace automation = engine::automation;

// The last text holds an object that would be refused on its own, so the comment mark has to win
// over the JSON behind it. A carriage return counts as blank, as a line with Windows endings
// leaves one behind.
TEST(ScriptLine, BlankLinesAndCommentsAreSkipped) {
    for (const char* text : {"", "   ", "\t\r", "# a comment", "   # indented comment {\"do\":1}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseScriptLine(text).kind, Kind::Skip);
    }
}

TEST(ScriptLine, EveryCommandReadsItsFields) {
    // Returns the command by value, since line ends with the lambda. The kind is only expected, so
    // a refused line still reaches std::get, which throws and fails the test when the variant
    // holds another type.
    auto command = [](const char* text) {
        ScriptLine line = ParseScriptLine(text);
        EXPECT_EQ(line.kind, Kind::Command) << text << ": " << line.error;
        return line.command;
    };
    EXPECT_DOUBLE_EQ(std::get<automation::WaitCommand>(command(R"({"do":"wait","seconds":1.5})")).seconds,
                     1.5);
    // Zero is a valid wait, while a frames count of zero is refused in the next test: the two
    // lower bounds differ.
    EXPECT_DOUBLE_EQ(std::get<automation::WaitCommand>(command(R"({"do":"wait","seconds":0})")).seconds, 0);
    EXPECT_EQ(std::get<automation::FramesCommand>(command(R"({"do":"frames","count":7})")).count, 7);
    EXPECT_EQ(std::get<automation::TapCommand>(command(R"({"do":"tap","x":10.5,"y":20})")).point,
              glm::vec2(10.5f, 20.0f));
    const auto cell = std::get<automation::TapCellCommand>(command(R"({"do":"tap_cell","row":2,"col":3})"));
    EXPECT_EQ(cell.row, 2);
    EXPECT_EQ(cell.col, 3);
    EXPECT_EQ(std::get<automation::PaletteCommand>(command(R"({"do":"palette","height":0})")).height, 0);
    const auto note =
        std::get<automation::NoteCommand>(command(R"({"do":"note","row":1,"col":2,"height":3})"));
    EXPECT_EQ(note.row, 1);
    EXPECT_EQ(note.col, 2);
    EXPECT_EQ(note.height, 3);
    // The dot splits the text into type and field, and the underscore stays part of the field.
    const auto click =
        std::get<automation::ClickCommand>(command(R"({"do":"click","field":"BaseUI._lobbyBtn"})"));
    EXPECT_EQ(click.type, "BaseUI");
    EXPECT_EQ(click.field, "_lobbyBtn");
    EXPECT_EQ(
        std::get<automation::CloseWindowCommand>(command(R"({"do":"close_window","name":"HelpWindow"})"))
            .name,
        "HelpWindow");
    const auto drag =
        std::get<automation::DragCommand>(command(R"({"do":"drag","dx":-30,"dy":4,"frames":10})"));
    EXPECT_EQ(drag.delta, glm::vec2(-30.0f, 4.0f));
    EXPECT_EQ(drag.frames, 10);
    EXPECT_FALSE(drag.from);
    const auto from =
        std::get<automation::DragCommand>(command(R"({"do":"drag","dx":1,"dy":2,"frames":1,"x":5,"y":6})"));
    // An empty optional never equals a plain vector, so this also proves that x and y together set
    // the starting point.
    EXPECT_EQ(from.from, glm::vec2(5.0f, 6.0f));
    EXPECT_TRUE(std::holds_alternative<automation::StateCommand>(command(R"({"do":"state"})")));
    const auto expect =
        std::get<automation::ExpectCommand>(command(R"({"do":"expect","path":"board.0","equals":[1,null]})"));
    EXPECT_EQ(expect.path, "board.0");
    EXPECT_EQ(expect.equals, nlohmann::ordered_json::parse("[1,null]"));
    EXPECT_EQ(std::get<automation::ExpectCommand>(
                  command(R"({"do":"expect","path":"time","equals":1.5,"within":0.02})"))
                  .within,
              0.02);
    EXPECT_EQ(std::get<automation::ScreenshotCommand>(command(R"({"do":"screenshot","path":"a.png"})")).path,
              "a.png");
    // A lower-case letter names the same key as its capital, and a modifier left out is false.
    const auto key = std::get<automation::KeyCommand>(command(R"({"do":"key","key":"z","ctrl":true})"));
    EXPECT_EQ(key.key, engine::KeyCode::Z);
    EXPECT_TRUE(key.ctrl);
    EXPECT_FALSE(key.shift);
    EXPECT_EQ(std::get<automation::KeyCommand>(command(R"({"do":"key","key":"Return"})")).key,
              engine::KeyCode::Return);
    // Key order and spaces are the writer's own.
    EXPECT_EQ(std::get<automation::FramesCommand>(command(R"(  { "count" : 2 , "do" : "frames" }  )")).count,
              2);
}

TEST(ScriptLine, ABadCommandIsRefusedSayingWhichAndWhy) {
    struct Case {
        const char* text;
        const char* fragment; // of the error
    };
    // Several rows sit just past a limit. 3600.5 exceeds the 3600 seconds allowed, and 99999999999
    // exceeds 2147483647, the largest signed 32-bit number. 18446744073709551615 is the largest
    // unsigned 64-bit number and would turn into -1 if read as signed before the range check. A
    // float ends near 3.4e38, so -3.5e38 is already too far.
    const Case cases[] = {
        {R"({"seconds":1})", "'do' is missing"},
        {R"({"do":3})", "'do' must be a command name"},
        {R"({"do":"jump"})", "unknown command 'jump'"},
        {R"({"do":"wait"})", "wait: 'seconds' is missing"},
        {R"({"do":"wait","seconds":"1"})", "'seconds' must be a number"},
        {R"({"do":"wait","seconds":true})", "'seconds' must be a number"},
        {R"({"do":"wait","seconds":-1})", "must not be negative"},
        {R"({"do":"wait","seconds":3600.5})", "refused: at most 3600 seconds"},
        {R"({"do":"frames","count":0})", "'count' must be at least 1"},
        {R"({"do":"frames","count":2.5})", "'count' must be a whole number"},
        {R"({"do":"frames","count":99999999999})", "fit in 32 bits"},
        {R"({"do":"frames","count":18446744073709551615})", "fit in 32 bits"},
        {R"({"do":"tap","x":1})", "tap: 'y' is missing"},
        {R"({"do":"tap_cell","row":-1,"col":0})", "'row' must be at least 0"},
        {R"({"do":"palette"})", "palette: 'height' is missing"},
        {R"({"do":"note","row":0,"col":0})", "note: 'height' is missing"},
        {R"({"do":"click","field":"NoDot"})", "Type._field"},
        {R"({"do":"click","field":"A.b.c"})", "Type._field"},
        {R"({"do":"click","field":".x"})", "Type._field"},
        {R"({"do":"click","field":""})", "non-empty string"},
        {R"({"do":"close_window","name":7})", "non-empty string"},
        {R"({"do":"drag","dx":1,"dy":1})", "'frames' is missing"},
        {R"({"do":"drag","dx":1,"dy":1,"frames":2,"x":4})", "'x' and 'y'"},
        {R"({"do":"expect","path":"a"})", "'equals' is missing"},
        {R"({"do":"expect","path":"a","equals":1,"within":-1})", "'within' must not be negative"},
        {R"({"do":"key"})", "key: 'key' is missing"},
        {R"({"do":"key","key":"Hyper"})", "SDL key name such as"},
        {R"({"do":"key","key":"Z","ctrl":1})", "'ctrl' must be true or false"},
        {R"({"do":"key","key":"Z","alt":true})", "unknown field 'alt'"},
        {R"({"do":"state","seconds":1})", "unknown field 'seconds' (state takes no fields)"},
        {R"({"do":"wait","seconds":1,"secs":2})", "unknown field 'secs' (wait takes seconds)"},
        // A float cannot hold these: the pointer would land at infinity and turn the board by it.
        {R"({"do":"drag","dx":1e39,"dy":0,"frames":1})", "'dx' is beyond a float's range, got 1e+39"},
        {R"({"do":"drag","dx":1,"dy":1,"frames":1,"x":1,"y":-3.5e38})", "'y' is beyond a float's range"},
        {R"({"do":"tap","x":1e300,"y":0})", "'x' is beyond a float's range"},
    };
    // The trace names the row that failed, and EXPECT lets the remaining rows run after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptLine line = ParseScriptLine(c.text);
        EXPECT_EQ(line.kind, Kind::Refused);
        EXPECT_NE(line.error.find(c.fragment), std::string::npos) << line.error;
    }
    // The name as written is kept for the result line, also when it is no command.
    EXPECT_EQ(ParseScriptLine(R"({"do":"jump"})").name, "jump");
    // The name keeps its JSON type: a number stays the number 3 and does not become text.
    EXPECT_EQ(ParseScriptLine(R"({"do":3})").name, 3);
}

TEST(ScriptLine, TextThatIsNoJsonObjectMakesTheScriptUnusable) {
    // Valid JSON is not enough: an array, a string, a number and null are turned down like broken
    // text, and so are two objects on one line.
    for (const char* text : {"wait 1", "{\"do\":\"wait\"", "[1, 2]", "\"state\"", "42", "null", "{} {}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseScriptLine(text).kind, Kind::NotAnObject);
    }
    // The parser would take a NUL for the end of the line and run the command before it.
    const ScriptLine nul =
        ParseScriptLine(std::string("{\"do\":\"frames\",\"count\":1}\0{\"do\":\"bogus\"}", 40));
    // The first object is 25 bytes long, so the NUL sits at offset 25, and the 14 bytes of the
    // second object bring the total to 40. The length is passed explicitly because the string
    // constructor would otherwise stop at the NUL.
    EXPECT_EQ(nul.kind, Kind::NotAnObject);
    EXPECT_NE(nul.error.find("a NUL byte at offset 25"), std::string::npos) << nul.error;
    // Copying or printing this once recursed off the stack.
    const std::string deep = "{\"do\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The brackets are balanced, so the text is well-formed JSON and only its depth can turn it
    // down.
    const ScriptLine tooDeep = ParseScriptLine(deep);
    EXPECT_EQ(tooDeep.kind, Kind::NotAnObject);
    EXPECT_NE(tooDeep.error.find("nested deeper than 512 levels"), std::string::npos) << tooDeep.error;
}

// Whatever a refused value holds, the line that says why stays short and printable.
TEST(ScriptLine, ARefusalQuotesABoundedExcerptOfTheValue) {
    const std::string huge(1'000'000, 'x');
    // 500 arrays inside the command object make 501 levels, below the limit of 512. The value thus
    // gets past the depth check and has to be shortened where the error quotes it.
    const std::string deep = std::string(500, '[') + std::string(500, ']');
    const std::string cases[] = {
        R"({"do":"wait","seconds":")" + huge + R"("})",
        R"({"do":"wait","seconds":)" + deep + "}",
        R"({"do":)" + deep + "}",
        R"({"do":")" + huge + R"("})",
        R"({"do":"state",")" + huge + R"(":1})",
        R"({"do":"click","field":")" + huge + R"("})",
        R"({"do":"key","key":")" + huge + R"("})",
        deep,
    };
    for (const std::string& text : cases) {
        // Cut to 40 characters, or a failure would print a megabyte of input.
        SCOPED_TRACE(text.substr(0, 40));
        const ScriptLine line = ParseScriptLine(text);
        // Not compared with Refused, because the last case is a bare array and comes back as
        // NotAnObject.
        EXPECT_NE(line.kind, Kind::Command);
        EXPECT_FALSE(line.error.empty());
        EXPECT_LT(line.error.size(), 400u) << line.error.substr(0, 600);
    }
}
