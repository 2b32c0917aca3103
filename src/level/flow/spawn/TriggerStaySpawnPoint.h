#pragma once

#include "level/flow/SpawnPoint.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Keeps at most one living unit of its point while the area of a trigger under TriggersHolder is
// occupied: a new one no sooner than Interval seconds after the previous spawn, once that one died.
// It waits at the enemy limit rather than queueing. Driven by TriggerStaySpawnPointController.
class TriggerStaySpawnPoint : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> SpawnPointReference;
    Platform::ObjectRef<Platform::GameObject> TriggersHolder;
    float Interval = 1.0f;

    void Start() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Level
