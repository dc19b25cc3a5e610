// The numerals on the blocks' tops: always in the plan, where they are how heights read, and in the
// view from aside while the "Numbers on blocks" setting is on (stored as the int "blockNumbers", on
// when absent, each change saved at once). Pieces move through pools from cell to cell, so the
// numerals of the board's pieces are set every frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/ui/stored_switch.h"

#include <string_view>

namespace skyline {

class GameDirector;

class BlockNumbers : public engine::Component {
public:
    static constexpr std::string_view Key = "blockNumbers";

    [[nodiscard]] static bool On();
    static void SetOn(bool on);

    // Set by the scene builder.
    engine::Ref<GameDirector> _director;
    engine::Ref<engine::GameObject> _planView; // the plan shows while it is active

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void LateUpdate() override;
};

// The settings window's switch for it.
class BlockNumbersSwitch : public StoredSwitch {
protected:
    [[nodiscard]] bool Stored() const override { return BlockNumbers::On(); }
    void Store(bool on) override { BlockNumbers::SetOn(on); }
};

} // namespace skyline
