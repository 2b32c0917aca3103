#pragma once

#include <functional>

#include "core/loop/WaitForSecondsManager.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The timed loop of ticks of a channelled skill on the game clock's timers: the first tick after the
// initial delay (at once for 0 or less), then one every interval, both divided by the caster's
// attack speed when the skill scales; the channel ends after the tick that reaches the quantity.
// A channel whose interval is 0 or less ends after its first tick: no later tick could end it.
//
// Lifetime contract: the owning skill cancels the channel before it goes away; the pending timer is
// cancelled with it, so a tick never fires into a released skill or into the next cast. The timer is
// handed the tick delegate made once at set-up (none after Release: nothing more is scheduled).
class NpcTickChannel {
public:
    NpcTickChannel() = default;
    // A template's copy starts unset: the original's delegates are bound to the original.
    NpcTickChannel(const NpcTickChannel&) {}
    NpcTickChannel& operator=(const NpcTickChannel&) = delete;

    // tick: the skill's tick action; returns false when the skill is no longer active (the tick ends
    // there). end: the skill's end of cast. attackSpeed: the caster's current speed.
    void Setup(std::function<bool()> tick, std::function<void()> end, std::function<float()> attackSpeed);
    void Release();

    void Start(const TicksSkillDefinitionWrapper& ticks, float attackSpeed, bool scaleWithAttackSpeed = true);
    void Cancel();

    int TicksRan() const { return _ticksRan; }
    bool IsRunning() const { return _ticks != nullptr; }

private:
    void RunTick();
    void Schedule(float seconds);

    // What every timer of the channel calls: made in Setup, so scheduling a tick makes no delegate.
    std::function<void()> _runTickMethod;
    std::function<bool()> _tick;
    std::function<void()> _end;
    std::function<float()> _attackSpeed;
    const TicksSkillDefinitionWrapper* _ticks = nullptr;
    bool _scale = true;
    int _ticksRan = 0;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _currentWaitForSeconds;
};

}  // namespace Corvane::Gameplay::Unit::Npc
