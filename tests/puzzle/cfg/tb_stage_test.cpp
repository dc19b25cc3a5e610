// The stage table: play order, lookups by id, and refusals of whole files with their location.
#include "puzzle/cfg/serialization_exception.h"
#include "puzzle/cfg/table_parser.h"
#include "puzzle/cfg/tb_stage.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using cfg::SerializationException;
using cfg::SerializationFault;

// Builds the text of one sound stage. extra goes in just before the closing brace, so it must
// bring its own leading comma, as in ,"x":[].
std::string StageText(int id, const std::string& extra = "") {
    return R"({"id":)" + std::to_string(id) +
           R"(,"Theme":"T","Name":"N","SkyColor":"FFFFFF","drectionTips":[{"direction":1,"amount":[1,2]}])" +
           extra + "}";
}

// Returns the refusal by value so that a test can check its parts one by one outside a catch
// block.
SerializationException RefusalOf(const std::string& text) {
    try {
        (void)cfg::ParseTbStage(text);
    } catch (const SerializationException& error) {
        return error;
    }
    // ADD_FAILURE does not leave the function, so a value must still be returned. The caller's
    // checks then run against it, but the test has already failed.
    ADD_FAILURE() << "the table was read: " << text;
    return SerializationException(SerializationFault::BadJson, "");
}

TEST(TbStage, EmptyRootArrayGivesNoStages) {
    const cfg::TbStage table = cfg::ParseTbStage("[]");
    EXPECT_TRUE(table.DataList().empty());
    EXPECT_TRUE(table.DataMap().empty());
}

// The ids are unsorted and one is negative, so neither sorting nor indexing by id could give this
// order. Comparing addresses shows that all three lookups return the element in DataList itself,
// not a copy.
TEST(TbStage, StageIndexIsArrayPositionWhateverTheId) {
    const cfg::TbStage table =
        cfg::ParseTbStage("[" + StageText(30) + "," + StageText(-4) + "," + StageText(7) + "]");
    ASSERT_EQ(table.DataList().size(), 3u);
    EXPECT_EQ(table.DataList()[0].Id(), 30);
    EXPECT_EQ(table.DataList()[1].Id(), -4);
    EXPECT_EQ(table.DataList()[2].Id(), 7);
    EXPECT_EQ(&table.Get(-4), &table.DataList()[1]);
    EXPECT_EQ(&table[7], &table.DataList()[2]);
    EXPECT_EQ(table.GetOrDefault(30), &table.DataList()[0]);
}

// An unknown id gives a null pointer from GetOrDefault, which callers must check, while Get and
// operator[] throw.
TEST(TbStage, UnknownIdIsNoneOrMissingKeyError) {
    const cfg::TbStage table = cfg::ParseTbStage("[" + StageText(1) + "]");
    EXPECT_EQ(table.GetOrDefault(0), nullptr);
    EXPECT_THROW((void)table.Get(0), std::out_of_range);
    EXPECT_THROW((void)table[2], std::out_of_range);
}

// The address check proves that after a move the lookup leads into the new table's own list: id 6
// is found at position 1.
TEST(TbStage, MovedTableKeepsItsLookups) {
    cfg::TbStage first = cfg::ParseTbStage("[" + StageText(5) + "," + StageText(6) + "]");
    const cfg::TbStage moved = std::move(first);
    EXPECT_EQ(moved.GetOrDefault(6), &moved.DataList()[1]);
}

// The index is that of the repeat, 2, and not that of the first record with the id, 0.
TEST(TbStage, RepeatedIdRefusesTheWholeTableAtTheSecondRecord) {
    const auto error = RefusalOf("[" + StageText(1) + "," + StageText(2) + "," + StageText(1) + "]");
    EXPECT_EQ(error.Fault(), SerializationFault::DuplicateId);
    EXPECT_EQ(error.StageIndex(), 2);
    EXPECT_EQ(error.Key(), "id");
}

// The faulty stage has id 3 but stands at position 2, so the test tells the array index from the
// id. The clue list and amount indexes in the path count from 0 as well.
TEST(TbStage, RefusalCarriesStageIndexAndKeyPath) {
    const auto error = RefusalOf("[" + StageText(1) + "," + StageText(2) + "," +
                                 R"({"id":3,"Theme":"T","Name":"N","SkyColor":"0",
                                     "drectionTips":[{"direction":0,"amount":[1,"2"]}]}])");
    EXPECT_EQ(error.Fault(), SerializationFault::WrongType);
    EXPECT_EQ(error.StageIndex(), 2);
    EXPECT_EQ(error.Key(), "drectionTips[0].amount[1]");
    EXPECT_STREQ(error.what(), R"(stage 2, key "drectionTips[0].amount[1]": wrong type (got string))");
}

