// Numbered assets come back in the order of the numbers their names spell.
#include "game/data/decimal_name_order.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/services/resources.h"
#include "game/data/game_data_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Copies the names out so that a wrong order is compared, and printed on failure, as text instead
// of pointers.
std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
    std::vector<std::string> names;
    for (const engine::GameObject* object : objects) {
        names.push_back(object->Name());
    }
    return names;
}

} // namespace

// The whole name has to be the number. A minus sign and leading zeros pass, so 007 gives 7, but a
// plus sign, a space or a trailing letter refuses it. Twenty nines do not fit a long long, and
// that gives no number instead of a clamped one.
TEST(DecimalName, ReadsAWholeDecimalIntegerAndNothingElse) {
    struct Case {
        const char* name;
        std::optional<long long> number;
    };
    for (const Case& c :
         {Case{"0", 0}, Case{"12", 12}, Case{"007", 7}, Case{"-3", -3}, Case{"", std::nullopt},
          Case{"+1", std::nullopt}, Case{" 1", std::nullopt}, Case{"1a", std::nullopt},
          Case{"T_building3_1", std::nullopt}, Case{"99999999999999999999", std::nullopt}}) {
        EXPECT_EQ(skyline::DecimalName(c.name), c.number) << '"' << c.name << '"';
    }
}

TEST(DecimalNameOrder, LoadsByNumberWithEqualNumbersInPlaceAndMisnamedOnesLastWithAnErrorEach) {
    engine::HeadlessWorld world;
    engine::Scene& store = engine::Resources::TemplateStore();
    // Registered as 1 before 01 and x before b, yet expected the other way round, so ties and
    // misnamed assets do not follow registration order.
    for (const char* name : {"10", "x", "2", "1", "01", "-4", "b"}) {
        engine::Resources::Register(std::string("Prefabs/Numbered/") + name, *store.CreateGameObject(name));
    }
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    const auto loaded = skyline::GameDataManager::LoadAssetData<engine::GameObject>("Prefabs/Numbered");
    std::vector<std::string> names = Names(loaded);
    // Stops the test on a wrong count, because the slices below step five places into the list.
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"-4", "01", "1", "2", "10"}));
    EXPECT_EQ(std::vector<std::string>(names.begin() + 5, names.end()), (std::vector<std::string>{"b", "x"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "'x'"), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "'b'"), 1);
}
