#pragma once

#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"

namespace Corvane::Multiplayer {

// A leap next to the target over the time its animation takes to reach the hit, then a clap that
// damages every enemy around the landing point.
//
// Lifetime contract: the skill leaves the frame loop at the hit, at the end of the leap, at the end of
// the cast and at its release, so the frame loop never reaches a released skill.
class ThunderclapJumpSkillComponent final : public DefaultSkillBase, public Gameplay::GameLoop::IUpdatable {
public:
    static constexpr int KindId = 11100;

    Platform::ObjectRef<Platform::GameObject> GFXEffectOnArrive;

    ThunderclapJumpSkillComponent() = default;
    ThunderclapJumpSkillComponent(const ThunderclapJumpSkillComponent& other)
        : DefaultSkillBase(other), IUpdatable(), GFXEffectOnArrive(other.GFXEffectOnArrive) {}
    ~ThunderclapJumpSkillComponent() override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    Platform::Vector3 LandingPoint() const { return _targetPosition; }

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubStartSkillCast() override;
    void SubEndSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    void Unregister();

    float _duration = 0.0f;
    float _scaledDuration = 0.0f;
    double _startTime = 0.0;
    Platform::Vector3 _initialPosition;
    Platform::Vector3 _targetPosition;
    bool _registered = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
