/*
 * Moves cutters aside on disable and puts them back on enable. Awake records the local positions
 * that OnEnable later writes back, matched to the cutters by index.
 */
#include "units/core/extras/NavMeshCutDisableHack.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Unit {

void NavMeshCutDisableHack::Awake() {
    if (NavmeshCut.empty()) {
        for (Platform::Pathfinding::NavmeshCut* cut : GetGameObject()->GetComponentsInChildren<Platform::Pathfinding::NavmeshCut>(true)) {
            NavmeshCut.emplace_back(cut);
        }
    }
    // A clone starts with its source's copied positions, so they are dropped before its own are
    // recorded.
    EnabledPosition.clear();
    for (const auto& cut : NavmeshCut) {
        // A missing cutter still gets an entry, or the positions after it would go to the wrong
        // cutters.
        EnabledPosition.push_back(cut.Get() != nullptr ? cut.Get()->GetTransform()->LocalPosition() : Platform::Vector3{});
    }
}

void NavMeshCutDisableHack::RemapReferences(const Platform::CloneMap& map) {
    for (auto& cut : NavmeshCut) cut = map.Map(cut);
}

void NavMeshCutDisableHack::OnEnable() {
    for (std::size_t i = 0; i < NavmeshCut.size() && i < EnabledPosition.size(); ++i) {
        if (auto* cut = NavmeshCut[i].Get()) cut->GetTransform()->SetLocalPosition(EnabledPosition[i]);
    }
}

void NavMeshCutDisableHack::OnDisable() {
    for (const auto& ref : NavmeshCut) {
        if (auto* cut = ref.Get()) {
            const Platform::Vector3 p = cut->GetTransform()->LocalPosition();
            // Relative to the current place: (1, 0, 2) becomes (-49, -50, -48). OnEnable sets the
            // recorded position rather than adding 50 back, so no rounding error builds up.
            cut->GetTransform()->SetLocalPosition({p.x + DisabledOffset, p.y + DisabledOffset, p.z + DisabledOffset});
        }
    }
}

}  // namespace Corvane::Gameplay::Unit
