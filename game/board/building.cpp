#include "game/board/building.h"

#include "engine/core/log.h"

namespace skyline {

void Building::Init(skyline::PoolType type, int level, std::shared_ptr<engine::Material> material) {
    HeightLevel = level;
    PoolType = type;
    if (!material) {
        return;
    }
    _normalMaterial = std::move(material);
    if (engine::MeshRenderer* renderer = _ms.Get()) {
        renderer->SetMaterial(_normalMaterial);
    } else {
        engine::LogWarning("BOARD: '" + GetGameObject()->Name() + "' has no renderer to show its material");
    }
}

void Building::ChangeMaterial(bool _selected) {
    if (engine::GameObject* arrow = _arrowObj.Get()) {
        arrow->SetActive(_selected);
    }
}

void Building::Warn(bool warn) {
    engine::GameObject* warnModel = _warnModel.Get();
    if (!warnModel) {
        return;
    }
    Warning = warn;
    warnModel->SetActive(warn);
    if (engine::GameObject* normalModel = _normalModel.Get()) {
        normalModel->SetActive(!warn);
    }
}

void Building::Fields(engine::FieldVisitor& visit) {
    visit("HeightLevel", HeightLevel);
    visit("PoolType", PoolType);
    visit("_ms", _ms);
    visit("_normalMaterial", _normalMaterial);
    visit("_arrowObj", _arrowObj);
    visit("_warnModel", _warnModel);
    visit("_normalModel", _normalModel);
    visit("Warning", Warning);
}

} // namespace skyline
