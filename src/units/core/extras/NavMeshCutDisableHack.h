#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/pathfinding/NavmeshCut.h"

namespace Corvane::Gameplay::Unit {

// Takes an object's walkable-area cutters out of the way while the object is disabled (a pooled
// unit waiting in its pool must not cut the level) and puts them back exactly where they were.
class NavMeshCutDisableHack final : public Platform::Component {
public:
    static constexpr float DisabledOffset = -50.0f;

    // By default every cutter of the object and its children, inactive ones included.
    std::vector<Platform::ObjectRef<Platform::Pathfinding::NavmeshCut>> NavmeshCut;
    // One local position per cutter, recorded when the object is made.
    std::vector<Platform::Vector3> EnabledPosition;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<NavMeshCutDisableHack>(*this); }
    // A pooled unit's copy moves its own cutters, not its template's.
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Unit
