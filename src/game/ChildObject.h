#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::Game {

// A new object named `name` under `parent`: the screens built in code lay out their hierarchies with it.
inline Platform::GameObject* ChildObject(Platform::GameObject* parent, const char* name) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

}  // namespace Corvane::Game
