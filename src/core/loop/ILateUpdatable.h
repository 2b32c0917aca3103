#pragma once

namespace Corvane::Gameplay::GameLoop {

// An object called once per frame in the late pass, after every frame step.
class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual bool RegisteredOnLateUpdate() const = 0;
    virtual void SetRegisteredOnLateUpdate(bool value) = 0;
    virtual void OnLateUpdate() = 0;
};

}  // namespace Corvane::Gameplay::GameLoop
