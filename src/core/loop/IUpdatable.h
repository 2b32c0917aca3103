#pragma once

namespace Corvane::Gameplay::GameLoop {

// An object called once per frame by the frame loop. The object stores its own registered flag;
// the loop sets and clears it and reads it before every call.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual bool RegisteredOnUpdate() const = 0;
    virtual void SetRegisteredOnUpdate(bool value) = 0;
    virtual void OnUpdate() = 0;
};

}  // namespace Corvane::Gameplay::GameLoop
