#pragma once

#include <memory>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/mage/BossMageFollowerAttackerLineRenderDefinition.h"
#include "units/core/placeables/UnitPart.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's follower attacker: the player's boss casts it where it stands (the AI walks into reach
// of its target first); each apply event starts an effect that travels with the boss and strikes the
// enemies it listed around the boss one by one, in list order, each at most once per listing; a
// listed enemy that died or went away in between spends its strike. Effects outlive the cast; the
// skill is on the frame loop exactly while one runs, and a release stops them and leaves it.
class BossMageFollowerAttackerLineRenderComponent final : public BossSkillComponentOf<BossMageFollowerAttackerLineRenderDefinition>,
                                                          public GameLoop::IUpdatable {
public:
    static constexpr float LineStartHeight = 10.0f;
    static constexpr int ListedCapacity = 16;

    struct Listed {
        Placeables::UnitPart<Components::WorldEntityComponent> World;
        int EntityId = 0;
    };
    struct FollowerAttackerInstance {
        GfxUse GfxInstance;
        float NextQueryTime = 0.0f;
        float NextDamageTime = 0.0f;
        float EndTime = 0.0f;
        int CurrentEntityIndex = 0;
        std::vector<Listed> EntitiesToDamage;
        FollowerAttackerInstance() { EntitiesToDamage.reserve(ListedCapacity); }
    };

    BossMageFollowerAttackerLineRenderComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageFollowerAttackerLineRenderComponent) {}
    BossMageFollowerAttackerLineRenderComponent(const BossMageFollowerAttackerLineRenderComponent& other)
        : BossSkillComponentOf(other), IUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    int Running() const { return static_cast<int>(_instances.size()); }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void InnerCast() override;

private:
    void StartEffect();
    void CacheNearbyEnemies(FollowerAttackerInstance& effect);
    void DoDamageOn(const Listed& listed);
    void FreeEffect(std::size_t index);
    void StopEffects();

    bool _registeredOnUpdate = false;
    std::vector<std::unique_ptr<FollowerAttackerInstance>> _instances;
    std::vector<std::unique_ptr<FollowerAttackerInstance>> _pool;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
