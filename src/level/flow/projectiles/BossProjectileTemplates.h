#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// The scene templates of the boss content by unique id that the level put here as it loaded it; the
// boss projectile launcher bakes a skill's projectiles from them. Held weakly: a template that went
// with its scene gives none. A later one of the same id replaces it; the level clears them as it goes.
class BossProjectileTemplates {
public:
    static void Add(int uniqueId, Platform::GameObject& templateObject);
    static Platform::GameObject* Find(int uniqueId);
    static void Clear() { _templates.clear(); }

private:
    struct Entry {
        int Id = 0;
        Platform::ObjectRef<Platform::GameObject> Object;
    };
    static inline std::vector<Entry> _templates;
};

}  // namespace Corvane::Gameplay::Level
