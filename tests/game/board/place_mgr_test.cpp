/*
 * Checks the row of height buttons a stage gets: which buttons appear, the pictures they carry,
 * how a click moves the highlight and reaches GameMgr, and what is logged when data is lacking.
 * The fixture loads a scene with just a GameMgr, a PlaceMgr and an empty palette object, then lets
 * one frame run the set-up that fills the palette. Tests read the result back from the palette's
 * children and click through the real button events. Table, stage number and pictures have to be
 * in place before that frame.
 */
#include "game/board/place_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/services/player_prefs.h"
#include "engine/services/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/board/place_building_wrapper.h"
#include "game/data/data_manager_world.h"
#include "game/flow/game_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using skyline::GameMgr;
using skyline::PlaceBuildingWrapper;
using skyline::PlaceMgr;

// Stage 0: a 4 x 4 board of theme "Candy"; stage 1: no clue lists at all.
constexpr const char* Table = R"([
    {"id": 1, "Theme": "Candy", "Name": "A", "SkyColor": "A0C8FF",
     "drectionTips": [{"direction": 0, "amount": [0, 2, 0, 1]}, {"direction": 1, "amount": [1, 0, 0, 0]}]},
    {"id": 2, "Theme": "Candy", "Name": "B", "SkyColor": "A0C8FF", "drectionTips": []}
])";

// Picture h is 10 + h pixels wide, so a button's picture tells which sprite it got.
void RegisterPictures(int count) {
    for (int h = 0; h < count; ++h) {
        auto texture = engine::Texture2D::Create("PreBuilding" + std::to_string(h), 10 + h, 20);
        // The key ends in the height, so a count of 3 registers heights 0 to 2 and leaves 3 and 4
        // without a picture.
        engine::Resources::Register("Images/PreBuildings/Candy/" + std::to_string(h),
                                    engine::Sprite::Create(std::to_string(h), texture));
    }
}

// The palette button template: the wrapper on the root, its four widgets on children.
engine::GameObject* MakeButtonTemplate() {
    // The template lives in the template store, not under the palette, so Buttons() never counts
    // it.
    engine::Scene& store = engine::Resources::TemplateStore();
    engine::GameObject* root = store.CreateGameObject("PlaceBuilding");
    auto* wrapper = root->AddComponent<PlaceBuildingWrapper>();
    wrapper->_button = root->AddComponent<engine::Button>();
    wrapper->_nameText = store.CreateGameObject("Name", root->GetTransform())->AddComponent<engine::Text>();
    wrapper->_selectedImg =
        store.CreateGameObject("Selected", root->GetTransform())->AddComponent<engine::Image>();
    wrapper->_tipImg = store.CreateGameObject("Tip", root->GetTransform())->AddComponent<engine::Image>();
    return root;
}

// The two click lists grow together: entry i of each belongs to the same click.
struct PaletteTest : testing_support::DataManagerWorld {
    engine::GameObject* palette = nullptr;
    std::vector<int> placeClicks;
    std::vector<int> highlightedAtClick;

    // A play scene holding the palette, whose set-up runs at the next frame.
    void LoadPaletteScene() {
        // The template is made once, outside the scene builder; the palette pointer stays null
        // until the builder has run.
        engine::GameObject* button = MakeButtonTemplate();
        scenes.RegisterScene("Palette", [this, button](engine::Scene& s) {
            s.CreateGameObject("GameMgr")->AddComponent<GameMgr>();
            palette = s.CreateGameObject("Palette");
            auto* manager = s.CreateGameObject("PlaceMgr")->AddComponent<PlaceMgr>();
            manager->_buildingWrapper = button;
            manager->_wrapperRoot = palette->GetTransform();
        });
        scenes.LoadSceneNow("Palette");
    }

    // Boots with the table, then enters a play scene holding the palette and runs its set-up.
    void Enter(int stage, int pictures) {
        WriteTable(Table);
        engine::PlayerPrefs::SetInt("PlayingStage", stage);
        ASSERT_EQ(Boot()->TableState(), skyline::StageTableState::Loaded);
        RegisterPictures(pictures);
        LoadPaletteScene();
        // GameMgr comes with the scene, so the listener can be added only after the load.
        GameMgr::Instance()->OnPlaceClickEvent.Add([this](int height) {
            placeClicks.push_back(height);
            // Reading the highlight inside the event records the order: a highlight set after the
            // event would show here as the previous value.
            highlightedAtClick.push_back(Highlighted());
        });
        world.Step();
    }

