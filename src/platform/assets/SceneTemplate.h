#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetResult.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Platform {

class GameObject;
class Transform;

// A prefab: a named hierarchy of objects with components, read from one JSON format that every
// template of the game uses (units, bosses, effects, spawners, screens):
//
//   { "objects": [
//       { "name": "Hero", "active": true, "position": [0, 0, 0], "scale": [1, 1, 1],
//         "components": [ { "type": "MeleeUnit", "fields": { "Diameter": 1.5, "Torso": { "link": "Torso" } } } ] },
//       { "name": "Torso", "parent": "Hero", "position": [0, 1, 0] } ] }
//
// The first object is the root; every other names an earlier object as its parent, and names are
// unique. Component types come from ComponentTypeRegistry; fields are those its entry declares;
// links name objects of the same template. Loading builds a dormant prototype at once, so every error
// (unknown type, unknown or bad field, link outside the template, bad hierarchy) is found then and
// reported naming the template. Instantiate clones the prototype through the engine's clone path and
// binds the links again to the clone's own objects. The prototype goes with its template: content
// that is released (a level's templates) leaves no dormant object behind.
class SceneTemplate {
public:
    SceneTemplate() = default;
    ~SceneTemplate();
    SceneTemplate(const SceneTemplate&) = delete;
    SceneTemplate& operator=(const SceneTemplate&) = delete;

    static AssetResult<SceneTemplate> Load(std::string_view folder, std::string_view name);
    static AssetResult<SceneTemplate> Parse(const nlohmann::json& document, std::string name);

    const std::string& Name() const { return name_; }

    // A new instance as a root of the active scene or a child of parent; active as the template's root
    // says. Never none: a prototype lost to a scene reset is built again.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    // The dormant original (inactive, kept across scene loads); for pools that clone it themselves.
    GameObject* Prototype() const;

    struct ComponentDescription {
        std::string Type;
        nlohmann::json Fields;
    };
    struct ObjectDescription {
        std::string Name;
        int Parent = -1;
        bool Active = true;
        std::string Tag;
        int Layer = 0;
        Vector3 Position;
        Vector3 Scale{1.0f, 1.0f, 1.0f};
        Vector3 Rotation;  // Euler angles in degrees
        std::vector<ComponentDescription> Components;
    };

private:
    GameObject* Build() const;
    void BindLinks(const std::vector<GameObject*>& objects) const;
    std::vector<GameObject*> ObjectsOf(GameObject& root) const;

    std::string name_;
    std::vector<ObjectDescription> objects_;
    mutable ObjectRef<GameObject> prototype_;
};

}  // namespace Platform
