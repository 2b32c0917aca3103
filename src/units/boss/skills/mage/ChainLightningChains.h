#pragma once

#include <memory>
#include <vector>

#include "core/collections/CVHash.h"
#include "units/boss/skills/mage/BossMageChainLightningDefinition.h"
#include "units/core/placeables/UnitPart.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Queries {
template <class T>
class QueryResult;
}

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// The running chain lightnings of one skill: each chain first leaps from the boss to at most
// MaxInitialLightningCount enemies within AttackRange, then, every JumpInterval seconds, from each
// unit it reached last to at most one enemy within JumpRange that it has not hit, taking the first
// eligible one the area query gives (not the nearest), until it has hit AlltimeMaxJumps units. A
// chain with nobody left to leap from ends; a unit gone or back in its pool is dropped from it.
class ChainLightningChains {
public:
    static constexpr int WarmChains = 2;

    struct Link {
        Placeables::UnitPart<Components::WorldEntityComponent> World;
        int EntityId = 0;
    };
    struct ChainLightningInstance {
        Collections::CVHash VisitedEntities{8};
        std::vector<Link> CurrentEntities;
        float NextJumpTime = 0.0f;
    };

    void Setup(Bosses::Boss& boss, const BossMageChainLightningDefinition& definition, Queries::QueryResult<IEntity*>& result);
    void Release();

    // Leap intervals are divided by it and the lines play at it (1 until set; clamped by the skill).
    void SetAttackSpeed(float attackSpeed) { _attackSpeed = attackSpeed; }
    // A new chain from the boss; false when it ended at once (reached its count, or nobody to leap to).
    bool Start(float now);
    // The leap generations that are due; false once no chain runs.
    bool Update(float now);
    int Running() const { return static_cast<int>(_instances.size()); }

private:
    void JumpFromEntity(Components::WorldEntityComponent& source, ChainLightningInstance& chain, float range, int maxJump);
    bool Jump(ChainLightningInstance& chain);
    bool Ended(const ChainLightningInstance& chain) const;
    void Free(std::size_t index);

    Bosses::Boss* _boss = nullptr;
    const BossMageChainLightningDefinition* _definition = nullptr;
    Queries::QueryResult<IEntity*>* _result = nullptr;
    float _attackSpeed = 1.0f;
    std::vector<std::unique_ptr<ChainLightningInstance>> _instances;
    std::vector<std::unique_ptr<ChainLightningInstance>> _instancePool;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
