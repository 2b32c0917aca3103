#pragma once

#include <functional>

#include "core/loop/WaitForSecondsManager.h"
#include "units/core/combat/Teams.h"
#include "units/npc/skills/NpcAttackSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

// The warm-up the telegraphing NPC skills share: on arrival the unit plays its warm-up animation
// (without events), its warm-up effect and, when the kind says so, a looping sound, while a kept
// ground marker fills; after the warm-up time (divided by the attack speed read on arrival) the
// kind's strike begins. From arrival on neither the target's death nor the controller ends the cast;
// the cooldown starts on arrival and survives a cancel.
//
// Lifetime contract: every end of the cast (Release included) cancels the warm-up timer and the
// marker and stops the effect and the sound, so the timer never reaches a released skill or the next
// cast.
class NpcWarmUpSkill : public NpcAttackSkill {
public:
    static constexpr float SoundFadeSeconds = 0.3f;

    NpcWarmUpSkill() = default;
    NpcWarmUpSkill(const NpcWarmUpSkill& other) : NpcAttackSkill(other) {}

    bool IsWarmingUp() const { return _currentWaitForSeconds.InstanceId != 0; }
    Platform::Vector3 TargetPosition() const { return _targetPosition; }
    void Bake() override;

protected:
    virtual AnimationSkillDefinitionWrapper& WarmUpWrapper() = 0;
    // The warm-up's seconds at attack speed 1.
    virtual float WarmUpSeconds() = 0;
    virtual bool PlaysWarmUpSound() const { return true; }
    // Shows the kind's kept marker for the warm-up's seconds: its handle (0: none).
    virtual int ShowMarker(float seconds) = 0;
    // The end of the warm-up, after the effect and sound have stopped: by default the cast animation
    // with its events.
    virtual void OnWarmUpEnded();
    // What the warm-up timer calls: by default the end of the warm-up; a kind that names its end gives
    // the delegate it made at set-up.
    virtual std::function<void()> EndOfWarmUpMethod() { return [this] { EndWarmUp(); }; }
    // Stops the warm-up's effect and sound, then the kind's end (OnWarmUpEnded).
    void EndWarmUp();

    void StartAttackAnimation() override;
    void OnAttackCommitted() override;
    void OnCastEnded() override;
    float EndSpeed() const override { return 1.0f; }
    bool ChecksGfxQuality() const override { return false; }
    float CastGfxSpeed() const override { return 1.0f; }
    bool TurnsToTarget() const override { return true; }
    Teams CasterTeam() const;
    // The circle marker: remembers where the current target stands now (with its height) as the
    // strike's position and shows the filling gauge there.
    int MarkTargetCircle(float seconds, float radius);
    // Where the strike lands (the circle's centre, the charge's end).
    Platform::Vector3 _targetPosition;

private:
    void StopWarmUpPresentation();

    Tasks::WaitForSecondsManager::WaitForSecondsInstance _currentWaitForSeconds;
    int _gizmo = 0;
    int _warmUpGfxInstance = 0;
    int _warmUpSfxVariation = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
