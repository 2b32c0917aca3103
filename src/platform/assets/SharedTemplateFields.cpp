/*
 * Keeps named setters in one function-local list, in the order added, for Build to try when a
 * component type lacks a field.
 */
#include "platform/assets/SharedTemplateFields.h"

namespace Platform {

std::vector<std::pair<std::string, SharedTemplateFields::Setter>>& SharedTemplateFields::Fields() {
    static std::vector<std::pair<std::string, Setter>> fields;
    return fields;
}

void SharedTemplateFields::Add(std::string name, Setter set) {
    for (auto& [n, s] : Fields()) {
        if (n == name) {
            // A repeated name swaps the setter and keeps its place in Names().
            s = std::move(set);
            return;
        }
    }
    Fields().emplace_back(std::move(name), std::move(set));
}

const SharedTemplateFields::Setter* SharedTemplateFields::Find(std::string_view name) {
    for (const auto& [n, s] : Fields()) {
        // Points into the list, so a later Add or Release may invalidate it.
        if (n == name) return &s;
    }
    return nullptr;
}

std::vector<std::string> SharedTemplateFields::Names() {
    std::vector<std::string> names;
    names.reserve(Fields().size());
    for (const auto& [n, s] : Fields()) names.push_back(n);
    return names;
}

void SharedTemplateFields::Release() { Fields().clear(); }

}  // namespace Platform
