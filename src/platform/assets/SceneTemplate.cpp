/*
 * Turns a JSON description of an object hierarchy into a dormant prototype and makes instances by
 * cloning it. Parse checks the document into a flat list of descriptions, parents before children,
 * then calls Build, which creates the objects, adds their components and sets the fields.
 * Instantiate clones the prototype, ObjectsOf matches the clone's objects to the descriptions, and
 * BindLinks sets the link fields again on them. Everything relies on list order: index i means the
 * same object in the descriptions and in the object vectors. Component types and shared fields
 * must be registered before Parse, since Build looks them up.
 */
#include "platform/assets/SceneTemplate.h"

#include <exception>
#include <stdexcept>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SharedTemplateFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"

namespace Platform {

namespace {

constexpr std::size_t MaxObjects = 10000;

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Where(const SceneTemplate::ObjectDescription& o) { return "object \"" + o.Name + "\""; }

// The by-value fallback doubles as the output: a missing key returns it untouched, a good value
// overwrites it. A bad one is rethrown with its place, as in: object "Hero": scale expects [x, y,
// z].
Vector3 ReadVector(const nlohmann::json& o, const char* key, Vector3 fallback, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    try {
        TemplateValues::Read(*it, fallback);
    } catch (const TemplateFieldError& e) {
        throw TemplateError(where + ": " + key + " " + e.what());
    }
    return fallback;
}

// Finds an object by the position of its name in the descriptions, so both vectors must run in
// step. It keeps references, so it must not outlive either of them.
class ObjectLinks final : public TemplateLinks {
public:
    ObjectLinks(const std::vector<SceneTemplate::ObjectDescription>& descriptions, const std::vector<GameObject*>& objects)
        : descriptions_(descriptions), objects_(objects) {}
    GameObject& Resolve(std::string_view objectName) const override {
        for (std::size_t i = 0; i < descriptions_.size(); ++i) {
            if (descriptions_[i].Name == objectName) return *objects_[i];
        }
        throw TemplateFieldError("links to \"" + std::string(objectName) + "\", which is not an object of this template");
    }

private:
    const std::vector<SceneTemplate::ObjectDescription>& descriptions_;
    const std::vector<GameObject*>& objects_;
};

}  // namespace

SceneTemplate::~SceneTemplate() {
    // Read through the weak handle: an engine reset has already destroyed it.
    if (GameObject* proto = prototype_.Get(); proto != nullptr && !proto->IsDestroyPending()) Object::DestroyImmediate(proto);
}

// A read failure passes on the loader's own error; the label made from folder and name becomes the
// template's name in later messages.
AssetResult<SceneTemplate> SceneTemplate::Load(std::string_view folder, std::string_view name) {
    auto doc = AssetLoader::ReadJson(folder, name);
    if (!doc) return AssetResult<SceneTemplate>::Fail(std::move(doc.Error));
    return Parse(*doc.Asset, AssetLoader::Label(folder, name));
}

// Checks throw and the single catch below turns them into a failed result, including errors thrown
// by the JSON library and by Build. Nothing half-read reaches the caller.
AssetResult<SceneTemplate> SceneTemplate::Parse(const nlohmann::json& document, std::string name) {
    auto result = std::make_shared<SceneTemplate>();
    result->name_ = name;
    const auto fail = [&name](const std::string& reason) {
        return AssetResult<SceneTemplate>::Fail("scene template " + name + ": " + reason);
    };
    try {
        if (!document.is_object()) throw TemplateError("the document must be a JSON object");
        auto list = document.find("objects");
        if (list == document.end() || !list->is_array() || list->empty()) throw TemplateError("\"objects\" must be a non-empty list");
        if (list->size() > MaxObjects) throw TemplateError("more than " + std::to_string(MaxObjects) + " objects");
        for (const auto& o : *list) {
            if (!o.is_object()) throw TemplateError("every object must be a JSON object");
            ObjectDescription d;
            auto nameIt = o.find("name");
            if (nameIt == o.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
                // The number counts from 0: with two objects already accepted, a nameless third is
                // reported as object 2.
                throw TemplateError("object " + std::to_string(result->objects_.size()) + " has no name");
            }
            d.Name = nameIt->get<std::string>();
            // Links, parents and the matching of clones all go by name, so a duplicate would make
            // them ambiguous.
            for (const auto& earlier : result->objects_) {
                if (earlier.Name == d.Name) throw TemplateError("two objects are named \"" + d.Name + "\"");
            }
            // Unknown keys are refused so that a misspelling such as "postion" is an error and not
            // a silently kept default.
            for (const auto& [key, value] : o.items()) {
                if (key != "name" && key != "parent" && key != "active" && key != "tag" && key != "layer" && key != "position" &&
                    key != "scale" && key != "rotation" && key != "components") {
                    throw TemplateError(Where(d) + ": unknown key \"" + key + "\"");
                }
                (void)value;
            }
            auto parentIt = o.find("parent");
            if (result->objects_.empty()) {
                // An explicit null parent is accepted for the root; a later object needs a text.
                if (parentIt != o.end() && !parentIt->is_null()) throw TemplateError("the first object is the root and has no parent");
            } else {
                if (parentIt == o.end() || !parentIt->is_string()) throw TemplateError(Where(d) + " needs a parent");
                const std::string parent = parentIt->get<std::string>();
                // The search covers objects already accepted, so a parent's index is lower than
                // its child's. That rules out cycles and lets Build and ObjectsOf finish in one
                // forward pass. An object naming itself finds nothing and is refused.
                for (std::size_t i = 0; i < result->objects_.size(); ++i) {
                    if (result->objects_[i].Name == parent) d.Parent = static_cast<int>(i);
                }
                if (d.Parent < 0) throw TemplateError(Where(d) + ": parent \"" + parent + "\" is not an earlier object of this template");
            }
            if (auto it = o.find("active"); it != o.end()) {
                if (!it->is_boolean()) throw TemplateError(Where(d) + ": active expects true or false");
                d.Active = it->get<bool>();
            }
            if (auto it = o.find("tag"); it != o.end()) {
                if (!it->is_string()) throw TemplateError(Where(d) + ": tag expects a text");
                d.Tag = it->get<std::string>();
            }
            if (auto it = o.find("layer"); it != o.end()) {
                // The integer test comes first, so the conversions after it see whole numbers: 3
                // passes, while 3.0, -1 and 32 are refused.
                if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 31) {
                    throw TemplateError(Where(d) + ": layer expects a whole number from 0 to 31");
                }
                d.Layer = it->get<int>();
            }
            d.Position = ReadVector(o, "position", d.Position, Where(d));
            d.Scale = ReadVector(o, "scale", d.Scale, Where(d));
            d.Rotation = ReadVector(o, "rotation", d.Rotation, Where(d));
            if (auto it = o.find("components"); it != o.end()) {
                if (!it->is_array()) throw TemplateError(Where(d) + ": components must be a list");
                for (const auto& c : *it) {
                    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                        throw TemplateError(Where(d) + ": every component needs a \"type\"");
                    }
                    // A component without "fields" gets an empty object, so it is added with its
                    // defaults.
                    ComponentDescription cd{c["type"].get<std::string>(), c.value("fields", nlohmann::json::object())};
                    // A field written beside "fields" would be lost without a word: the component would
                    // keep its default where the designer set a value.
                    for (const auto& [key, value] : c.items()) {
                        if (key != "type" && key != "fields") {
                            throw TemplateError(Where(d) + ": " + cd.Type + " has \"" + key + "\" beside its \"fields\"; its fields go inside \"fields\"");
                        }
                        (void)value;
                    }
                    if (!cd.Fields.is_object()) throw TemplateError(Where(d) + ": fields of " + cd.Type + " must be a JSON object");
                    d.Components.push_back(std::move(cd));
                }
            }
            result->objects_.push_back(std::move(d));
        }
        // A first build finds every error of types, fields and links now rather than mid-level.
        result->prototype_ = result->Build();
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return AssetResult<SceneTemplate>::Ok(std::move(result));
}

