#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Corvane::UI {

// The screen blocker's holds taken for the flights of one object. A tween whose object is destroyed
// is dropped without callbacks, so a clone destroyed in flight would keep the screen blocked for good:
// this lets go of whatever the object still holds when it goes.
class FlightBlockerHold : public Platform::Component {
public:
    void Hold();
    void Release();
    int Holds() const { return _holds; }

    // A copy took none of the original's holds, so it is left out of clones.
    std::unique_ptr<Platform::Component> Clone() const override { return nullptr; }
    void OnDestroy() override;

private:
    int _holds = 0;
};

}  // namespace Corvane::UI
