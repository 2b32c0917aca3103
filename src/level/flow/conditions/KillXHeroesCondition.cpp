/*
 * Listens to the unit register and counts each removed unit whose kind is in a fixed list,
 * whatever the cause of its removal. The count starts from 0 at each Register and feeds both the
 * progress text and the test for success.
 */
#include "level/flow/conditions/KillXHeroesCondition.h"

#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"

namespace Corvane::Gameplay::Level {

namespace {
constexpr int HeroKinds[] = {10, 20, 30, 40, 60, 70, 80, 90, 100, 110, 630, 631, 6000, 6010, 6020, 6030, 6040, 7000};
}

bool KillXHeroesCondition::IsHero(int unitSpecific) {
    for (int kind : HeroKinds) {
        if (kind == unitSpecific) return true;
    }
    return false;
}

void KillXHeroesCondition::Register() {
    _heroesKilled = 0;
    Unit::UnitRegister::OnUnitRemoved().Register(Callbacks::Action<Unit::Components::IUnitComponent*>(this, &KillXHeroesCondition::OnHeroRemoved));
    LevelCondition::Register();
}

void KillXHeroesCondition::OnHeroRemoved(Unit::Components::IUnitComponent* unit) {
    if (unit != nullptr && IsHero(unit->GetUnitSpecific())) _heroesKilled += 1;
    // Raised before the test, so listeners can read the final count, such as 3/3, while the
    // condition is still ongoing. Removals of other kinds raise it too, with the count unchanged.
    CallOnStateChange(true);
    if (HeroesToKill == _heroesKilled) Complete(true);
}

void KillXHeroesCondition::Unregister() {
    LevelCondition::Unregister();
    Unit::UnitRegister::StopHearingRemoved(Callbacks::Action<Unit::Components::IUnitComponent*>(this, &KillXHeroesCondition::OnHeroRemoved));
    _heroesKilled = 0;
}

const std::string& KillXHeroesCondition::FormattedText() {
    return FormatShortText(std::to_string(_heroesKilled) + "/" + std::to_string(HeroesToKill));
}

}  // namespace Corvane::Gameplay::Level
