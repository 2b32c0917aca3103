#pragma once

#include "core/collections/Action.h"
#include "core/loop/WaitForSecondsManager.h"
#include "units/core/entities/DamageResult.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}
namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
}  // namespace Corvane::Gameplay::Unit::Components

namespace Corvane::Multiplayer {

// A skill's answer to the damage its caster takes, for a while: the handler hears the caster's damage
// taken until the time runs out or the watch ends.
//
// Lifetime contract: one watch at a time: a new start ends the running one first, so the handler is
// registered at most once and each timer ends only the watch it started; the owner ends the watch
// (its release, its destruction) before it goes, so neither the caster's event nor the timer reaches it.
class TimedDamageWatch {
public:
    using Handler = Gameplay::Callbacks::Action<Gameplay::Unit::Components::AliveEntityComponent*,
                                                Gameplay::Unit::Components::CombatantComponent*, Gameplay::Unit::DamageResult>;
    TimedDamageWatch() = default;
    TimedDamageWatch(const TimedDamageWatch&) = delete;
    TimedDamageWatch& operator=(const TimedDamageWatch&) = delete;
    ~TimedDamageWatch() { End(); }

    // Whether the caster can take damage (it has its alive part), so a watch can start.
    static bool CanWatch(Gameplay::Unit::IEntity* caster);
    // Ends a running watch, then hears the caster's damage taken for `seconds`; nothing without an alive part.
    bool Start(Gameplay::Unit::IEntity* caster, Handler handler, float seconds);
    void End();
    bool Active() const { return _registeredOn != nullptr; }

private:
    Gameplay::Unit::Components::AliveEntityComponent* _registeredOn = nullptr;
    Handler _handler;
    Gameplay::Tasks::WaitForSecondsManager::WaitForSecondsInstance _timer;
    int _generation = 0;
};

}  // namespace Corvane::Multiplayer
