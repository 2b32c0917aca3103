/*
 * Keeps the component types in one function-local list that Register fills through Add and scene
 * templates search by name through Find.
 */
#include "platform/assets/ComponentTypeRegistry.h"

#include "platform/assets/SharedTemplateFields.h"

namespace Platform {

std::vector<std::unique_ptr<TemplateComponentType>>& ComponentTypeRegistry::Types() {
    static std::vector<std::unique_ptr<TemplateComponentType>> types;
    return types;
}

const TemplateComponentType* ComponentTypeRegistry::Find(std::string_view name) {
    for (const auto& t : Types()) {
        if (t->Name() == name) return t.get();
    }
    return nullptr;
}

std::vector<const TemplateComponentType*> ComponentTypeRegistry::All() {
    std::vector<const TemplateComponentType*> all;
    all.reserve(Types().size());
    for (const auto& t : Types()) all.push_back(t.get());
    return all;
}

TemplateComponentType& ComponentTypeRegistry::Add(std::unique_ptr<TemplateComponentType> type) {
    auto& types = Types();
    // Replacing in place keeps the entry's position in All() but destroys the old type, so a
    // pointer or builder obtained for it earlier dangles.
    for (auto& t : types) {
        if (t->Name() == type->Name()) {
            t = std::move(type);
            return *t;
        }
    }
    types.push_back(std::move(type));
    return *types.back();
}

void ComponentTypeRegistry::Release() {
    Types().clear();
    // Shared setters go too, so both lists must be filled again before another template is built.
    SharedTemplateFields::Release();
}

}  // namespace Platform
