// The pencil notes an empty piece shows: one small numbered marker per height, each shown while
// its height is noted in the piece's cell. Pooled pieces move from cell to cell, so whoever keeps
// the notes tells the piece what to show every time; the piece remembers nothing of its own.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/board/cell_notes.h"

#include <memory>
#include <vector>

namespace skyline {

class NoteMarkers : public engine::Component {
public:
    // Set on the template: the marker of height h at h-1, hidden until noted, and the renderer of
    // each marker's plate, which takes the colour of its height's block.
    std::vector<engine::Ref<engine::GameObject>> _markers;
    std::vector<engine::Ref<engine::MeshRenderer>> _plates;

    // Shows the markers of `heights` and hides the rest; plate h-1 takes material h-1 where there
    // is one. Heights without a marker are not shown.
    void Show(NoteMask heights, const std::vector<std::shared_ptr<engine::Material>>& blockMaterials);
    [[nodiscard]] NoteMask Shown() const { return _shown; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    NoteMask _shown = 0;
};

} // namespace skyline