// Works in two passes: first the whole hierarchy, then components and fields. The result is a new
// inactive root that survives scene loads; on failure it throws and leaves no objects behind.
GameObject* SceneTemplate::Build() const {
    std::vector<GameObject*> objects;
    objects.reserve(objects_.size());
    GameObject* root = nullptr;
    try {
        for (const auto& d : objects_) {
            GameObject* go = GameObject::Create(d.Name);
            if (root == nullptr) {
                root = go;
                go->SetActive(false);  // the prototype stays dormant: no callbacks ever run on it
            } else {
                // Parent is an index below the current one, so that object already exists. The
                // local position, scale and rotation are set afterwards, relative to this parent.
                go->GetTransform().SetParent(&objects[static_cast<std::size_t>(d.Parent)]->GetTransform(), false);
                go->SetActive(d.Active);
            }
            go->SetTag(d.Tag.empty() ? "Untagged" : d.Tag);
            go->SetLayer(d.Layer);
            go->GetTransform().SetLocalPosition(d.Position);
            go->GetTransform().SetLocalScale(d.Scale);
            go->GetTransform().SetLocalRotation(Quaternion::Euler(d.Rotation.x, d.Rotation.y, d.Rotation.z));
            objects.push_back(go);
        }
        // Made once every object exists, so a link may name an object listed later than the one
        // holding it.
        ObjectLinks links(objects_, objects);
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            const auto& d = objects_[i];
            for (const auto& c : d.Components) {
                const TemplateComponentType* type = ComponentTypeRegistry::Find(c.Type);
                if (type == nullptr) throw TemplateError(Where(d) + ": unknown component type \"" + c.Type + "\"");
                // Components are added in template order, which BindLinks later relies on to find
                // them by slot.
                Component* component = type->AddTo(*objects[i]);
                for (const auto& [fieldName, value] : c.Fields.items()) {
                    const auto* field = type->FindField(fieldName);
                    bool set = false;
                    try {
                        // The type's own field wins over a shared one of the same name. A shared
                        // setter may answer false for this component, and the field then counts as
                        // unknown.
                        if (field != nullptr) {
                            field->Set(*component, value, links);
                            set = true;
                        } else if (const auto* shared = SharedTemplateFields::Find(fieldName)) {
                            set = (*shared)(*component, value);
                        }
                    } catch (const std::exception& e) {
                        // Adds the place to the setter's message, for example: object "Hero":
                        // MeleeUnit.Diameter expects a number.
                        throw TemplateError(Where(d) + ": " + c.Type + "." + fieldName + " " + e.what());
                    }
                    if (!set) {
                        const std::string names = type->FieldNames();
                        throw TemplateError(Where(d) + ": " + c.Type + " has no field \"" + fieldName + "\" (" +
                                            (names.empty() ? "it takes no fields" : "its fields: " + names) + ")");
                    }
                }
            }
        }
        // Links to objects whose components came later read empty on the first pass: bound again
        // now, so that a copy of the prototype made by the engine's clone path (a pool's, a popup
        // handler's) points at the copy's own parts and not at nothing.
        BindLinks(objects);
    } catch (...) {
        // Later objects were parented under the root as soon as they were created, so destroying
        // it clears the partial build.
        if (root != nullptr) Object::DestroyImmediate(root);
        throw;
    }
    Object::DontDestroyOnLoad(root);
    return root;
}

