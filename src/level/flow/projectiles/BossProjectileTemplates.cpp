/*
 * Keeps one entry per id in a list searched from front to back; Add swaps the object of an id
 * already listed, and Find gives null for an unknown one.
 */
#include "level/flow/projectiles/BossProjectileTemplates.h"

namespace Corvane::Gameplay::Level {

void BossProjectileTemplates::Add(int uniqueId, Platform::GameObject& templateObject) {
    for (Entry& e : _templates) {
        if (e.Id != uniqueId) continue;
        e.Object = &templateObject;
        return;
    }
    _templates.push_back({uniqueId, &templateObject});
}

Platform::GameObject* BossProjectileTemplates::Find(int uniqueId) {
    for (const Entry& e : _templates) {
        if (e.Id == uniqueId) return e.Object.Get();
    }
    return nullptr;
}

}  // namespace Corvane::Gameplay::Level
