/*
 * Keeps one handler registered on a caster's damage event for a limited time. Start ends a running
 * watch, registers the handler and arms a timer; End undoes both. The pointer to the alive part
 * doubles as the sign that a watch is running.
 */
#include "pvp/skills/TimedDamageWatch.h"

#include <utility>

#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using Gameplay::Tasks::WaitForSecondsManager;
using namespace Gameplay::Unit;

namespace {

Components::AliveEntityComponent* AlivePart(IEntity* caster) {
    return caster != nullptr ? caster->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent) : nullptr;
}

}  // namespace

bool TimedDamageWatch::CanWatch(IEntity* caster) { return AlivePart(caster) != nullptr; }

bool TimedDamageWatch::Start(IEntity* caster, Handler handler, float seconds) {
    auto* alive = AlivePart(caster);
    // Checked before End, so a refused start leaves a running watch as it was.
    if (alive == nullptr) return false;
    End();
    _handler = std::move(handler);
    alive->OnTakeDamage.Register(_handler);
    _registeredOn = alive;
    // The callback carries the number it was armed with: a timer armed as 1 does nothing once End
    // has moved the count to 2.
    const int generation = ++_generation;
    _timer = WaitForSecondsManager::WaitForSeconds(seconds, [this, generation] {
        if (generation == _generation) End();
    });
    return true;
}

void TimedDamageWatch::End() {
    if (_registeredOn == nullptr) return;
    WaitForSecondsManager::CancelInstance(_timer);
    _timer = {};
    _registeredOn->OnTakeDamage.Unregister(_handler);
    _registeredOn = nullptr;
    ++_generation;
}

}  // namespace Corvane::Multiplayer
