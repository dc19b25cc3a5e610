// Frames the board in the part of the screen left to it, the board area, in both views:
//
//   board area   screen pixels; by default the safe area less the bands the HUD takes at its top
//                and bottom (in the screen panel's design units), until a layout hands another.
//   from aside   the board camera keeps its turn and field of view and stands back just far enough
//                that every sign and the tallest blocks stay inside the area however the board is
//                spun, and every sign however it is tilted too, the board's middle at the area's.
//   the plan     the top-view camera looks straight down the board root's vertical, orthographic,
//                so a block's top is exactly its cell. It is turned by a quarter turn so that the
//                side nearest the viewer in the view from aside comes to the bottom, and scaled so
//                the board and its signs fill the area's short side but for a small margin. No
//                shadows fall in it.
//
// Runs in LateUpdate, after the drags of Update and before anything that faces the camera.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace skyline {

class BoardFraming : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::Camera> _boardCamera;
    engine::Ref<engine::Camera> _planCamera; // the plan shows while its object is active
    engine::Ref<engine::Transform> _boardRoot;
    engine::Ref<engine::RectTransform> _screenPanel; // the safe-area panel the HUD is laid out on
    float _topBand = 0.0f;                           // panel units the HUD takes at the top
    float _bottomBand = 0.0f;                        // and the palette and tools at the bottom
    float _cellWidth = 1.0f;
    float _signOffset = 0.0f;      // from the board's edge to a sign's middle, outwards
    float _signRadius = 0.0f;      // from a sign's middle to its far side, badge included
    float _signLift = 0.0f;        // height of the signs' middles over the board
    std::vector<float> _blockTops; // the top of a block of height h at h - 1
    glm::vec3 _lookAt{0.0f};       // world point the view from aside centres
    float _planMargin = 0.03f;     // of the area's short side, on each side of the plan
    float _planHeight = 30.0f;     // of the plan camera over the board

    // Frames a board of that many cells a side; the director says so once it has built one.
    void SetBoardSize(int cells);
    [[nodiscard]] int BoardSize() const { return _cells; }
    // From now on frames inside `area` (screen pixels), or in the default area again with none.
    void SetBoardArea(std::optional<engine::Rect> area);
    [[nodiscard]] engine::Rect BoardArea() const;

    // Half the side of the square the plan fits in the area: the board and its signs.
    [[nodiscard]] float PlanReach() const;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void LateUpdate() override;

private:
    void FrameFromAside(engine::Camera& camera, const engine::Rect& area);
    void FramePlan(engine::Camera& camera, const engine::Rect& area);
    [[nodiscard]] float AsideDistance(const engine::Camera& camera, const engine::Rect& area) const;

    int _cells = 0;
    std::optional<engine::Rect> _area;
    bool _planShown = false;
    glm::vec3 _planUp{0.0f, 0.0f, 1.0f}; // board-frame axis up the plan's screen
    // The distance worked out last, and what it was worked out for.
    struct AsideFit {
        int cells = -1;
        engine::Rect area;
        float fieldOfView = 0.0f;
        float aspect = 0.0f;
        float distance = 0.0f;
    };
    AsideFit _aside;
};

} // namespace skyline
