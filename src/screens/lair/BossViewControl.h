#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/math/Vector3.h"

namespace Corvane::Lair {

// The lair's boss view, on the object whose transform gesture the player drags: a horizontal drag
// turns the model (Target) about the world's up axis, a pinch scales it within MinScale and MaxScale
// (all three axes set to the bound it passed). It hears the gesture only while enabled.
class BossViewControl : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Transform> Target;
    float Sensibility = 1.0f;
    float MinScale = 50.0f;
    float MaxScale = 88.0f;

    // Degrees about the world's up axis for a drag of deltaX.
    float TurnFor(float deltaX) const { return -(deltaX * Sensibility); }
    Platform::Vector3 Scaled(const Platform::Vector3& scale, float scaleDelta) const;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Platform::CloneMap& map) override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<BossViewControl>(*this); }

private:
    void OnTransformed(const Platform::ScreenTransformGesture& gesture);
    Platform::ObjectRef<Platform::ScreenTransformGesture> _gesture;
    int _subscription = 0;
};

}  // namespace Corvane::Lair
