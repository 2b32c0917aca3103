#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::UI {

// One entry of a button's click list as a scene lays it out: when the button on this object (an
// enhanced or a passive enhanced button) is clicked, the named action runs on the target object (this
// object when no target is given). The actions are a closed table that the composition root fills
// with the screens' methods by name; a template naming an action the table lacks fails to load.
//
// Lifetime contract: the target is held weakly and read when the click comes, so a click after the
// target is gone does nothing; the subscription to the button ends with this component.
class UIClickAction : public Platform::Component {
public:
    using Action = std::function<void(Platform::GameObject& target)>;

    Platform::ObjectRef<Platform::GameObject> Target;
    std::string Method;
    // Runs on the enhanced button's double click (the button must support one) in place of its click.
    bool DoubleClick = false;

    static void RegisterAction(std::string name, Action action);
    // An action that runs the method on the target's component of that kind (nothing on a target
    // without one).
    template <class C, void (C::*Method)()>
    static void RegisterMethod(std::string name) {
        RegisterAction(std::move(name), [](Platform::GameObject& target) {
            if (C* component = target.GetComponent<C>()) (component->*Method)();
        });
    }
    static bool HasAction(std::string_view name);
    // Runs a named action on a target; an unknown name is logged and runs nothing.
    static void RunAction(std::string_view name, Platform::GameObject& target);
    static void ReleaseActions();

    // Runs the action on the target now, as a click does.
    void Run();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _subscription = 0;
    bool _passive = false;
    bool _double = false;
};

}  // namespace Corvane::UI
