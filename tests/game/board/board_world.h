// A headless world with stand-in templates for the board: one piece per height (the empty piece
// without a warning model or renderer), a slot and a clue sign, and the shared pools made from the
// pieces the test asks for.
#pragma once

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/board/building.h"
#include "game/board/info_board.h"
#include "game/board/slot.h"
#include "game/flow/game_mgr.h"

#include <array>
#include <memory>
#include <string>

namespace board_testing {

// How far a clue sign's face stands off its slot's centre, on the template's South (-z) side.
constexpr float SignOffset = 0.8f;

// The stand-in templates alone, for a fixture that brings its own world (made before these).
struct BoardTemplates {
    engine::Scene store{"templates", false};
    std::shared_ptr<engine::Material> templateMaterial = engine::Material::Create("template");
    std::shared_ptr<engine::Material> metMaterial = engine::Material::Create("met");
    std::shared_ptr<engine::Material> brokenMaterial = engine::Material::Create("broken");
    std::array<engine::GameObject*, 6> pieces{};
    engine::GameObject* slotTemplate = MakeSlotTemplate();
    engine::GameObject* signTemplate = MakeSignTemplate();

    BoardTemplates() {
        for (int level = 0; level < static_cast<int>(pieces.size()); ++level) {
            pieces[static_cast<size_t>(level)] = MakePieceTemplate(level);
        }
    }
    // The shared pools outlive every world; none may point at these templates afterwards.
    ~BoardTemplates() { skyline::GameMgr::objectPoolMgr.Clear(); }
    BoardTemplates(const BoardTemplates&) = delete;
    BoardTemplates& operator=(const BoardTemplates&) = delete;

    // Root: Building, a unit box collider standing on the ground, tag "Building"; children: the
    // arrow (hidden) and, for blocks, the normal and warning models and a renderer on the root.
    engine::GameObject* MakePieceTemplate(int level) {
        engine::GameObject* root = store.CreateGameObject("Piece" + std::to_string(level));
        root->SetTag(skyline::Building::Tag);
        auto* building = root->AddComponent<skyline::Building>();
        root->AddComponent<engine::BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(0.9f, 1, 0.9f));
        engine::GameObject* arrow = store.CreateGameObject("Arrow", root->GetTransform());
        arrow->SetActive(false);
        building->_arrowObj = arrow;
        if (level > 0) {
            building->_ms = root->AddComponent<engine::MeshRenderer>(nullptr, templateMaterial);
            building->_normalModel = store.CreateGameObject("Normal", root->GetTransform());
            engine::GameObject* warn = store.CreateGameObject("Warn", root->GetTransform());
            warn->SetActive(false);
            building->_warnModel = warn;
        }
        return root;
    }

    engine::GameObject* MakeSlotTemplate() {
        engine::GameObject* root = store.CreateGameObject("Slot");
        root->AddComponent<skyline::Slot>();
        return root;
    }

    // The root sits on its slot's centre; the face with the number stands off on the -z side, so
    // turning the root carries it round the slot.
    engine::GameObject* MakeSignTemplate() {
        engine::GameObject* root = store.CreateGameObject("Sign");
        auto* sign = root->AddComponent<skyline::InfoBoard>();
        engine::GameObject* face = store.CreateGameObject("Face", root->GetTransform());
        face->GetTransform()->SetLocalPosition({0, 0.1f, -SignOffset});
        sign->_text = face->AddComponent<engine::TextMesh>();
        sign->_plate = face->AddComponent<engine::MeshRenderer>(nullptr, templateMaterial);
        sign->_metMaterial = metMaterial;
        sign->_brokenMaterial = brokenMaterial;
        sign->_mark = store.CreateGameObject("Mark", face->GetTransform())->AddComponent<engine::TextMesh>();
        return root;
    }
};

struct WorldFirst {
    engine::HeadlessWorld world;
};

struct BoardWorld : WorldFirst, BoardTemplates {
    // Pools for heights 0..maxLevel, each from its own piece.
    explicit BoardWorld(int maxLevel = 5) {
        skyline::GameMgr::objectPoolMgr.Clear();
        for (int level = 0; level <= maxLevel; ++level) {
            skyline::GameMgr::objectPoolMgr.CreatePool(static_cast<skyline::PoolType>(level),
                                                       pieces[static_cast<size_t>(level)]);
        }
    }

    skyline::Slot* MakeSlot(glm::vec3 position = {0, 0, 0}) {
        engine::GameObject* copy = engine::CreateGameObject("slot");
        copy->GetTransform()->SetLocalPosition(position);
        return copy->AddComponent<skyline::Slot>();
    }
};

// What a tap on the piece would report.
inline engine::RaycastHit HitOn(const skyline::Building* piece) {
    engine::RaycastHit hit;
    hit.collider = piece->GetComponent<engine::Collider>();
    return hit;
}

} // namespace board_testing
