// The stage reader: what it accepts, what it refuses, and where it says the refusal lies.
#include "puzzle/cfg/serialization_exception.h"
#include "puzzle/cfg/stage.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using cfg::DirectionType;
using cfg::SerializationException;
using cfg::SerializationFault;
using nlohmann::json;

// Each call parses the text anew, so a case can edit its node without touching another case. There
// are two clue lists so that a case can break one and leave the other sound, which shows whether
// the index in a reported key path is right. The keys are spelled exactly as the reader looks them
// up, "drectionTips" included.
json WellFormedStage() {
    return json::parse(R"({
        "id": 12, "Theme": "Candy", "Name": "Sugar Street", "SkyColor": "A0C8FF",
        "drectionTips": [
            {"direction": 0, "amount": [2, 0, 1]},
            {"direction": 3, "amount": [1, 2, 3]}
        ]
    })");
}

// The numbers 0 and 3 in the file come out as East and North. Zeros within an amount stay in
// place, so {2, 0, 1} keeps its length of three.
TEST(StageReader, ReadsEveryFieldInFileOrder) {
    const cfg::Stage stage = cfg::Stage::DeserializeStage(WellFormedStage());
    EXPECT_EQ(stage.Id(), 12);
    EXPECT_EQ(stage.Theme(), "Candy");
    EXPECT_EQ(stage.Name(), "Sugar Street");
    EXPECT_EQ(stage.SkyColor(), "A0C8FF");
    ASSERT_EQ(stage.DrectionTips().size(), 2u);
    EXPECT_EQ(stage.DrectionTips()[0].Direction(), DirectionType::East);
    EXPECT_EQ(stage.DrectionTips()[0].Amount(), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(stage.DrectionTips()[1].Direction(), DirectionType::North);
    EXPECT_EQ(stage.DrectionTips()[1].Amount(), (std::vector<int32_t>{1, 2, 3}));
}

// One input the reader must take. edit changes a fresh well-formed node in place and expect checks
// the stage read from it. name becomes part of the test's name, so it must be unique within the
// suite and hold only letters, digits and underscores.
struct Acceptance {
    const char* name;
    std::function<void(json&)> edit;
    std::function<void(const cfg::Stage&)> expect;
};
// Test output names the case instead of dumping its bytes.
void PrintTo(const Acceptance& c, std::ostream* os) { *os << c.name; }

class StageReaderAccepts : public testing::TestWithParam<Acceptance> {};

// There is no try block here: an exception from the reader leaves the test body, and GoogleTest
// reports it as a failure of that case.
TEST_P(StageReaderAccepts, Reads) {
    json node = WellFormedStage();
    GetParam().edit(node);
    GetParam().expect(cfg::Stage::DeserializeStage(node));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageReaderAccepts,
    testing::Values(
        Acceptance{"ExtraKeysAnywhere",
                   [](json& n) {
                       // The nested braces build an object, because each inner list is a pair that
                       // starts with a string: the value is {"nested": [1, 2]}. The extra key
                       // therefore holds a structure, not just a plain value.
                       n["comment"] = {{"nested", {1, 2}}};
                       // The second extra key sits inside a clue list, so both levels of the
                       // record are shown to ignore keys they do not know.
                       n["drectionTips"][0]["hint"] = "ignored";
                   },
                   [](const cfg::Stage& s) { EXPECT_EQ(s.DrectionTips()[0].Amount().size(), 3u); }},
        Acceptance{"EmptyClueListList", [](json& n) { n["drectionTips"] = json::array(); },
                   [](const cfg::Stage& s) { EXPECT_TRUE(s.DrectionTips().empty()); }},
        Acceptance{"EmptyAmount", [](json& n) { n["drectionTips"][1]["amount"] = json::array(); },
                   [](const cfg::Stage& s) { EXPECT_TRUE(s.DrectionTips()[1].Amount().empty()); }},
        Acceptance{
            "DirectionOutsideTheFourSidesKept", [](json& n) { n["drectionTips"][0]["direction"] = 7; },
            [](const cfg::Stage& s) { EXPECT_EQ(static_cast<int32_t>(s.DrectionTips()[0].Direction()), 7); }},
        Acceptance{"FractionsTruncatedTowardZero",
                   [](json& n) {
                       // A negative fraction tells truncation from rounding down: -2.9 must give
                       // -2, where a floor would give -3.
                       n["id"] = -2.9;
                       // 3.99 gives 3, not 4, and -0.5 gives 0. 1.0 is stored as a floating-point
                       // number, so whole values written with a decimal point are covered too.
                       n["drectionTips"][0]["amount"] = {3.99, -0.5, 1.0};
                   },
                   [](const cfg::Stage& s) {
                       EXPECT_EQ(s.Id(), -2);
                       EXPECT_EQ(s.DrectionTips()[0].Amount(), (std::vector<int32_t>{3, 0, 1}));
                   }},
        Acceptance{
            "Int32Limits",
            [](json& n) {
                n["id"] = 2147483647;
                // The lower limit is taken as it is. 2147483647.5 lies above the largest int32 but
                // still passes, because dropping its fraction leaves 2147483647, which fits.
                n["drectionTips"][0]["amount"] = {-2147483648LL, 2147483647.5};
            },
            [](const cfg::Stage& s) {
                EXPECT_EQ(s.Id(), 2147483647);
                // The lowest int32 is written as a subtraction because the minus sign is not part
                // of a literal: 2147483648 alone does not fit a 32-bit int.
                EXPECT_EQ(s.DrectionTips()[0].Amount(), (std::vector<int32_t>{-2147483647 - 1, 2147483647}));
            }}),
    [](const testing::TestParamInfo<Acceptance>& info) { return std::string(info.param.name); });

// One input the reader must refuse. key is the full path from the stage down to the faulty value,
// with a dot before a member and an index in brackets for an element, as in
// "drectionTips[0].amount[2]". name follows the same rules as in Acceptance.
struct Refusal {
    const char* name;
    std::function<void(json&)> edit;
    SerializationFault fault;
    const char* key;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Refusal.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class StageReaderRefuses : public testing::TestWithParam<Refusal> {};

// Only SerializationException is caught. An exception of another type escapes the body and fails
// the case, so the reader cannot pass by letting a JSON library error through.
TEST_P(StageReaderRefuses, NamesFaultAndKey) {
    json node = WellFormedStage();
    GetParam().edit(node);
    try {
        (void)cfg::Stage::DeserializeStage(node);
        // FAIL records the failure and returns from the test body, so a stage that was read by
        // mistake never reaches the checks below.
        FAIL() << "the stage was read";
    } catch (const SerializationException& error) {
        EXPECT_EQ(error.Fault(), GetParam().fault) << error.what();
        EXPECT_EQ(error.Key(), GetParam().key);
        // A stage read on its own has no place in a table, which the index shows as -1. The
        // table's tests expect a real position here.
        EXPECT_EQ(error.StageIndex(), -1);
    }
}

// Moves a value to another key unchanged, so that a refusal can only come from the key's spelling.
// from must be present: operator[] on a mutable node would otherwise insert a null under it.
void Rename(json& node, const char* from, const char* to) {
    node[to] = node[from];
    node.erase(from);
}

// The first cases break one thing each, so fault and key have a single possible cause. A key in
// the wrong case counts as absent, and quoted numbers and booleans are not converted. The range
// cases start one past each int32 limit, 2147483648 and -2147483649, and go on to unsigned and
// floating-point values. A clue list that is not an object is reported as NotAnObject at its own
// index, without a member name.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageReaderRefuses,
    testing::Values(
        Refusal{"IdAbsent", [](json& n) { n.erase("id"); }, SerializationFault::MissingKey, "id"},
        Refusal{"IdQuoted", [](json& n) { n["id"] = "12"; }, SerializationFault::WrongType, "id"},
        Refusal{"IdBoolean", [](json& n) { n["id"] = true; }, SerializationFault::WrongType, "id"},
        Refusal{"IdUpperCase", [](json& n) { Rename(n, "id", "Id"); }, SerializationFault::MissingKey, "id"},
        Refusal{"ThemeLowerCase", [](json& n) { Rename(n, "Theme", "theme"); },
                SerializationFault::MissingKey, "Theme"},
        Refusal{"TipsCorrectlySpelled", [](json& n) { Rename(n, "drectionTips", "directionTips"); },
                SerializationFault::MissingKey, "drectionTips"},
        Refusal{"TipsCapitalised", [](json& n) { Rename(n, "drectionTips", "DrectionTips"); },
                SerializationFault::MissingKey, "drectionTips"},
        Refusal{"NameNumber", [](json& n) { n["Name"] = 3; }, SerializationFault::WrongType, "Name"},
        Refusal{"SkyColorNull", [](json& n) { n["SkyColor"] = nullptr; }, SerializationFault::WrongType,
                "SkyColor"},
        Refusal{"TipsObject", [](json& n) { n["drectionTips"] = json::object(); },
                SerializationFault::WrongType, "drectionTips"},
        Refusal{"TipNotObject", [](json& n) { n["drectionTips"][1] = 4; }, SerializationFault::NotAnObject,
                "drectionTips[1]"},
        Refusal{"DirectionAsName", [](json& n) { n["drectionTips"][0]["direction"] = "East"; },
                SerializationFault::WrongType, "drectionTips[0].direction"},
        Refusal{"AmountAbsent", [](json& n) { n["drectionTips"][1].erase("amount"); },
                SerializationFault::MissingKey, "drectionTips[1].amount"},
        Refusal{"AmountElementString", [](json& n) { n["drectionTips"][0]["amount"][2] = "1"; },
                SerializationFault::WrongType, "drectionTips[0].amount[2]"},
        Refusal{"AmountElementNull", [](json& n) { n["drectionTips"][1]["amount"][0] = nullptr; },
                SerializationFault::WrongType, "drectionTips[1].amount[0]"},
        Refusal{"IdAboveInt32", [](json& n) { n["id"] = 2147483648LL; }, SerializationFault::OutOfRange,
                "id"},
        Refusal{"IdBelowInt32", [](json& n) { n["id"] = -2147483649LL; }, SerializationFault::OutOfRange,
                "id"},
        Refusal{"IdHugeUnsigned", [](json& n) { n["id"] = 18446744073709551615ULL; },
                SerializationFault::OutOfRange, "id"},
        Refusal{"AmountElementHugeFloat", [](json& n) { n["drectionTips"][0]["amount"][1] = 1e10; },
                SerializationFault::OutOfRange, "drectionTips[0].amount[1]"},
        Refusal{"DirectionBeyondInt32", [](json& n) { n["drectionTips"][1]["direction"] = -3e9; },
                SerializationFault::OutOfRange, "drectionTips[1].direction"},
        // Checks run in declaration order: the first faulty key is the one reported.
        Refusal{"IdBeforeTheme",
                [](json& n) {
                    // Both keys are faulty, and the later one is broken first, so the order of the
                    // edits cannot be what decides the report. The expected key is "id", which is
                    // read before "Theme".
                    n["Theme"] = 1;
                    n["id"] = "x";
                },
                SerializationFault::WrongType, "id"},
        Refusal{"ThemeBeforeName",
                [](json& n) {
                    // The two faults differ in kind here, a wrong type against a missing key, so
                    // the fault as well as the key shows which check ran first.
                    n["Name"] = 1;
                    n.erase("Theme");
                },
                SerializationFault::MissingKey, "Theme"},
        Refusal{"SkyColorBeforeTips",
                [](json& n) {
                    // Both values have the wrong type, so only the reported key tells the two
                    // apart.
                    n["drectionTips"] = 1;
                    n["SkyColor"] = 1;
                },
                SerializationFault::WrongType, "SkyColor"},
        Refusal{"DirectionBeforeAmount",
                [](json& n) {
                    // The same order holds inside one clue list: direction is checked before
                    // amount.
                    n["drectionTips"][0]["amount"] = 1;
                    n["drectionTips"][0]["direction"] = "1";
                },
                SerializationFault::WrongType, "drectionTips[0].direction"},
        Refusal{"EarlierTipFirst",
                [](json& n) {
                    // Clue lists are read from the front, so a fault in list 0 hides one in list
                    // 1.
                    n["drectionTips"][1]["amount"] = 1;
                    n["drectionTips"][0]["direction"] = nullptr;
                },
                SerializationFault::WrongType, "drectionTips[0].direction"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Unlike an entry of "drectionTips", a stage that is not an object gets no fault of its own. The
// lookup of "id", the first key read, fails and is reported as missing.
TEST(StageReader, NodeThatIsNotAnObjectReadsAsStageWithoutKeys) {
    for (const json& node : {json(3), json("stage"), json::array({1, 2}), json(nullptr)}) {
        try {
            (void)cfg::Stage::DeserializeStage(node);
            // ADD_FAILURE lets the loop go on, so each of the nodes is tried even after one was
            // wrongly read.
            ADD_FAILURE() << "read " << node.dump();
        } catch (const SerializationException& error) {
            EXPECT_EQ(error.Fault(), SerializationFault::MissingKey);
            EXPECT_EQ(error.Key(), "id");
        }
    }
}

} // namespace
