#pragma once

#include <memory>
#include <vector>

#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/mage/BossMageAoEContinuousStunAttackDefinition.h"
#include "units/core/placeables/UnitPart.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// A pulling area on the aimed point: it searches for enemies at once and then every
// CheckCollisionInterval seconds, stops each pullable one it catches (those with the pull flag and an
// effects component) and drags the caught ones towards its centre every frame, leaving alone those
// within 1 unit of it, until Duration ends (attack speed changes neither). A unit the boss picks up,
// one that dies or one that goes back to its pool leaves the area. Areas outlive their cast; their
// objects and lists are pooled and reused; a release stops their effects and leaves the frame loop.
class BossMageAoEContinuousStunAttackComponent final : public BossSkillComponentOf<BossMageAoEContinuousStunAttackDefinition>,
                                                       public GameLoop::IUpdatable {
public:
    static constexpr int WarmAreas = 2;

    struct PulledUnit {
        Placeables::UnitPart<Components::WorldEntityComponent> World;
        int EntityId = 0;
    };
    struct AoEContinuousStunInstance {
        Platform::Vector3 CenterPosition;
        GfxUse GfxInstance;
        float EndTime = 0.0f;
        float NextTickTime = 0.0f;
        std::vector<PulledUnit> PulledEntities;
        Collections::CVHash PulledEntitiesHash{8};
        AoEContinuousStunInstance() { PulledEntities.reserve(8); }
    };

    BossMageAoEContinuousStunAttackComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageAoEContinuousStunAttackComponent) {}
    BossMageAoEContinuousStunAttackComponent(const BossMageAoEContinuousStunAttackComponent& other)
        : BossSkillComponentOf(other), IUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    int Areas() const { return static_cast<int>(_instances.size()); }
    // The units the area at index holds, in the order it caught them.
    int PulledCount(int area) const { return static_cast<int>(_instances[static_cast<std::size_t>(area)]->PulledEntities.size()); }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;

private:
    void PlaceArea(Platform::Vector3 at);
    void UpdateInstance(AoEContinuousStunInstance& area);
    void ValidateCollisions(AoEContinuousStunInstance& area);
    void FreeArea(std::size_t index);
    void StopAreas();

    bool _registeredOnUpdate = false;
    std::vector<std::unique_ptr<AoEContinuousStunInstance>> _instances;
    std::vector<std::unique_ptr<AoEContinuousStunInstance>> _instancePool;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
