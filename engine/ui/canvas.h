// Canvas: the root of a screen-space UI, drawn over every camera. Its rectangle is the screen and
// its units are pixels. Graphics under it draw in hierarchy order (a parent before its children,
// earlier siblings before later ones, so later ones cover earlier ones), and canvases draw by
// sorting order, then in the order they were enabled. A canvas under another canvas is just part
// of the outer one.
#pragma once

#include "engine/core/component.h"

#include <vector>

namespace engine {

class Canvas final : public Component {
public:
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // No Canvas above it in the hierarchy.
    [[nodiscard]] bool IsRootCanvas() const;

    // The enabled root canvases on active objects, in draw order.
    [[nodiscard]] static std::vector<Canvas*> RootCanvases();

    void Fields(FieldVisitor& visit) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
};

} // namespace engine
