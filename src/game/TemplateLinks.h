#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Game {

// How the game's lists of template types set a linked field: to the linked object itself, to a
// component of it, or to that component of each object of a list.
struct TemplateLinks {
    template <class Owner>
    static auto Object(Platform::ObjectRef<Platform::GameObject> Owner::* member) {
        return [member](Owner& owner, Platform::Transform& t) { owner.*member = t.GetGameObject(); };
    }
    template <class Owner, class C>
    static auto Part(Platform::ObjectRef<C> Owner::* member) {
        return [member](Owner& owner, Platform::Transform& t) { owner.*member = t.GetGameObject()->GetComponent<C>(); };
    }
    template <class Owner>
    static auto Objects(std::vector<Platform::ObjectRef<Platform::GameObject>> Owner::* member) {
        return [member](Owner& owner, const std::vector<Platform::Transform*>& targets) {
            (owner.*member).clear();
            for (Platform::Transform* t : targets) (owner.*member).emplace_back(t->GetGameObject());
        };
    }
    template <class Owner, class C>
    static auto Parts(std::vector<Platform::ObjectRef<C>> Owner::* member) {
        return [member](Owner& owner, const std::vector<Platform::Transform*>& targets) {
            (owner.*member).clear();
            for (Platform::Transform* t : targets) (owner.*member).emplace_back(t->GetGameObject()->GetComponent<C>());
        };
    }
};

}  // namespace Corvane::Game
