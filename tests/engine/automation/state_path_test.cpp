/*
 * Checks how a dotted path is walked through a JSON state and how two state values are compared.
 * The first test takes paths that resolve, then a table of paths that must give a null value and
 * an error naming the step that failed. The second compares numbers with a zero and a non-zero
 * margin, alone and nested.
 */
#include "engine/automation/state_path.h"

#include <gtest/gtest.h>

using engine::automation::FindAtPath;
using engine::automation::StateValuesMatch;
using Json = nlohmann::ordered_json;

TEST(StatePath, NumbersIndexListsAndNamesIndexObjects) {
    const Json state =
        Json::parse(R"({"board":[[0,1],[2,3]],"stage":{"name":"A"},"sounds":[{"name":"Hit"}]})");
    EXPECT_EQ(*FindAtPath(state, "board.1.0").value, 2);
    EXPECT_EQ(*FindAtPath(state, "board.0").value, Json::parse("[0,1]"));
    EXPECT_EQ(*FindAtPath(state, "stage.name").value, "A");
    EXPECT_EQ(*FindAtPath(state, "sounds.0.name").value, "Hit");

    struct Case {
        const char* path;
        const char* fragment;
    };
    // 'board' has two rows, so index 2 is one past the end and reports the count, while "-1" is
    // not taken as an index and gets the same kind of message as "x".
    for (const Case& c : {Case{"cars", "the state has no key 'cars'"}, Case{"board.2", "has 2 entries"},
                          Case{"board.x", "'board' is a list"}, Case{"board.-1", "is a list"},
                          Case{"stage.name.first", "'stage.name' is \"A\""}, Case{"board..0", "empty step"},
                          Case{"stage.", "empty step"}}) {
        SCOPED_TRACE(c.path);
        const auto found = FindAtPath(state, c.path);
        EXPECT_EQ(found.value, nullptr);
        EXPECT_NE(found.error.find(c.fragment), std::string::npos) << found.error;
    }
}

TEST(StatePath, NumbersMatchDespiteRoundingOrWithinTheGivenMargin) {
    // A margin of 0 still absorbs a difference of 0.0000000782, but not the 0.02 between 1.52 and
    // 1.5.
    EXPECT_TRUE(StateValuesMatch(Json(1.5000000782), Json(1.5), 0));
    EXPECT_TRUE(StateValuesMatch(Json(3), Json(3.0), 0));
    EXPECT_FALSE(StateValuesMatch(Json(1.52), Json(1.5), 0));
    EXPECT_TRUE(StateValuesMatch(Json(1.51), Json(1.5), 0.0167));
    // ordered_json keeps insertion order, so these objects hold their keys in different orders and
    // must still match.
    EXPECT_TRUE(StateValuesMatch(Json::parse(R"({"a":[1,2.0000001],"b":null})"),
                                 Json::parse(R"({"b":null,"a":[1,2]})"), 0));
    EXPECT_FALSE(StateValuesMatch(Json::parse("[1,2]"), Json::parse("[1,2,3]"), 0));
    EXPECT_FALSE(StateValuesMatch(Json::parse(R"({"a":1,"b":2})"), Json::parse(R"({"a":1})"), 0));
    EXPECT_FALSE(StateValuesMatch(Json(true), Json(1), 0));
    EXPECT_FALSE(StateValuesMatch(Json(nullptr), Json::parse("[0,0]"), 0));
}
