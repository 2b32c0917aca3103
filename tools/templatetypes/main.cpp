// Lists the component types a scene template may name, as the game registers them, with the fields
// each takes: those of its registration, its links among them, and the shared fields its kind takes.
// The static check of the shipped templates' fields (scripts/check-template-fields) reads the list.
// A developer's program, built with the tests; the game's runner never carries it.
//
// Usage: tf-template-types   (prints the list as JSON)

#include <cstdio>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "game/CompositionRoot.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SharedTemplateFields.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace {

// A shared field's setter turns a component not of its kind away (false) and takes or refuses a value
// for one that is: asked with no value, a taker answers or throws.
bool TakesSharedField(const Platform::SharedTemplateFields::Setter& set, Platform::Component& component) {
    try {
        return set(component, nlohmann::json());
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace

int main() {
    Platform::Engine::Reset();
    Corvane::Game::CompositionRoot::Install();
    const std::vector<std::string> shared = Platform::SharedTemplateFields::Names();
    nlohmann::json types = nlohmann::json::object();
    for (const Platform::TemplateComponentType* type : Platform::ComponentTypeRegistry::All()) {
        nlohmann::json fields = nlohmann::json::array();
        nlohmann::json links = nlohmann::json::array();
        for (const auto& field : type->Fields()) {
            fields.push_back(field.Name);
            if (field.IsLink) links.push_back(field.Name);
        }
        if (!shared.empty()) {
            // Made alone on an object that never wakes, so that no component runs.
            Platform::GameObject* holder = Platform::GameObject::Create(type->Name());
            holder->SetActive(false);
            Platform::Component* component = type->AddTo(*holder);
            for (const std::string& name : shared) {
                const auto* set = Platform::SharedTemplateFields::Find(name);
                if (component != nullptr && set != nullptr && type->FindField(name) == nullptr && TakesSharedField(*set, *component)) {
                    fields.push_back(name);
                }
            }
            Platform::Object::DestroyImmediate(holder);
        }
        types[type->Name()] = {{"Fields", fields}, {"Links", links}};
    }
    const std::string text = nlohmann::json{{"Types", types}}.dump(1) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    Platform::Engine::Reset();
    Corvane::Game::CompositionRoot::Uninstall();
    return 0;
}
