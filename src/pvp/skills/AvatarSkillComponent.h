#pragma once

#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "platform/math/Vector3.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/AttributeEffect.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Multiplayer {

// The caster grows for a while, gains a share of its health as extra life (above its maximum when
// that share lifts it there) and takes its attribute effects; at the end it shrinks back, its maximum
// returns to what it was at the cast and it loses that share of the health it has then.
//
// Lifetime contract: one form at a time: a new form ends the running one first, and each end timer
// ends only the form it started; the release and the destruction cancel the pending end, so the
// shared timer never reaches a gone skill. The size changes are tweens of the caster's transform,
// which die with it.
class AvatarSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 11070;

    std::vector<Gameplay::Unit::AttributeEffect> EffectsToApply;
    float ScaleRatio = 1.0f;
    float TransitionDuration = 0.0f;
    float Duration = 0.0f;
    float ExtraLifePorcent = 0.0f;

    AvatarSkillComponent() = default;
    AvatarSkillComponent(const AvatarSkillComponent& other)
        : DefaultSkillBase(other), EffectsToApply(other.EffectsToApply), ScaleRatio(other.ScaleRatio), TransitionDuration(other.TransitionDuration),
          Duration(other.Duration), ExtraLifePorcent(other.ExtraLifePorcent) {}
    ~AvatarSkillComponent() override;

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    bool FormActive() const { return _active; }

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo*) override {
        for (const Gameplay::Unit::AttributeEffect& effect : EffectsToApply) PoolGfx(effect.Gfx.Gfx.Get(), 1);
    }
    void Apply() override;

private:
    void ApplyExtraLife();
    void EndEffect();
    void RemoveExtraLife();
    void CancelTimer();

    Gameplay::Unit::Components::AliveEntityComponent* _aliveComponent = nullptr;
    Platform::Vector3 originalScale{1.0f, 1.0f, 1.0f};
    float _initialDefaultHealth = 0.0f;
    Gameplay::Tasks::WaitForSecondsManager::WaitForSecondsInstance _currentWaitForSeconds;
    int _formGeneration = 0;
    bool _active = false;
};

}  // namespace Corvane::Multiplayer
