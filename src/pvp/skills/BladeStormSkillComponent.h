#pragma once

#include "core/loop/IUpdatable.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/TickableSkillBase.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Multiplayer {

// A channelled spin: the caster chases its target at a raised speed, pushed by code rather than its
// walk, and damages every enemy around itself at each tick; a target lost mid-channel is replaced,
// or the channel ends.
//
// Lifetime contract: the skill is on the frame loop only from the start of its channel to its end,
// and its release ends a channel still running, so the frame loop never reaches a released skill.
class BladeStormSkillComponent : public TickableSkillBase, public Gameplay::GameLoop::IUpdatable {
public:
    static constexpr int KindId = 13110;
    // The chase is planned again every few frames, not every frame.
    static constexpr unsigned ReplanFrames = 5;

    Gameplay::Unit::ReparentedGFX BladeStormGfx;
    Gameplay::Unit::ReparentedGFX BladeStormHitGfx;
    float MoveSpeedOnSkillCast = 4.0f;

    BladeStormSkillComponent() = default;
    BladeStormSkillComponent(const BladeStormSkillComponent& other)
        : TickableSkillBase(other), IUpdatable(), BladeStormGfx(other.BladeStormGfx), BladeStormHitGfx(other.BladeStormHitGfx),
          MoveSpeedOnSkillCast(other.MoveSpeedOnSkillCast) {}
    ~BladeStormSkillComponent() override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubStartSkillCast() override;
    void SubEndSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void ApplyTick() override;

private:
    void Unregister();
    Platform::Transform* TargetTransform() const;

    int _activeGfxEffect = 0;
    Platform::ObjectRef<Platform::GameObject> _currentTarget;
    unsigned _updatePathFrameTarget = 0;
    float _baseMoveSpeed = 1.0f;
    bool _registered = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
