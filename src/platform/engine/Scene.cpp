/*
 * Keeps each object's sceneSlot_ equal to its index in objects_, so that Release can take an
 * object out without searching for it.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace Platform {

Scene::~Scene() {
    roots_.clear();
    objects_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(t->GetGameObject());
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
    go->scene_ = this;
    go->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
    const std::size_t slot = go->sceneSlot_;
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    // The last object fills the gap and takes over its slot number, so objects_ keeps no order. If
    // go is itself last, there is nothing to move.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    owned->scene_ = nullptr;
    return owned;
}

}  // namespace Platform
