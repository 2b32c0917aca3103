/*
 * Searches an object's descendants for an exact name by calling itself on each child; the root's
 * own name is not compared.
 */
#include "game/SceneTree.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::Game {

Platform::GameObject* FindInTree(Platform::GameObject* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    Platform::Transform& transform = root->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Platform::GameObject* child = transform.GetChild(i)->GetGameObject();
        if (child->Name() == name) return child;
        // The first child's whole subtree comes before the second child, even if the second
        // matches.
        if (Platform::GameObject* found = FindInTree(child, name)) return found;
    }
    return nullptr;
}

}  // namespace Corvane::Game