    // Children come in palette order, which lets tests use the position in the list as the height.
    std::vector<PlaceBuildingWrapper*> Buttons() const {
        std::vector<PlaceBuildingWrapper*> buttons;
        for (engine::Transform* child : palette->GetTransform()->Children()) {
            buttons.push_back(child->GetGameObject()->GetComponent<PlaceBuildingWrapper>());
        }
        return buttons;
    }

    // The height of the one highlighted button; -1 for none, -2 for more than one.
    int Highlighted() const {
        int found = -1;
        for (PlaceBuildingWrapper* button : Buttons()) {
            if (button->_selectedImg->Enabled()) {
                // With 2 and 3 lit, found goes from -1 to 2 and then to -2, where any further lit
                // button keeps it.
                found = found == -1 ? button->Level() : -2;
            }
        }
        return found;
    }

    // Indexes by position; at() throws when there is no such button, so a short palette fails the
    // test.
    void Click(int height) { Buttons().at(height)->_button->OnClick().Invoke(); }
};

TEST_F(PaletteTest, FourByFourStageShowsZeroToFourInOrderWithTheirPictures) {
    Enter(0, 5);
    std::vector<PlaceBuildingWrapper*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_EQ(PlaceMgr::Instance()->Wrappers().size(), 5u);
    for (int h = 0; h < 5; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(buttons[h]->Level(), h);
        EXPECT_EQ(buttons[h]->_nameText->GetText(), std::to_string(h));
        ASSERT_NE(buttons[h]->_tipImg->GetSprite(), nullptr);
        EXPECT_EQ(buttons[h]->_tipImg->GetSprite()->Name(), std::to_string(h));
        // The width follows the picture: height 3 has to be 13 wide, so a picture on the wrong
        // button shows here too.
        EXPECT_FLOAT_EQ(buttons[h]->_tipImg->GetRectTransform()->SizeDelta().x, 10.0f + h);
    }
    EXPECT_EQ(Highlighted(), -1);
}

TEST_F(PaletteTest, ClickHighlightsItsButtonBeforeTheGameHearsOfIt) {
    Enter(0, 5);
    Click(2);
    EXPECT_EQ(Highlighted(), 2);
    Click(3);
    EXPECT_EQ(Highlighted(), 3);
    EXPECT_EQ(placeClicks, (std::vector<int>{2, 3}));
    EXPECT_EQ(highlightedAtClick, (std::vector<int>{2, 3}));
}

TEST_F(PaletteTest, RefreshWithAHeightNoButtonHasClearsTheHighlight) {
    Enter(0, 5);
    for (int level : {-1, 7}) {
        SCOPED_TRACE(level);
        // Each round lights a button first, otherwise the second level would find nothing to
        // clear.
        Click(4);
        PlaceMgr::Instance()->Refresh(level);
        EXPECT_EQ(Highlighted(), -1);
    }
}

TEST_F(PaletteTest, PaletteHidesOnceTheCityIsBuilt) {
    Enter(0, 5);
    EXPECT_TRUE(palette->ActiveSelf());
    GameMgr::Instance()->OnCreateCityComplete.Invoke();
    EXPECT_FALSE(palette->ActiveSelf());
}

TEST_F(PaletteTest, StageWithoutClueListsLogsItsIndexAndMakesNoButtons) {
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    Enter(1, 5);
    // The 1 in the message is the stage's index in the table, not its id, which is 2.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "关卡1的条件配置为空"), 1);
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(PaletteTest, TooFewPicturesLeaveTheLastButtonsBlankWithOneWarning) {
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    Enter(0, 3);
    // Two pictures are missing, yet one warning covers both.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "Images/PreBuildings/Candy"), 1);
    std::vector<PlaceBuildingWrapper*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_TRUE(buttons[2]->_tipImg->Enabled());
    for (int h : {3, 4}) {
        EXPECT_EQ(buttons[h]->_tipImg->GetSprite(), nullptr);
        EXPECT_FALSE(buttons[h]->_tipImg->Enabled());
    }
    // A button without a picture still reports its height.
    Click(4);
    EXPECT_EQ(placeClicks, (std::vector<int>{4}));
}

} // namespace

TEST_F(PaletteTest, WithoutAStageTableThePaletteSaysSoOnceAndHasNoButtons) {
    // Boot() is left out, so no table is loaded; capture starts after the scene load and counts
    // just what the set-up frame logs.
    LoadPaletteScene();
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    world.Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "no stage table is loaded"), 1);
    EXPECT_TRUE(Buttons().empty());
}
