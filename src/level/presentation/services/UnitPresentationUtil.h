#pragma once

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Gfx {

class PoolableGFXHandler;

// What the presentation adapters share: reaching a unit's scene object and playing pooled effects
// named by their templates. Effects play only while the level's effect pools exist; outside a level
// (menus, simulations run without a scene) the adapters stay silent.
class UnitPresentationUtil {
public:
    static Platform::GameObject* ObjectOf(Unit::IEntity& entity);
    // The pooled effect's unique id of a template; false when the template is no pooled effect.
    static bool UniqueIdOf(const Platform::GameObject& gfxTemplate, int32_t& uniqueId);
    static bool ScenePoolsLive();
    static PoolableGFXHandler* PlayAttached(Platform::GameObject& gfxTemplate, Platform::GameObject& target, float speed);
    static PoolableGFXHandler* PlayAt(Platform::GameObject& gfxTemplate, const Platform::Vector3& position,
                                      const Platform::Vector3& scale, float speed);
};

}  // namespace Corvane::Gameplay::Gfx
