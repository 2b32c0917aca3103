#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {

// Places of the interface that screens fly things to (a crafted piece to the boss inventory button).
// Reachable only while enabled; a screen that finds none lets its flight land where it is.
class InterfaceReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> BossInventoryButton;

    static InterfaceReferences* Instance() { return _instance.Get(); }

    void OnEnable() override { _instance = this; }
    void OnDisable() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    static inline Platform::ObjectRef<InterfaceReferences> _instance;
};

}  // namespace Corvane::UI
