#pragma once

#include <deque>
#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/BossSummonSpawnConfig.h"
#include "units/core/combat/AttributePercentageWrapper.h"

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// How a summoning skill's units come: each summon keeps its own offset from the boss and, with a
// delay, its own timer; when it comes it appears at the walkable point nearest the boss's position
// then plus its offset, takes the boss's level and a share of its attributes (and its size, when
// asked), may be thrown outward, and expires after the lifetime with the boss as its master.
//
// Lifetime contract: the owning skill calls CancelAll in its release; a timer that fires afterwards
// finds nothing pending and does nothing.
class BossSummoner {
public:
    struct Shape {
        const std::vector<AttributePercentageWrapper>* AttributesToScale = nullptr;
        bool ScaleSize = false;
        float LifeTime = 0.0f;
        // Thrown away from the boss by 2 to 6 units when it appears.
        bool KnockOut = false;
    };

    void Setup(Bosses::Boss& boss, const BossSummonSpawnConfig& config, Shape shape);
    // At once without a delay (or without a timer manager); after delay / attackSpeed otherwise.
    void Summon(Platform::Vector3 offset, float attackSpeed);
    void CancelLatest();
    void CancelAll();
    int Pending() const { return static_cast<int>(_pending.size()); }

private:
    struct PendingSummon {
        Platform::Vector3 Offset;
        Tasks::WaitForSecondsManager::WaitForSecondsInstance Timer;
    };

    void OnPendingDue();
    void Appear(Platform::Vector3 offset);

    Bosses::Boss* _boss = nullptr;
    const BossSummonSpawnConfig* _config = nullptr;
    Shape _shape;
    std::deque<PendingSummon> _pending;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
