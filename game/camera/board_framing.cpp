#include "game/camera/board_framing.h"

#include "engine/core/game_object.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace skyline {
namespace {

// A ball the framing keeps on the screen: a sign, or a point (radius 0) such as a block's corner.
struct Ball {
    glm::vec3 centre;
    float radius;
};

// The view from aside is fitted at spins this far apart; between two of them nothing moves out
// by more than the spacing of the signs' margins allows for.
constexpr int kSpinSamples = 36;
// A band that leaves less than this share of the safe area's height is no layout at all.
constexpr float kSmallestArea = 0.2f;

} // namespace

void BoardFraming::SetBoardSize(int cells) { _cells = std::max(cells, 0); }

void BoardFraming::SetBoardArea(std::optional<engine::Rect> area) { _area = area; }

engine::Rect BoardFraming::BoardArea() const {
    const engine::Rect safe = engine::Screen::SafeArea();
    if (_area) {
        return *_area;
    }
    const engine::RectTransform* panel = _screenPanel.Get();
    // Pixels per unit of the panel's design, as the panel is scaled to the safe area.
    const float scale = panel ? glm::length(glm::vec3(panel->LocalToScreenMatrix()[1])) : 0.0f;
    const float top = _topBand * scale;
    const float bottom = _bottomBand * scale;
    if (safe.height - top - bottom < safe.height * kSmallestArea) {
        return safe;
    }
    return {safe.x, safe.y + bottom, safe.width, safe.height - top - bottom};
}

float BoardFraming::PlanReach() const {
    return static_cast<float>(_cells) * _cellWidth * 0.5f + _signOffset + _signRadius;
}

void BoardFraming::LateUpdate() {
    if (_cells <= 0) {
        return;
    }
    const engine::Rect area = BoardArea();
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    if (engine::Camera* board = _boardCamera.Get()) {
        FrameFromAside(*board, area);
    }
    engine::Camera* plan = _planCamera.Get();
    const bool planShown = plan && plan->GetGameObject()->ActiveInHierarchy();
    if (planShown) {
        FramePlan(*plan, area);
    }
    _planShown = planShown;
}

// ---------------------------------------------------------------------------------------------
// The view from aside

float BoardFraming::AsideDistance(const engine::Camera& camera, const engine::Rect& area) const {
    const engine::Rect pixels = camera.PixelRect();
    const float tanV = std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    const float tanH = tanV * camera.Aspect();
    // The area in the camera's normalised coordinates: its middle and half its size.
    const glm::vec2 lo = (area.Min() - pixels.Min()) / pixels.Size() * 2.0f - 1.0f;
    const glm::vec2 hi = (area.Max() - pixels.Min()) / pixels.Size() * 2.0f - 1.0f;
    const glm::vec2 middle = (lo + hi) * 0.5f;
    const glm::vec2 half = (hi - lo) * 0.5f;

    const float n = static_cast<float>(_cells);
    const float edge = n * _cellWidth * 0.5f;
    const float tallest =
        _blockTops.empty()
            ? 0.0f
            : _blockTops[static_cast<std::size_t>(std::min<int>(_cells, int(_blockTops.size())) - 1)];
    // The board at rest, centred on the rig's pivot (the world's origin).
    std::vector<Ball> board;
    float signReach = 0.0f;
    for (int k = 0; k < _cells; ++k) {
        const float along = (static_cast<float>(k) - (n - 1.0f) * 0.5f) * _cellWidth;
        const float out = edge + _signOffset;
        for (glm::vec3 centre : {glm::vec3(along, _signLift, -out), glm::vec3(along, _signLift, out),
                                 glm::vec3(-out, _signLift, along), glm::vec3(out, _signLift, along)}) {
            board.push_back({centre, _signRadius});
            signReach = std::max(signReach, glm::length(centre) + _signRadius);
        }
    }
    for (float x : {-edge, edge}) {
        for (float z : {-edge, edge}) {
            board.push_back({{x, tallest, z}, 0.0f});
        }
    }
    std::vector<Ball> balls;
    for (int s = 0; s < kSpinSamples; ++s) {
        const glm::quat spin =
            glm::angleAxis(glm::two_pi<float>() * float(s) / float(kSpinSamples), glm::vec3(0, 1, 0));
        for (const Ball& ball : board) {
            balls.push_back({spin * ball.centre, ball.radius});
        }
    }
    // However the board is tilted, its signs stay inside this ball about the pivot.
    balls.push_back({glm::vec3(0.0f), signReach});

    const engine::Transform* view = camera.GetTransform();
    const glm::vec3 forward = view->Forward();
    const glm::vec3 right = view->Right();
    const glm::vec3 up = view->Up();
    const auto fits = [&](float distance) {
        for (const Ball& ball : balls) {
            const glm::vec3 p = ball.centre - _lookAt;
            const float depth = glm::dot(p, forward) + distance;
            if (depth - ball.radius <= camera.NearClipPlane()) {
                return false;
            }
            const glm::vec2 at{(glm::dot(p, right) + middle.x * tanH * distance) / (depth * tanH),
                               (glm::dot(p, up) + middle.y * tanV * distance) / (depth * tanV)};
            const glm::vec2 radius{ball.radius / (depth * tanH), ball.radius / (depth * tanV)};
            if (std::abs(at.x - middle.x) + radius.x > half.x ||
                std::abs(at.y - middle.y) + radius.y > half.y) {
                return false;
            }
        }
        return true;
    };
    float nearest = 1.0f;
    float farthest = 400.0f;
    if (!fits(farthest)) {
        return farthest;
    }
    for (int i = 0; i < 40; ++i) {
        const float middleDistance = 0.5f * (nearest + farthest);
        (fits(middleDistance) ? farthest : nearest) = middleDistance;
    }
    return farthest;
}

