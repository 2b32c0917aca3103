#pragma once

#include <memory>

#include "pvp/skills/AreaEffects.h"
#include "pvp/skills/BasicDefinition.h"
#include "pvp/skills/IBakeableMultiplayerSkill.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "units/core/effects/HoTEffect.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
}

namespace Corvane::Multiplayer {

// The healing aura a unit casts once per battle: a heal over time on its side's units around it for a
// set time, at once (no walk, no animation, no cooldown).
//
// Lifetime contract: Release ends the aura if it still lives (the aura reads this skill's heal), and
// the aura is kept by a handle that knows when it ended, so it is removed at most once.
class IdleNearbyHealing final : public MultiplayerSkillComponent, public IBakeableMultiplayerSkill {
public:
    static constexpr int KindId = 18000;

    BasicDefinition Definition;
    Gameplay::Unit::ReparentedGFX CasterGfx;
    Gameplay::Unit::HoTEffect HoTEffect;
    float AuraDuration = 0.0f;

    IdleNearbyHealing() = default;
    IdleNearbyHealing(const IdleNearbyHealing& other)
        : MultiplayerSkillComponent(other), IBakeableMultiplayerSkill(), Definition(other.Definition), CasterGfx(other.CasterGfx),
          HoTEffect(other.HoTEffect), AuraDuration(other.AuraDuration) {}

    Gameplay::Unit::Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return true; }
    Gameplay::Unit::Skills::SkillPriority CalculatePriority(Gameplay::Unit::Components::SkillCasterComponent& caster) override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _isAvailable; }
    void Cast() override;
    void CancelCast() override;
    void Bake(const MultiplayerModelInfo* modelInfo) override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    const AreaHandle& CurrentArea() const { return _area; }

protected:
    int TypeId() const override { return KindId; }

private:
    // The heal the aura's instances read at each tick, made at the bake.
    std::shared_ptr<Gameplay::Unit::HoTEffect> _currentEffect;
    bool _isAvailable = false;
    bool _baked = false;
    AreaHandle _area;
    Platform::Transform* _casterTransform = nullptr;
    Gameplay::Unit::Components::AttributeComponent* _attribute = nullptr;
};

}  // namespace Corvane::Multiplayer