// Rebuilds when the handle is empty or the object is about to be destroyed. A rebuild looks the
// component types up again, so it throws if the registry no longer holds them.
GameObject* SceneTemplate::Prototype() const {
    GameObject* proto = prototype_.Get();
    if (proto == nullptr || proto->IsDestroyPending()) {
        proto = Build();
        prototype_ = proto;
    }
    return proto;
}

// Walks the descriptions in order and finds each object among the children of its already matched
// parent. The root is taken as given, without comparing names. The result has one entry per
// description, null where no child has the name.
std::vector<GameObject*> SceneTemplate::ObjectsOf(GameObject& root) const {
    std::vector<GameObject*> objects;
    objects.reserve(objects_.size());
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (i == 0) {
            objects.push_back(&root);
            continue;
        }
        // Names are unique in a template, so the nth child with the name is the one.
        Transform& parent = objects[static_cast<std::size_t>(objects_[i].Parent)]->GetTransform();
        GameObject* found = nullptr;
        for (std::size_t c = 0; c < parent.ChildCount(); ++c) {
            GameObject* child = parent.GetChild(c)->GetGameObject();
            if (child->Name() == objects_[i].Name) {
                found = child;
                break;
            }
        }
        objects.push_back(found);
    }
    return objects;
}

// Sets the link fields alone and leaves plain ones as they are. A link setter runs twice during
// Build and once more on each instance, so it must replace what the component holds rather than
// add to it.
void SceneTemplate::BindLinks(const std::vector<GameObject*>& objects) const {
    ObjectLinks links(objects_, objects);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects[i] == nullptr) continue;
        // Slots follow template order: with components A and B, A is at 1 and B at 2. This holds
        // as long as each factory adds exactly one component.
        std::size_t slot = 1;  // [0] is the Transform
        for (const auto& c : objects_[i].Components) {
            const TemplateComponentType* type = ComponentTypeRegistry::Find(c.Type);
            // The slot advances before the null checks, so a skipped component does not shift the
            // ones after it.
            Component* component = objects[i]->GetComponentAt(slot++);
            if (type == nullptr || component == nullptr) continue;
            for (const auto& [fieldName, value] : c.Fields.items()) {
                const auto* field = type->FindField(fieldName);
                if (field != nullptr && field->IsLink) field->Set(*component, value, links);
            }
        }
    }
}

GameObject* SceneTemplate::Instantiate(Transform* parent) const {
    GameObject* clone = Object::Instantiate(Prototype(), parent);
    // Until this runs, links may still point at the prototype's objects. It comes before
    // activation so that the clone's components become active with their links already set.
    BindLinks(ObjectsOf(*clone));
    // Build applied the active flag of the other objects but kept the root inactive, so the root's
    // own flag takes effect here.
    if (objects_.front().Active) clone->SetActive(true);
    return clone;
}

}  // namespace Platform
