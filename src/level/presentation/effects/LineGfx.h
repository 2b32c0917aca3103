#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Gfx {

// A self-ending line between two objects: it switches its object off _timeToLive seconds after
// each enable.
class LineGfx : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Transform> StartTarget;
    Platform::ObjectRef<Platform::Transform> FinishTarget;

    void Setup(float timeToLive) { _timeToLive = timeToLive; }
    float TimeToLive() const { return _timeToLive; }
    // A copy draws between its own copy's ends, not the template's.
    void RemapReferences(const Platform::CloneMap& map) override;
    void OnEnable() override;
    void Update() override;

private:
    static Platform::Task LiveThenHide(LineGfx* self, float seconds);
    float _timeToLive = 0.0f;
};

}  // namespace Corvane::Gameplay::Gfx
