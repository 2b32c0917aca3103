/*
 * Resolves a stored component to its unit interface, trying two known kinds by exact type before
 * the general cast.
 */
#include "units/core/entities/EntityComponentCast.h"

#include "units/core/entities/BossUnitComponent.h"
#include "units/core/entities/UnitComponent.h"

namespace Corvane::Gameplay::Unit {

template <>
Components::IUnitComponent* EntityComponentCast::As<Components::IUnitComponent>(IEntityComponent* stored) {
    // typeid on a dereferenced null pointer throws std::bad_typeid, so null has to leave first.
    if (stored == nullptr) return nullptr;
    const std::type_info& kind = typeid(*stored);
    if (kind == typeid(Components::UnitComponent)) return static_cast<Components::UnitComponent*>(stored);
    if (kind == typeid(Components::BossUnitComponent)) return static_cast<Components::BossUnitComponent*>(stored);
    // Null from here means the component does not implement IUnitComponent.
    return dynamic_cast<Components::IUnitComponent*>(stored);
}

}  // namespace Corvane::Gameplay::Unit
