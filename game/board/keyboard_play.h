// Play from the keyboard, through the very paths a pointer takes: a digit clicks the palette button
// of that height, Enter or Space taps the piece under the keyboard cursor (the tap event carries a
// hit on its collider, as tap detection raises it), Backspace or Delete empties that cell, T
// presses the top-view button, N switches notes mode, H shows a hint, Ctrl+Z undoes, Ctrl+Shift+Z
// and Ctrl+Y redo. Q and E (or [ and ]) turn the board a quarter turn through the drag's own
// rotation, so a first play by keyboard alone finishes the guide's turn step too.
//
// The arrows move the cursor across the cells as the board is seen: Up goes to the neighbour that
// lies highest on the screen, so the keys keep their sense however the board is turned or viewed.
// The cursor shows only once a player uses the keys (the first arrow, Enter or Backspace shows it
// and does nothing else), on the slot selected by then or the first one; it is a marker object
// that rides on its slot, drawn like the selection arrow. Board keys wait while a window is open,
// and take no move once the board is solved; the turn keys go on where a drag would.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/board/game_director.h"
#include "game/ui/window_manager.h"
#include "puzzle/board_lines.h"

#include <glm/glm.hpp>

#include <optional>

namespace skyline {

class KeyboardPlay : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<GameDirector> _director;
    engine::Ref<engine::GameObject> _cursor; // the marker; hidden until the keys are used
    engine::Ref<WindowManager> _windowManager;

    // Where the cursor is; none while it is hidden.
    [[nodiscard]] std::optional<puzzle::CellIndex> Cursor() const { return _cell; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;
    void Update() override;

private:
    void BoardKeys(GameDirector& director);
    static void TurnKeys(const GameDirector& director);
    // Shows the cursor where a player would look first; false when it was showing already.
    bool ShowCursor(const GameDirector& director);
    void MoveCursor(const GameDirector& director, glm::vec2 screenDirection);
    void PlaceMarker(const GameDirector& director);
    void HideCursor();
    void TapCursor(const GameDirector& director) const;
    static void ClickPalette(int height);
    static void SwitchTopView(const GameDirector& director);

    std::optional<puzzle::CellIndex> _cell;
};

} // namespace skyline
