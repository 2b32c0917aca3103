/*
 * Finds functions by name in one table shared by all instances and runs them on a target object
 * when a button is clicked. Awake subscribes to the enhanced button if there is one, otherwise to
 * the passive one, and remembers which event it took so that OnDestroy can leave the same one.
 * Names are looked up at click time, so an action may be registered after Awake.
 */
#include "ui/UIClickAction.h"

#include <map>
#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace Corvane::UI {

namespace {
// Built on first use, so registration does not depend on static initialisation order. The
// transparent std::less<> lets a string_view be looked up without building a string.
std::map<std::string, UIClickAction::Action, std::less<>>& Actions() {
    static std::map<std::string, UIClickAction::Action, std::less<>> actions;
    return actions;
}
}  // namespace

// Registering a name a second time replaces the earlier action.
void UIClickAction::RegisterAction(std::string name, Action action) { Actions()[std::move(name)] = std::move(action); }

bool UIClickAction::HasAction(std::string_view name) { return Actions().find(name) != Actions().end(); }

void UIClickAction::ReleaseActions() { Actions().clear(); }

void UIClickAction::RunAction(std::string_view name, Platform::GameObject& target) {
    auto it = Actions().find(name);
    if (it == Actions().end()) {
        Platform::Debug::LogError("UIClickAction: no action named \"" + std::string(name) + "\" for '" + target.Name() + "'");
        return;
    }
    it->second(target);
}

void UIClickAction::Run() {
    Platform::GameObject* target = Target.Get();
    if (target == nullptr) {
        // An authored target that is gone stays gone: the click must not fall back onto this object.
        if (Target.InstanceID() != 0) return;
        target = GetGameObject();
    }
    auto it = Actions().find(Method);
    if (it == Actions().end()) {
        Platform::Debug::LogError("UIClickAction: no action named \"" + Method + "\" on '" + GetGameObject()->Name() + "'");
        return;
    }
    it->second(*target);
}

void UIClickAction::Awake() {
    // The handler holds a weak reference instead of this, so a click delivered after the component
    // is gone runs nothing.
    Platform::ObjectRef<UIClickAction> self(this);
    const auto click = [self] {
        if (UIClickAction* action = self.Get()) action->Run();
    };
    if (auto* button = GetGameObject()->GetComponent<UIButtonEnhanced>()) {
        // Kept apart from the public DoubleClick, which may change later, so that OnDestroy
        // unsubscribes from the event really used.
        _double = DoubleClick;
        _subscription = _double ? button->onDoubleClick.Subscribe(click) : button->onClick.Subscribe(click);
    } else if (auto* passive = GetGameObject()->GetComponent<UIPassiveButtonEnhanced>()) {
        _subscription = passive->onClick.Subscribe(click);
        _passive = true;
    } else {
        Platform::Debug::LogError("UIClickAction: '" + GetGameObject()->Name() + "' has no button to listen to");
    }
}

void UIClickAction::OnDestroy() {
    // Zero means no subscription was made, as when no button was found.
    if (_subscription == 0) return;
    if (_passive) {
        if (auto* passive = GetGameObject()->GetComponent<UIPassiveButtonEnhanced>()) passive->onClick.Unsubscribe(_subscription);
    } else if (auto* button = GetGameObject()->GetComponent<UIButtonEnhanced>()) {
        if (_double) {
            button->onDoubleClick.Unsubscribe(_subscription);
        } else {
            button->onClick.Unsubscribe(_subscription);
        }
    }
    _subscription = 0;
}

void UIClickAction::RemapReferences(const Platform::CloneMap& map) {
    Target = map.Map(Target);
    // The id copied from the template belongs to the template's subscription; the copy gets its
    // own in Awake and must not unsubscribe with the old one.
    _subscription = 0;
}

}  // namespace Corvane::UI