TEST(TbStage, ElementThatIsNotAnObjectFailsLikeStageWithoutKeys) {
    const auto error = RefusalOf("[" + StageText(1) + ",17]");
    EXPECT_EQ(error.Fault(), SerializationFault::MissingKey);
    EXPECT_EQ(error.StageIndex(), 1);
    EXPECT_EQ(error.Key(), "id");
}

// All these texts are valid JSON, null included, so the fault is WrongType and not BadJson. No
// stage has been reached yet, hence the index -1.
TEST(TbStage, RootThatIsNotAnArrayIsRefused) {
    for (const char* text : {"{}", R"({"0":{"id":1}})", "3", "null"}) {
        const auto error = RefusalOf(text);
        EXPECT_EQ(error.Fault(), SerializationFault::WrongType) << text;
        EXPECT_EQ(error.StageIndex(), -1) << text;
    }
}

// The texts are, in order, empty, unclosed, with a trailing comma, with a second value after the
// first, and with the byte 0xFF, which never occurs in UTF-8.
TEST(TableParser, TextThatIsNotJsonIsRefused) {
    for (const char* text : {"", "[", R"([{"id":1,}])", "[1] [2]", "[\"\xff\"]"}) {
        const auto error = RefusalOf(text);
        EXPECT_EQ(error.Fault(), SerializationFault::BadJson) << text;
        EXPECT_EQ(error.StageIndex(), -1);
        EXPECT_FALSE(error.Detail().empty());
    }
}

// 1e400 is beyond the largest double, about 1.8e308, so the text already fails in parsing. That
// makes it BadJson, where a number that parses but does not fit int32 is OutOfRange.
TEST(TableParser, NumberBeyondEveryNumericRangeIsRefused) {
    const auto error = RefusalOf(R"([{"id":1e400,"Theme":"T","Name":"N","SkyColor":"0","drectionTips":[]}])");
    EXPECT_EQ(error.Fault(), SerializationFault::BadJson);
}

// Extra keys are ignored however deep they nest within the common bound; past it the text is refused
// while it is parsed, before a tool could copy or print a value that deep (and recurse off the stack).
TEST(TableParser, NestingIsReadUpToTheBoundAndRefusedPastIt) {
    // Gives that many arrays inside one another: 3 levels make [[[]]].
    const auto nested = [](std::size_t levels) {
        return std::string(levels, '[') + std::string(levels, ']');
    };
    // The root array and the stage object add two levels, so 500 nested arrays reach 502, still
    // within the bound of 512.
    const cfg::TbStage table = cfg::ParseTbStage("[" + StageText(1, ",\"x\":" + nested(500)) + "]");
    EXPECT_EQ(table.DataList().size(), 1u);
    // 513 is past the bound even without the two outer levels. A million shows that the refusal
    // itself does not recurse to the depth of the text.
    for (const std::size_t levels : {513u, 1'000'000u}) {
        const auto error = RefusalOf("[" + StageText(1, ",\"x\":" + nested(levels)) + "]");
        EXPECT_EQ(error.Fault(), SerializationFault::BadJson) << levels;
        EXPECT_EQ(error.Detail(), "nested deeper than 512 levels") << levels;
    }
}

// The parser takes a NUL for the end of the text, so a good table followed by anything at all
// would pass as clean.
TEST(TableParser, TextWithANulByteAnywhereIsRefused) {
    // The NUL is added as std::string(1, '\0') because a literal "\0" converted to a string would
    // end at the NUL and come out empty. The cases put it before trailing text, at the very end
    // and at the start.
    const std::string table = "[" + StageText(1) + "]";
    for (const std::string& text : {table + std::string(1, '\0') + "garbage", table + std::string(1, '\0'),
                                    std::string(1, '\0') + table}) {
        const auto error = RefusalOf(text);
        EXPECT_EQ(error.Fault(), SerializationFault::BadJson);
        EXPECT_NE(error.Detail().find("NUL"), std::string::npos) << error.Detail();
    }
}

} // namespace
