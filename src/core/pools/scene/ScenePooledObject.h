#pragma once

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Pool::Scene {

// One baked entry: a template scene object and how many of it the bake asked for.
struct ScenePooledObject {
    Platform::ObjectRef<Platform::GameObject> Template;
    int32_t PoolCapacity = 0;
};

}  // namespace Corvane::Gameplay::Pool::Scene
