// TreeManager: when the city is complete, plants trees of random kinds on a random third to two
// thirds of the marker points (the direct children of its tree root), never two on one marker in
// one planting. Every completion plants again from all markers.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <vector>

namespace skyline {

class TreeManager : public engine::Component {
public:
    // Set by the scene builder.
    std::vector<engine::Ref<engine::GameObject>> _treeTemplates; // one per kind of tree
    engine::Ref<engine::Transform> _treeRoot;                    // its direct children are the markers

    void CreateTrees();

    // Trees planted and still alive.
    [[nodiscard]] int TreeCount() const;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    // Collects the markers: ones added to the root later are not planted on.
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Transform>> _transforms;
    std::vector<engine::Ref<engine::GameObject>> _trees;
};

} // namespace skyline
