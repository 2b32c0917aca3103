#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Inputs {

// A one-finger drag detector: every frame the primary pointer is held, with no second finger on the
// screen, it reports the gesture to its handler; inside the handler DeltaPosition is the pointer's
// movement since the previous frame. A second finger (a pinch) silences it.
//
// Lifetime contract: the handler belongs to an owner object and is called only while that owner
// lives, so a listener that goes first is never reached.
class TemporaryTranslateGesture : public Platform::Component {
public:
    using Handler = std::function<void(TemporaryTranslateGesture&)>;

    Platform::Vector2 PreviousScreenPosition;
    Platform::Vector2 ScreenPosition;

    // Replaces the handler (an empty one removes it).
    void SetTransformed(Platform::Object* owner, Handler handler) {
        _owner = owner;
        _transformed = std::move(handler);
    }
    Platform::Vector3 DeltaPosition() const {
        return Platform::Vector3(ScreenPosition.x - PreviousScreenPosition.x, ScreenPosition.y - PreviousScreenPosition.y, 0.0f);
    }

    void Update() override;

private:
    Platform::ObjectRef<Platform::Object> _owner;
    Handler _transformed;
};

}  // namespace Corvane::Gameplay::Inputs
