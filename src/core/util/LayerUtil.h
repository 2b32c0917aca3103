#pragma once

#include "platform/tasks/Task.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Corvane::Util::Layers {

// Sets the render layer of an object and all its descendants.
class LayerUtil {
public:
    // Depth first; nothing for an absent object.
    static void SetLayerRecursively(Platform::GameObject* obj, int newLayer);
    // A frame-stepped task: the transform's object, one frame's wait, then each child's whole
    // subtree in order. Parts destroyed meanwhile are skipped.
    static Platform::Task SetLayerRecursivelyAsync(Platform::Transform* transform, int newLayer);
};

}  // namespace Corvane::Util::Layers
