#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace Platform {

// Resolves the objects a template's link fields name. Only objects of the same template are found.
class TemplateLinks {
public:
    virtual ~TemplateLinks() = default;
    // The object of the template with that name; throws when the template has none.
    virtual GameObject& Resolve(std::string_view objectName) const = 0;
};

// A value of a template field that cannot be used: thrown by binders, reported with the template's name.
class TemplateFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace TemplateValues {

inline void Read(const nlohmann::json& v, float& out) {
    if (!v.is_number()) throw TemplateFieldError("expects a number");
    out = v.get<float>();
}
inline void Read(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) throw TemplateFieldError("expects true or false");
    out = v.get<bool>();
}
template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
void Read(const nlohmann::json& v, I& out) {
    if (!v.is_number_integer()) throw TemplateFieldError("expects a whole number");
    if constexpr (std::is_unsigned_v<I>) {
        if (v.is_number_unsigned() || v.get<long long>() >= 0) {
            out = v.get<I>();
            return;
        }
        throw TemplateFieldError("expects a number of at least 0");
    } else {
        out = v.get<I>();
    }
}
template <class E>
    requires std::is_enum_v<E>
void Read(const nlohmann::json& v, E& out) {
    std::underlying_type_t<E> raw{};
    Read(v, raw);
    out = static_cast<E>(raw);
}
inline void Read(const nlohmann::json& v, std::string& out) {
    if (!v.is_string()) throw TemplateFieldError("expects a text");
    out = v.get<std::string>();
}
inline void Read(const nlohmann::json& v, Vector3& out) {
    if (!v.is_array() || v.size() != 3) throw TemplateFieldError("expects [x, y, z]");
    for (std::size_t i = 0; i < 3; ++i) {
        if (!v[i].is_number()) throw TemplateFieldError("expects [x, y, z]");
    }
    out = Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

// The object name of a link field: {"link": "Name"}.
inline std::string LinkName(const nlohmann::json& v) {
    if (!v.is_object() || !v.contains("link") || !v["link"].is_string()) throw TemplateFieldError("expects {\"link\": \"object name\"}");
    return v["link"].get<std::string>();
}

}  // namespace TemplateValues

// One kind of component that scene templates may name: how to add it to an object and how to set
// each of its fields from the template's JSON. Links are fields that point at an object of the same
// template; they are bound again on every instance, so a clone never points into its original.
class TemplateComponentType {
public:
    using Factory = std::function<Component*(GameObject&)>;
    using Setter = std::function<void(Component&, const nlohmann::json&, const TemplateLinks&)>;

    struct FieldEntry {
        std::string Name;
        Setter Set;
        bool IsLink = false;
    };

    TemplateComponentType(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& Name() const { return name_; }
    Component* AddTo(GameObject& go) const { return factory_(go); }
    const FieldEntry* FindField(std::string_view name) const {
        for (const auto& f : fields_) {
            if (f.Name == name) return &f;
        }
        return nullptr;
    }
    void AddField(FieldEntry entry) { fields_.push_back(std::move(entry)); }
    const std::vector<FieldEntry>& Fields() const { return fields_; }
    // The names of its fields in the order they were registered, for an error that names what it takes.
    std::string FieldNames() const {
        std::string names;
        for (const auto& f : fields_) names += (names.empty() ? "" : ", ") + f.Name;
        return names;
    }

private:
    std::string name_;
    Factory factory_;
    std::vector<FieldEntry> fields_;
};

// Fluent registration of the fields of a component type T (see ComponentTypeRegistry::Register).
template <class T>
class TemplateComponentTypeBuilder {
public:
    explicit TemplateComponentTypeBuilder(TemplateComponentType& type) : type_(&type) {}

    // A plain member: number, whole number, enumeration, flag, text or [x, y, z].
    template <class V>
    TemplateComponentTypeBuilder& Field(std::string name, V T::* member) {
        type_->AddField({std::move(name), [member](Component& c, const nlohmann::json& v, const TemplateLinks&) {
                             TemplateValues::Read(v, static_cast<T&>(c).*member);
                         }});
        return *this;
    }
    // A member reached through a function (a field of a data record inside the component).
    template <class V>
    TemplateComponentTypeBuilder& Field(std::string name, V& (*access)(T&)) {
        type_->AddField({std::move(name), [access](Component& c, const nlohmann::json& v, const TemplateLinks&) {
                             TemplateValues::Read(v, access(static_cast<T&>(c)));
                         }});
        return *this;
    }
    // Any other setter; it throws TemplateFieldError for a value it cannot take.
    TemplateComponentTypeBuilder& Custom(std::string name, std::function<void(T&, const nlohmann::json&)> set) {
        type_->AddField({std::move(name), [set](Component& c, const nlohmann::json& v, const TemplateLinks&) {
                             set(static_cast<T&>(c), v);
                         }});
        return *this;
    }
    // A value that holds links of its own (a list of records naming objects of the template): the
    // setter resolves them through the links it is given.
    TemplateComponentTypeBuilder& LinkedCustom(std::string name, std::function<void(T&, const nlohmann::json&, const TemplateLinks&)> set) {
        type_->AddField({std::move(name),
                         [set](Component& c, const nlohmann::json& v, const TemplateLinks& links) { set(static_cast<T&>(c), v, links); },
                         true});
        return *this;
    }
    // A link to an object of the template, given to the setter as its transform.
    TemplateComponentTypeBuilder& Link(std::string name, std::function<void(T&, Transform&)> set) {
        type_->AddField({std::move(name),
                         [set](Component& c, const nlohmann::json& v, const TemplateLinks& links) {
                             set(static_cast<T&>(c), links.Resolve(TemplateValues::LinkName(v)).GetTransform());
                         },
                         true});
        return *this;
    }

    // A list of links ([{"link": "A"}, {"link": "B"}]), given to the setter at once as transforms in
    // list order, so that it replaces what the component held.
    TemplateComponentTypeBuilder& LinkList(std::string name, std::function<void(T&, const std::vector<Transform*>&)> set) {
        type_->AddField({std::move(name),
                         [set](Component& c, const nlohmann::json& v, const TemplateLinks& links) {
                             if (!v.is_array()) throw TemplateFieldError("expects a list of {\"link\": \"object name\"}");
                             std::vector<Transform*> found;
                             found.reserve(v.size());
                             for (const auto& e : v) found.push_back(&links.Resolve(TemplateValues::LinkName(e)).GetTransform());
                             set(static_cast<T&>(c), found);
                         },
                         true});
        return *this;
    }

private:
    TemplateComponentType* type_;
};

}  // namespace Platform
