#pragma once

#include <type_traits>
#include <typeinfo>

#include "units/core/entities/IEntity.h"
#include "units/core/entities/IEntityComponent.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class IUnitComponent;
}

// The typed lookups of a unit's table for the paths every unit of a crowd walks each frame (target
// and area queries, hits, the shared getters). They answer as the entity's own GetEntityComponent
// does, without its cast through the class tree, which compares type names at each step of the walk
// and was a twentieth of a crowd's frame: a kind no class derives from is told by its exact type,
// and the unit interface by the two kinds that implement it (any other still goes through the cast).
class EntityComponentCast {
public:
    template <class T>
    static T* Get(const IEntity& entity, int uniqueComponentTypeId) {
        return As<T>(entity.FindEntityComponent(uniqueComponentTypeId));
    }

    template <class T>
    static T* As(IEntityComponent* stored) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<IEntityComponent, T>) {
            return stored != nullptr && typeid(*stored) == typeid(T) ? static_cast<T*>(stored) : nullptr;
        } else {
            return dynamic_cast<T*>(stored);
        }
    }
};

template <>
Components::IUnitComponent* EntityComponentCast::As<Components::IUnitComponent>(IEntityComponent* stored);

}  // namespace Corvane::Gameplay::Unit
