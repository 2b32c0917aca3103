#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateComponentType.h"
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
    // A state's list of edges to other states: each {"link": "State"}, with its "Delay" (seconds waited
    // before the target's load or entry, at least 0; none by default) and "UseBlackFade" (the list's
    // default when not given).
    template <class Edge, class Target>
    static std::vector<Edge> Edges(const nlohmann::json& v, const Platform::TemplateLinks& links, bool fade) {
        if (!v.is_array()) throw Platform::TemplateFieldError("expects a list of {\"link\": \"object name\"}");
        std::vector<Edge> edges;
        for (const auto& e : v) {
            Edge edge;
            edge.TargetState = links.Resolve(Platform::TemplateValues::LinkName(e)).template GetComponent<Target>();
            edge.UseBlackFade = fade;
            for (const auto& [key, value] : e.items()) {
                if (key == "Delay") {
                    Platform::TemplateValues::Read(value, edge.Delay);
                    if (edge.Delay < 0.0f) throw Platform::TemplateFieldError("expects a Delay of at least 0");
                } else if (key == "UseBlackFade") {
                    if (!value.is_boolean()) throw Platform::TemplateFieldError("expects UseBlackFade to be true or false");
                    edge.UseBlackFade = value.template get<bool>();
                } else if (key != "link") {
                    throw Platform::TemplateFieldError("an edge has a link, a Delay and a UseBlackFade, not \"" + key + "\"");
                }
            }
            edges.push_back(std::move(edge));
        }
        return edges;
    }
};

}  // namespace Corvane::Game
