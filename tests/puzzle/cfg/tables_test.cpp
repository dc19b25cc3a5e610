// The root of the tables: which file it loads and what linking and translating leave behind.
#include "puzzle/cfg/serialization_exception.h"
#include "puzzle/cfg/tables.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A whole table file in its smallest useful form: a root array with one stage that has one clue
// list.
const char* const OneStage =
    R"([{"id":9,"Theme":"T","Name":"Harbour","SkyColor":"000000","drectionTips":[{"direction":2,"amount":[1]}]}])";

TEST(Tables, LoadsTheStageTableFile) {
    std::vector<std::string> requested;
    const cfg::Tables tables([&](const std::string& file) {
        requested.push_back(file);
        return nlohmann::json::parse(OneStage);
    });
    // Comparing the whole list proves that the loader is called exactly once, and with the bare
    // table name, without a folder or extension.
    EXPECT_EQ(requested, std::vector<std::string>{"tbstage"});
    ASSERT_EQ(tables.TbStage().DataList().size(), 1u);
    EXPECT_EQ(tables.TbStage().Get(9).Name(), "Harbour");
}

// An object at the root is not a table. The exception leaves the constructor, so no half-filled
// Tables can exist.
TEST(Tables, RefusedFileEndsTheConstruction) {
    EXPECT_THROW(cfg::Tables([](const std::string&) { return nlohmann::json::object(); }),
                 cfg::SerializationException);
}

TEST(Tables, NoStageTextIsTranslated) {
    const cfg::Tables tables([](const std::string&) { return nlohmann::json::parse(OneStage); });
    const std::string before = tables.TbStage().Get(9).ToString();
    int calls = 0;
    // The translator would add "!" to any text it was given, so a translated field would show in
    // ToString as well as in the call count.
    tables.TranslateText([&calls](const std::string&, const std::string& text) {
        ++calls;
        return text + "!";
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tables.TbStage().Get(9).ToString(), before);
}

} // namespace
