#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/BasicBossSkillDamageSettings.h"

namespace Corvane::Gameplay::Placeables {
class Bomb;
class IBombExplosionCallback;
}

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// How the Archer's bomb skills lay a bomb and take it back: from the scene pool of the bomb's unique
// id, at a point and rotation, armed with the skill's blast; back to its pool when it is done.
class RangedBombPlacer {
public:
    struct Settings {
        int BombId = 0;
        float WarmupTime = 0.0f;
        float LifeTime = 0.0f;
    };
    // False when the level has no such bomb left to lay.
    static bool PlaceBomb(Placeables::IBombExplosionCallback& callback, Bosses::Boss& boss, const Settings& bomb,
                          const BasicBossSkillDamageSettings& damage, Platform::Vector3 position, Platform::Quaternion rotation);
    static void ReturnBomb(Placeables::Bomb& bomb);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
