#include "core/util/LayerUtil.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Util::Layers {

using Platform::ObjectRef;
using Platform::Transform;

void LayerUtil::SetLayerRecursively(Platform::GameObject* obj, int newLayer) {
    if (obj == nullptr) return;
    obj->SetLayer(newLayer);
    Transform& t = obj->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) SetLayerRecursively(t.GetChild(i)->GetGameObject(), newLayer);
}

namespace {

// The task keeps only a weak handle: its body first runs when it is first stepped, by which time the
// transform may be gone.
Platform::Task SetLayerTask(ObjectRef<Transform> self, int newLayer) {
    Transform* transform = self.Get();
    if (transform == nullptr) co_return;
    transform->GetGameObject()->SetLayer(newLayer);
    co_yield nullptr;
    transform = self.Get();
    if (transform == nullptr) co_return;
    std::vector<ObjectRef<Transform>> children;
    children.reserve(transform->ChildCount());
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) children.emplace_back(transform->GetChild(i));
    for (const auto& child : children) {
        if (child) co_yield SetLayerTask(child, newLayer);
    }
}

}  // namespace

Platform::Task LayerUtil::SetLayerRecursivelyAsync(Transform* transform, int newLayer) {
    return SetLayerTask(ObjectRef<Transform>(transform), newLayer);
}

}  // namespace Corvane::Util::Layers
