#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

class Component;

// Plain fields every template type of a kind takes (the sounds of every panel): for a field its type
// lacks, a template tries the shared setter of that name, which returns false for a component not of
// its kind (the field is then unknown) and throws TemplateFieldError for a value it cannot take.
// ComponentTypeRegistry::Release forgets them with the types.
class SharedTemplateFields {
public:
    using Setter = std::function<bool(Component&, const nlohmann::json&)>;
    static void Add(std::string name, Setter set);
    static const Setter* Find(std::string_view name);
    // Their names, in the order they were added.
    static std::vector<std::string> Names();
    static void Release();

private:
    static std::vector<std::pair<std::string, Setter>>& Fields();
};

}  // namespace Platform
