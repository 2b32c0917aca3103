#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::GUI::Panels {

// The links a screen's template type makes from its fields to the template's objects: a field that
// holds a component of the linked object, or the object itself.
class TemplateLinks {
public:
    template <class P, class C>
    static std::function<void(P&, Platform::Transform&)> ToComponent(Platform::ObjectRef<C> P::* member) {
        return [member](P& owner, Platform::Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
    }
    template <class P>
    static std::function<void(P&, Platform::Transform&)> ToObject(Platform::ObjectRef<Platform::GameObject> P::* member) {
        return [member](P& owner, Platform::Transform& target) { owner.*member = target.GetGameObject(); };
    }
};

}  // namespace Corvane::GUI::Panels
