/*
 * Checks how the text of a stored city is split into paths and where it is refused.
 * ParseStoredCity is tried alone first, on the empty text and on both sides of the size limit. The
 * same limit is then met through GameDataManager, which turns a refused text into no city and a
 * warning.
 */
#include "game/data/stored_city.h"

#include "data_manager_world.h"

#include "engine/core/log.h"
#include "engine/services/player_prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using skyline::MaxStoredCityCells;
using skyline::ParseStoredCity;
using skyline::StoredCityError;
using Strings = std::vector<std::string>;

// Joins count entries with count - 1 bars, so the number of entries can be set exactly. It expects
// a count of at least 1.
std::string Entries(std::size_t count) {
    std::string stored = "a";
    for (std::size_t i = 1; i < count; ++i) {
        stored += "|a";
    }
    return stored;
}

// The limit counts entries, not characters. One entry over it gives no paths at all instead of a
// shortened city, and a lone bar counts as two empty entries.
TEST(StoredCity, SplitsAtEverySeparatorUpToTheLargestCity) {
    struct Case {
        std::string stored;
        StoredCityError error;
        std::size_t entries;
    };
    for (const Case& c : {Case{"", StoredCityError::Empty, 0}, Case{"|", StoredCityError::None, 2},
                          Case{Entries(MaxStoredCityCells), StoredCityError::None, MaxStoredCityCells},
                          Case{Entries(MaxStoredCityCells + 1), StoredCityError::TooManyCells, 0}}) {
        const skyline::StoredCity city = ParseStoredCity(c.stored);
        EXPECT_EQ(city.error, c.error) << c.stored.size();
        EXPECT_EQ(city.paths.size(), c.entries) << c.stored.size();
    }
    EXPECT_EQ(ParseStoredCity("Prefabs/Building/1/a||b").paths, (Strings{"Prefabs/Building/1/a", "", "b"}));
}

struct StoredCityStore : testing_support::DataManagerWorld {};

// The text is put straight into the store, past StoreStageData, as a spoiled preference file would
// have it.
TEST_F(StoredCityStore, AnOverlongStoreIsNoCityWithOneWarning) {
    skyline::GameDataManager* manager = BootWithStages(3);
    engine::PlayerPrefs::SetString("1", Entries(MaxStoredCityCells + 1));
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    EXPECT_EQ(manager->GetStageStoredData(1), std::nullopt);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "stored city of stage 1"), 1);
}

} // namespace
