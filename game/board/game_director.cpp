// Set-up of the play scene before its first frame, the director's listeners and its debug button.
#include "game/board/game_director.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/overlay/overlay.h"
#include "engine/render/html_color.h"
#include "engine/services/resources.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"
#include "game/ui/window_manager.h"
#include "game/ui/window_name.h"
#include "puzzle/board_size.h"

#include <string>

namespace skyline {
namespace {

// The theme's name is appended directly, so the slash at the end has to stay.
constexpr std::string_view MaterialFolder = "Materials/PreBuildings/";

} // namespace

// Sets the scene up in one pass whose order counts. The pools come first, since the slots are
// filled with pieces from them. An early return leaves the scene with its pools but without a
// board, listeners or a running clock.
void GameDirector::Start() {
    // The pools of an earlier play scene point at holders that went with it.
    GameMgr::objectPoolMgr.Clear();
    for (const BuildingCell& entry : _buildingTemplates) {
        GameMgr::objectPoolMgr.CreatePool(entry.Type, entry.Template.Get());
    }

    GameDataManager* data = GameDataManager::Instance();
    const int stageIndex = data->StageIndex();
    const cfg::Stage* stage = data->PlayingStageConfig();
    if (!stage) {
        engine::LogError("BOARD: no stage table is loaded; the scene stays without a board");
        return;
    }
    // A stage without clues is refused here, before any slot is made.
    if (stage->DrectionTips().empty()) {
        engine::LogError("关卡" + std::to_string(stageIndex) + "的条件配置为空");
        return;
    }
    const int size = puzzle::BoardSize(*stage);

    const std::string folder = std::string(MaterialFolder) + stage->Theme();
    _prebuildingMaterials = engine::Resources::LoadAllShared<engine::Material>(folder);
    // Entry h-1 serves height h, so on a board of size 5 with 4 materials only height 5 goes
    // without one. That is worth a warning but does not stop the set-up.
    if (static_cast<int>(_prebuildingMaterials.size()) < size) {
        engine::LogWarning("BOARD: " + folder + " holds " + std::to_string(_prebuildingMaterials.size()) +
                           " materials for heights 1.." + std::to_string(size) +
                           "; the blocks beyond them keep their own look");
    }

    // The index counts from 0, so index 0 reads "Level 1".
    if (engine::Text* text = _stageText.Get()) {
        // A generated block has no level of the table.
        text->SetText(data->Block() ? ShortTitle(data->Block()->request)
                                    : "Level " + std::to_string(stageIndex + 1));
    }
    // The slots are built first, and their count per side sets the layout; the signs further down
    // stand on those slots.
    AutoFixLayout(CreateSlots(*stage));
    if (BoardFraming* framing = _framing.Get()) {
        framing->SetBoardSize(size);
    }
    CreatInfoBoard(*stage);
    RegisterListensers();
    // Both times start equal, at the moment the board is ready, so the loading before it is not
    // part of the run.
    _startedAt = _lastMoveAt = engine::Time::ClockTime();
    HideHint();
    ApplySkyColor(*stage);

    if (GameDataManager::isFirst()) {
        WindowManager::Instance()->OpenWindow(WindowName::HelpWindow);
    }
}

void GameDirector::ApplySkyColor(const cfg::Stage& stage) {
    engine::Camera* sky = _skyCamera.Get();
    if (!sky) {
        return;
    }
    // The table holds the colour without its leading "#", which is put on here: "336699" is parsed
    // as "#336699".
    if (const auto colour = engine::ParseHtmlColor("#" + stage.SkyColor())) {
        sky->SetBackgroundColor(*colour);
    } else {
        engine::LogWarning("BOARD: the sky colour '" + stage.SkyColor() + "' of stage " +
                           std::to_string(stage.Id()) + " is no HTML colour; the sky keeps its colour");
    }
}

// Adds listeners and takes none away, so a second call on the same director would make one tap or
// click act twice. Start calls it once, after the board stands.
void GameDirector::RegisterListensers() {
    // Handles, not `this`: the events and the button may outlive the director.
    engine::Ref<GameDirector> self(this);
    // The action handed over runs when the board has turned back to rest, and it is what leads
    // from a solved board to the victory. That is why a missing component is an error, while a
    // missing button further down is passed over in silence.
    if (PointDragRotateObject* drager = _drager.Get()) {
        drager->Init([self] {
            if (GameDirector* director = self.Get()) {
                director->OnDragerBack();
            }
        });
    } else {
        engine::LogError("BOARD: no drag component; a solved board cannot lead to the victory");
    }
    GameMgr* game = GameMgr::Instance();
    // Taps and palette clicks arrive through the game manager's events, so the two halves of a
    // move meet in the director, in whichever order they come.
    game->OnObjectClickEvent.Add([self](const engine::RaycastHit& hit) {
        if (GameDirector* director = self.Get()) {
            director->OnBuildingClick(hit);
        }
    });
    game->OnPlaceClickEvent.Add([self](int heightLevel) {
        if (GameDirector* director = self.Get()) {
            director->OnPlaceClick(heightLevel);
        }
    });
    // From here on each button is wired only if the scene has set it; the others work without it.
    // What a press may do at a given moment is decided in the called method, not here.
    if (engine::Button* clear = _clearBtn.Get()) {
        clear->OnClick().Add([self] {
            if (GameDirector* director = self.Get()) {
                director->OnClearBtnClick();
            }
        });
    }
    if (engine::Button* undo = _undoBtn.Get()) {
        undo->OnClick().Add([self] {
            if (GameDirector* director = self.Get()) {
                director->Undo();
            }
        });
    }
    if (engine::Button* hint = _hintBtn.Get()) {
        hint->OnClick().Add([self] {
            if (GameDirector* director = self.Get()) {
                director->ShowHint();
            }
        });
    }
    if (engine::Button* redo = _redoBtn.Get()) {
        redo->OnClick().Add([self] {
            if (GameDirector* director = self.Get()) {
                director->Redo();
            }
        });
    }
}

// The test of _solved stands before the button call, so once the board is solved the button is
// neither drawn nor able to report a press.
void GameDirector::OnGUI() {
    // Once a victory is under way its city is drawn; a forced board would raise blocks through it.
    if (!_solved && engine::GUI::Button("Force win")) {
        ForceWin();
    }
}

const cfg::Stage* GameDirector::PlayingStage() const {
    return GameDataManager::Instance()->PlayingStageConfig();
}

// Visits what the scene sets, together with the grid, the lock, the chosen height and the loaded
// materials. The state of the run, such as the history, the signs, the hint and the drawn city, is
// not visited, so nothing that works through the visitor sees it.
void GameDirector::Fields(engine::FieldVisitor& visit) {
    visit("_drager", _drager);
    visit("_camera", _camera);
    visit("_slotRoot", _slotRoot);
    visit("_soltTemplate", _soltTemplate);
    visit("_slots", _slots);
    visit("_slotWidth", _slotWidth);
    visit("_IsSlotLock", _IsSlotLock);
    visit("_selectedLevel", _selectedLevel);
    visit("_buildingTemplates", _buildingTemplates);
    visit("_prebuildingMaterials", _prebuildingMaterials);
    visit("_buildEffect", _buildEffect);
    visit("_infoBoardTemplate", _infoBoardTemplate);
    visit("_baseUI", _baseUI);
    visit("_stageText", _stageText);
    visit("_clearBtn", _clearBtn);
    visit("_skyCamera", _skyCamera);
    visit("_notesMode", _notesMode);
    visit("_undoBtn", _undoBtn);
    visit("_redoBtn", _redoBtn);
    visit("_hintBtn", _hintBtn);
    visit("_hintText", _hintText);
    visit("_hintPlate", _hintPlate);
    visit("_hintMarker", _hintMarker);
    visit("_framing", _framing);
}

} // namespace skyline
