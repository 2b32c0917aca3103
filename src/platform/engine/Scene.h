#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;
class Transform;

// A loaded scene: owns its GameObjects. Raw pointers to a scene are for the current call; a scene
// load replaces the active one.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // Unique per scene loaded during a run.
    int Handle() const { return handle_; }

    std::size_t RootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object of the scene, children included.
    std::size_t ObjectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Object;
    friend class Engine;
    friend class EngineCore;

    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    void Adopt(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> Release(GameObject* go);

    std::string name_;
    int handle_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;  // in order
};

}  // namespace Platform