void BoardFraming::FrameFromAside(engine::Camera& camera, const engine::Rect& area) {
    const AsideFit wanted{_cells, area, camera.FieldOfView(), camera.Aspect(), 0.0f};
    if (_aside.cells != wanted.cells || _aside.area != wanted.area ||
        _aside.fieldOfView != wanted.fieldOfView || _aside.aspect != wanted.aspect) {
        _aside = wanted;
        _aside.distance = AsideDistance(camera, area);
    }
    // Stood back along its view, and to the side, so the look-at point shows at the area's middle.
    const engine::Rect pixels = camera.PixelRect();
    const glm::vec2 middle = (area.Center() - pixels.Min()) / pixels.Size() * 2.0f - 1.0f;
    const float tanV = std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    const float tanH = tanV * camera.Aspect();
    engine::Transform* view = camera.GetTransform();
    const float d = _aside.distance;
    view->SetPosition(_lookAt - view->Forward() * d - view->Right() * (middle.x * tanH * d) -
                      view->Up() * (middle.y * tanV * d));
}

// ---------------------------------------------------------------------------------------------
// The plan

void BoardFraming::FramePlan(engine::Camera& camera, const engine::Rect& area) {
    const engine::Transform* root = _boardRoot.Get();
    if (!root) {
        return;
    }
    const glm::vec3 boardUp = glm::normalize(root->Up());
    if (!_planShown) {
        // Just opened: the board's axis that points most away from the viewer goes up the plan.
        glm::vec3 away{0.0f, 0.0f, 1.0f};
        if (const engine::Camera* board = _boardCamera.Get()) {
            away = root->InverseTransformDirection(board->GetTransform()->Forward());
        }
        _planUp = std::abs(away.x) > std::abs(away.z) ? glm::vec3(away.x > 0 ? 1.0f : -1.0f, 0, 0)
                                                      : glm::vec3(0, 0, away.z < 0 ? -1.0f : 1.0f);
    }
    camera.SetOrthographic(true);
    camera.SetDrawsShadows(false);
    const engine::Rect pixels = camera.PixelRect();
    const float side = std::min(area.width, area.height) * (1.0f - 2.0f * _planMargin);
    const float pixelsPerUnit = side / (2.0f * std::max(PlanReach(), 0.01f));
    camera.SetOrthographicSize(pixels.height * 0.5f / pixelsPerUnit);

    engine::Transform* view = camera.GetTransform();
    view->SetRotation(engine::LookRotation(-boardUp, root->TransformDirection(_planUp)));
    // The board's middle at the area's middle.
    const glm::vec2 shift = (area.Center() - pixels.Center()) / pixelsPerUnit;
    view->SetPosition(root->Position() + boardUp * _planHeight - view->Right() * shift.x -
                      view->Up() * shift.y);
}

void BoardFraming::Fields(engine::FieldVisitor& visit) {
    visit("_boardCamera", _boardCamera);
    visit("_planCamera", _planCamera);
    visit("_boardRoot", _boardRoot);
    visit("_screenPanel", _screenPanel);
    visit("_topBand", _topBand);
    visit("_bottomBand", _bottomBand);
    visit("_cellWidth", _cellWidth);
    visit("_signOffset", _signOffset);
    visit("_signRadius", _signRadius);
    visit("_signLift", _signLift);
    visit("_blockTops", _blockTops);
    visit("_lookAt", _lookAt);
    visit("_planMargin", _planMargin);
    visit("_planHeight", _planHeight);
    visit("_cells", _cells);
}

} // namespace skyline
