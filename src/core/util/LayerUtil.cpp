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

Platform::Task LayerUtil::SetLayerRecursivelyAsync(Transform* transform, int newLayer) {
    if (transform == nullptr) co_return;
    ObjectRef<Transform> self(transform);
    transform->GetGameObject()->SetLayer(newLayer);
    co_yield nullptr;
    Transform* now = self.Get();
    if (now == nullptr) co_return;
    std::vector<ObjectRef<Transform>> children;
    children.reserve(now->ChildCount());
    for (std::size_t i = 0; i < now->ChildCount(); ++i) children.emplace_back(now->GetChild(i));
    for (const auto& child : children) {
        if (Transform* c = child.Get()) co_yield SetLayerRecursivelyAsync(c, newLayer);
    }
}

}  // namespace Corvane::Util::Layers
