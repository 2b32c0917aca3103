#pragma once

#include <vector>

#include "level/flow/scene/InLevelTracker.h"
#include "units/core/Entity.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Level {
class SpawnPoint;
}

namespace Corvane::Level {

// A pointer at the units of one spawn point (the object named TransformName). With
// TrackOnlyWhenAlive each living unit of the point has its own pointer, from its spawn to its death;
// without it one pointer shows the point until a unit comes, then that unit.
//
// Lifetime contract: it holds its point, units and pointers as weak handles; Unregister lets go of
// the point's spawn event and of every unit's death event and removes its pointers, so a unit that
// lives on (and is recycled by its pool) never reaches it. A pointer already gone is made anew, never
// retargeted.
class InLevelUnitTracker final : public InLevelTracker {
public:
    bool TrackOnlyWhenAlive = false;

    InLevelUnitTracker() = default;
    InLevelUnitTracker(const InLevelUnitTracker& other) : InLevelTracker(other), TrackOnlyWhenAlive(other.TrackOnlyWhenAlive) {}
    InLevelUnitTracker& operator=(const InLevelUnitTracker& other);
    ~InLevelUnitTracker() override { Unregister(); }

    void Register() override;
    void Unregister() override;

    // The pointers shown now.
    int FollowerCount() const;

private:
    struct Watched {
        Platform::ObjectRef<Gameplay::Unit::Entity> Unit;
        Platform::ObjectRef<Followers::UIFollowTargetEnhanced> Follower;
    };
    void OnUnitSpawn(Gameplay::Level::SpawnPoint* spawnPoint, Gameplay::Unit::IEntity* unit);
    void OnNpcDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    bool HideInsideBounds() const;

    Platform::ObjectRef<Gameplay::Level::SpawnPoint> _spawnPoint;
    // The point's pointer (without TrackOnlyWhenAlive), retargeted to each new unit.
    Platform::ObjectRef<Followers::UIFollowTargetEnhanced> _pointFollower;
    std::vector<Watched> _units;
};

void from_json(const nlohmann::json& j, InLevelUnitTracker& a);

}  // namespace Corvane::Level
