/*
 * Shows the markers whose heights are in a note mask, hides the others and colours the plates of
 * those shown. Empty marker references are skipped and stay out of the mask that Shown reports.
 */
#include "game/board/note_markers.h"

namespace skyline {

void NoteMarkers::Show(NoteMask heights,
                       const std::vector<std::shared_ptr<engine::Material>>& blockMaterials) {
    NoteMask shown = 0;
    for (std::size_t i = 0; i < _markers.size(); ++i) {
        engine::GameObject* marker = _markers[i].Get();
        if (!marker) {
            continue;
        }
        // Index i stands for height i + 1, so the marker at index 2 follows the bit of height 3.
        const bool on = (heights & NoteBit(static_cast<int>(i) + 1)) != 0;
        marker->SetActive(on);
        shown |= on ? NoteBit(static_cast<int>(i) + 1) : 0;
        engine::MeshRenderer* plate = i < _plates.size() ? _plates[i].Get() : nullptr;
        // The material is set only when it differs, since NotesMode calls this each frame.
        if (on && plate && i < blockMaterials.size() && blockMaterials[i] &&
            plate->GetMaterial() != blockMaterials[i]) {
            plate->SetMaterial(blockMaterials[i]);
        }
    }
    _shown = shown;
}

void NoteMarkers::Fields(engine::FieldVisitor& visit) {
    visit("_markers", _markers);
    visit("_plates", _plates);
    visit("_shown", _shown);
}

} // namespace skyline
