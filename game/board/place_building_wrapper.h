// One button of the height palette: shows its height as a number and a picture, highlights while
// its height is the chosen one, and on a click tells the palette and then the game.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <functional>
#include <memory>

namespace skyline {

class PlaceBuildingWrapper : public engine::Component {
public:
    // Set on the button template.
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _selectedImg;
    engine::Ref<engine::Image> _tipImg;

    // `sprite` may be null (a theme folder short of pictures): the button then shows no picture.
    void Init(int level, std::shared_ptr<engine::Sprite> sprite, std::function<void(int)> onClick);
    // Highlights the button exactly when `level` is its height.
    void RefreshState(int level);

    [[nodiscard]] int Level() const { return _buidingLevel; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    int _buidingLevel = 0;
};

} // namespace skyline
