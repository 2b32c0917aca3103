#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

#include <type_traits>

namespace Corvane::Util {

// A weak reference to a live scene component through one of its interfaces: Get() reads nullptr
// once the component has been destroyed, so a registry entry never dangles.
template <class I>
class ManagerRef {
public:
    ManagerRef() = default;

    template <class C>
        requires(std::is_base_of_v<Platform::Component, C> && std::is_base_of_v<I, C>)
    void Set(C* component) {
        _component = Platform::ObjectRef<Platform::Component>(component);
        _interface = component;
    }

    // For a component found through the interface; nothing when it is not a component.
    void SetFromInterface(I* manager) {
        auto* component = dynamic_cast<Platform::Component*>(manager);
        _component = Platform::ObjectRef<Platform::Component>(component);
        _interface = component != nullptr ? manager : nullptr;
    }

    void Reset() {
        _component.Reset();
        _interface = nullptr;
    }

    I* Get() const { return _component.Get() != nullptr ? _interface : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Platform::Component* Component() const { return _component.Get(); }

private:
    Platform::ObjectRef<Platform::Component> _component;
    I* _interface = nullptr;
};

}  // namespace Corvane::Util
