#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Level {

class SpawnPoint;

// Makes its point spawn the minion of the player's race: at creation the race of the player's current
// boss picks the template (another race keeps the authored one), which is baked once per level
// however many points use it. Such points bake nothing themselves.
class MinionSpawnPointOption : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> SpawnPointReference;
    Platform::ObjectRef<Unit::Entity> SkeletonMinion;
    Platform::ObjectRef<Unit::Entity> DragonMinion;
    Platform::ObjectRef<Unit::Entity> SquidMinion;

    void Awake() override;
    void OnDestroy() override { _bakedIds.clear(); }
    void RemapReferences(const Platform::CloneMap& map) override;

    static const std::vector<int>& BakedIds() { return _bakedIds; }

private:
    static inline std::vector<int> _bakedIds{};
};

}  // namespace Corvane::Gameplay::Level
