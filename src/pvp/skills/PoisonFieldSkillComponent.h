#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/effects/IInfestater.h"
#include "units/core/effects/InfestateEffect.h"

namespace Corvane::Multiplayer {

// A burst of poison around the caster: it hurts the enemies it reaches and infests them; the
// infestation spreads to their allies, and every unit it reaches is poisoned for as long as the
// infestation that brought it lasts. All the skill's poisons deal its latest damage.
class PoisonFieldSkillComponent final : public DefaultSkillBase, public Gameplay::Unit::IInfestater {
public:
    static constexpr int KindId = 14050;

    float InitialInfestateRange = 0.0f;
    Gameplay::Unit::InfestateEffect InfestateEffect;
    Gameplay::Unit::DoTEffect DotEffectToInfestate;
    Platform::ObjectRef<Platform::GameObject> ExplosionGfx;

    PoisonFieldSkillComponent() = default;
    PoisonFieldSkillComponent(const PoisonFieldSkillComponent& other)
        : DefaultSkillBase(other),
          InitialInfestateRange(other.InitialInfestateRange),
          InfestateEffect(other.InfestateEffect),
          DotEffectToInfestate(other.DotEffectToInfestate),
          ExplosionGfx(other.ExplosionGfx) {}

    Gameplay::Unit::IEntity* Entity() const override { return DefaultSkillBase::Entity(); }
    void Infestate(Gameplay::Unit::InfestateInstance& effect, Gameplay::Unit::Components::ApplicableEffectComponent& entity) override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    static constexpr int SpreadGfxBaked = 5;
    // The one poison every DoT of the skill reads at its ticks.
    std::shared_ptr<Gameplay::Unit::DoTEffect> _doTEffect;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
