#pragma once

#include "core/loop/WaitForSecondsManager.h"
#include "pvp/skills/MinionSkillBase.h"
#include "pvp/skills/TickDefinition.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"

namespace Corvane::Multiplayer {

// The tick-driven minion skill (a channel): it searches and walks like the event-driven one, then
// plays a looping animation and repeats ApplyTick a set number of times at a set interval on the shared
// timer; the cast ends right after the last tick.
//
// Lifetime contract: the end of a cast cancels its pending tick, and Release ends a cast under way, so
// the shared timer never reaches a released skill; a tick that fires after its cast ended does nothing.
class TickableSkillBase : public MinionSkillBase {
public:
    static constexpr float SoundFadeSeconds = 0.25f;

    Multiplayer::TickDefinition TickDefinition;

    TickableSkillBase() = default;
    // A copy of the settings, none of the run-time state.
    TickableSkillBase(const TickableSkillBase& other) : MinionSkillBase(other), TickDefinition(other.TickDefinition) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    bool TicksActive() const { return _ticksActive; }
    int TicksRan() const { return _ticksRan; }

protected:
    virtual void ApplyTick() = 0;

    // The cast ends right after the tick under way (outside a tick: after the next one).
    void CancelTick() { _ticksRan = TickDefinition.Quantity; }
    void EndSkillCast() override;
    void OnReachTarget() override;
    Platform::Vector3 GetBestPosition() override;

    Gameplay::Unit::Skills::EventlessSkillDataWrapper _eventlessSkillDataWrapper;

private:
    void OnTargetChange(Gameplay::Unit::Components::CombatantComponent*) { EndSkillCast(); }
    void StartSkillCast();
    void RunTick();
    void RunFirstTick();
    void ScheduleTick();

    int _ticksRan = 0;
    bool _ticksActive = false;
    int _gfxStartCastInstace = 0;
    Gameplay::Tasks::WaitForSecondsManager::WaitForSecondsInstance _currentWaitForSeconds;
};

}  // namespace Corvane::Multiplayer
