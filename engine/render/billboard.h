// Billboard: keeps its object turned towards the camera the player looks through, so a sign or a
// label reads upright on the screen from any view and however its parent is turned. Only the
// rotation is set; the position stays where the hierarchy puts it.
//
//   FaceCamera  turned like the camera: its -z side faces the camera.
//   LieFlat     lies in its parent's xz plane with its -z side up (text on a table top), turned
//               about the parent's +y only, so its +y points up the screen as far as a flat thing can.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Billboard final : public Component {
public:
    enum class Facing { FaceCamera, LieFlat };

    Billboard() = default;
    explicit Billboard(Facing facing) : _facing(facing) {}

    [[nodiscard]] Facing GetFacing() const { return _facing; }
    void SetFacing(Facing facing) { _facing = facing; }

    void Fields(FieldVisitor& visit) override;

protected:
    void LateUpdate() override;

private:
    Facing _facing = Facing::FaceCamera;
};

} // namespace engine
