#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Wrappers {

// A component that announces itself as the instance when it is created; no search, no creation.
template <class T>
class Singleton : public Platform::Component {
public:
    // Nothing before the component is created or after it is destroyed.
    static T* Instance() { return _instance.Get(); }

protected:
    void Awake() override { _instance = Platform::ObjectRef<T>(static_cast<T*>(this)); }

    // Only the announced instance clears it: another copy going away leaves the live one reachable.
    void OnDestroy() override {
        T* current = _instance.Get();
        if (current == nullptr || current == static_cast<T*>(this)) _instance = Platform::ObjectRef<T>();
    }

private:
    static inline Platform::ObjectRef<T> _instance;
};

}  // namespace Corvane::Gameplay::Wrappers
