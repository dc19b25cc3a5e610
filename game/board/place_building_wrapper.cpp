/*
 * Fills in one palette button and relays its clicks. Init stores the height that the label, the
 * click listener and RefreshState all work from, and leaves the highlight off until a RefreshState
 * call matches that height. A widget whose reference is empty is skipped, so a partly wired button
 * still uses the widgets it has.
 */
#include "game/board/place_building_wrapper.h"

#include "game/flow/game_mgr.h"

#include <string>

namespace skyline {

void PlaceBuildingWrapper::Fields(engine::FieldVisitor& visit) {
    visit("_buidingLevel", _buidingLevel);
    visit("_nameText", _nameText);
    visit("_button", _button);
    visit("_selectedImg", _selectedImg);
    visit("_tipImg", _tipImg);
}

void PlaceBuildingWrapper::Init(int level, std::shared_ptr<engine::Sprite> sprite,
                                std::function<void(int)> onClick) {
    _buidingLevel = level;
    if (engine::Text* text = _nameText.Get()) {
        text->SetText(std::to_string(level));
    }
    if (engine::Image* image = _tipImg.Get()) {
        // An image without a sprite would draw a plain block where the picture belongs.
        image->SetEnabled(sprite != nullptr);
        // The null test above has to come first, because this move empties `sprite`.
        image->SetSprite(std::move(sprite));
        image->SetNativeSize();
    }
    if (engine::Button* button = _button.Get()) {
        // The listener looks the wrapper up through a Ref on each click, so a click that outlives
        // the wrapper does nothing.
        engine::Ref<PlaceBuildingWrapper> self(this);
        button->OnClick().Add([self, onClick = std::move(onClick)] {
            PlaceBuildingWrapper* wrapper = self.Get();
            if (!wrapper) {
                return;
            }
            // Read once up front, so both receivers get the same height and the wrapper is not
            // touched again after onClick has run.
            const int height = wrapper->_buidingLevel;
            // The palette highlights first, so the director already sees the new choice.
            if (onClick) {
                onClick(height);
            }
            GameMgr::Instance()->OnPlaceClickEvent.Invoke(height);
        });
    }
    if (engine::Image* highlight = _selectedImg.Get()) {
        highlight->SetEnabled(false);
    }
}

void PlaceBuildingWrapper::RefreshState(int level) {
    if (engine::Image* highlight = _selectedImg.Get()) {
        highlight->SetEnabled(level == _buidingLevel);
    }
}

} // namespace skyline
