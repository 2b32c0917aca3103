/*
 * Runs a channelled skill's ticks as a chain of one-shot timers: each RunTick schedules the next,
 * so at most one timer is pending. A non-null _ticks marks the channel as running, and both Cancel
 * and the last tick clear it.
 */
#include "units/npc/skills/NpcTickChannel.h"

namespace Corvane::Gameplay::Unit::Npc {

void NpcTickChannel::Setup(std::function<bool()> tick, std::function<void()> end, std::function<float()> attackSpeed) {
    _tick = std::move(tick);
    _end = std::move(end);
    _attackSpeed = std::move(attackSpeed);
    _runTickMethod = [this] { RunTick(); };
}

void NpcTickChannel::Release() {
    Cancel();
    _tick = nullptr;
    _end = nullptr;
    _attackSpeed = nullptr;
    _runTickMethod = nullptr;
}

void NpcTickChannel::Start(const TicksSkillDefinitionWrapper& ticks, float attackSpeed, bool scaleWithAttackSpeed) {
    Cancel();
    // Only the address is kept, so the definition must outlive the running channel.
    _ticks = &ticks;
    _scale = scaleWithAttackSpeed;
    _ticksRan = 0;
    if (ticks.InitialDelay > 0.0f) {
        Schedule(_scale && attackSpeed > 0.0f ? ticks.InitialDelay / attackSpeed : ticks.InitialDelay);
    } else {
        RunTick();
    }
}

void NpcTickChannel::Cancel() {
    Tasks::WaitForSecondsManager::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
    _ticks = nullptr;
    _ticksRan = 0;
}

void NpcTickChannel::Schedule(float seconds) {
    if (!_runTickMethod) return;
    _currentWaitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(seconds, _runTickMethod);
}

void NpcTickChannel::RunTick() {
    _currentWaitForSeconds = {};
    const TicksSkillDefinitionWrapper* ticks = _ticks;
    if (ticks == nullptr) return;
    // Counted before the action runs, so the action already sees its own tick in TicksRan.
    ++_ticksRan;
    const bool active = !_tick || _tick();
    // The tick action may have ended the cast (and so this channel).
    if (!active || _ticks == nullptr) return;
    if (_ticksRan >= ticks->Quantity || ticks->Interval <= 0.0f) {
        // Cleared before _end runs, so the end of cast finds the channel stopped.
        _ticks = nullptr;
        if (_end) _end();
        return;
    }
    // Speed is read afresh for every interval: 1 s at speed 2 waits 0.5 s.
    const float speed = _scale && _attackSpeed ? _attackSpeed() : 1.0f;
    Schedule(speed > 0.0f ? ticks->Interval / speed : ticks->Interval);
}

}  // namespace Corvane::Gameplay::Unit::Npc
