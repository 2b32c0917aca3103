#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/TemplateComponentType.h"

namespace Platform {

// The closed list of component types that scene templates may name. The composition root registers
// every type once at start-up (tests register what they use); a template naming anything else fails
// to load. Registering a name again replaces the earlier entry.
class ComponentTypeRegistry {
public:
    template <class T>
    static TemplateComponentTypeBuilder<T> Register(std::string name) {
        auto type = std::make_unique<TemplateComponentType>(std::move(name), [](GameObject& go) -> Component* {
            return go.AddComponent<T>();
        });
        return TemplateComponentTypeBuilder<T>(Add(std::move(type)));
    }

    static const TemplateComponentType* Find(std::string_view name);
    // Every type registered, in the order of first registration (a developer's listing of them).
    static std::vector<const TemplateComponentType*> All();
    static void Release();

private:
    static TemplateComponentType& Add(std::unique_ptr<TemplateComponentType> type);
    static std::vector<std::unique_ptr<TemplateComponentType>>& Types();
};

}  // namespace Platform
