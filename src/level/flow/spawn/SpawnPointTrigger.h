#pragma once

#include "core/collections/CVCollection.h"
#include "level/flow/spawn/SpawnPointTriggerConfig.h"
#include "platform/engine/Component.h"

namespace Platform {
class GameObject;
}
namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Level {

// A trigger area of the spawner template: while active it takes part in the checker's tests and
// lists the units inside it.
class SpawnPointTrigger : public Platform::Component {
public:
    SpawnPointTriggerConfig TriggerTriggerConfig;
    Collections::CVCollection<Unit::IEntity*> CurrentCollisions{5};
    float NextValidationFrame = 0.0f;

    SpawnPointTrigger() = default;
    SpawnPointTrigger(const SpawnPointTrigger& other);

    // The trigger's object is the holder or lies below it (how kinds pick their triggers).
    bool LiesUnder(const Platform::GameObject& holder) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Corvane::Gameplay::Level
