#pragma once

#include "core/registry/ContextScope.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"
#include "units/core/world/UnitWorld.h"

namespace Corvane::Gameplay::Unit {
class IBossSkillGizmoHost;
class IHexModelHost;
class ILevelDifficultySource;
}  // namespace Corvane::Gameplay::Unit
namespace Corvane::Gameplay::Unit::Encounters {
class IEncounterPresentation;
}
namespace Corvane::Gameplay::Unit::Potions {
class IPotionHost;
}
namespace Corvane::Gameplay::Placeables {
class IPlaceablePresentation;
}

namespace Corvane::Gameplay::Unit {

// One fight's units and what they run on, below any level: the unit world the unit register reads and
// the unit seams' services. A level's context composes one with the level's own state; a battle
// between players will compose one with its teams. For its life it is the current unit context, and
// its end (contexts nest strictly, see Util::ContextScope) puts back what its slots held. The unit
// rules' static names that hold a fight's state (the world grid, the effect manager) keep it here
// (StateOf), so it goes with the fight.
class UnitContext {
public:
    // What the units call above them while the fight runs; a service left empty keeps what its slot
    // holds.
    struct Services {
        IBossSkillGizmoHost* GizmoHost = nullptr;
        Encounters::IEncounterPresentation* Encounter = nullptr;
        Potions::IPotionHost* Potions = nullptr;
        Placeables::IPlaceablePresentation* Placeables = nullptr;
        IHexModelHost* HexModels = nullptr;
        ILevelDifficultySource* Difficulty = nullptr;
    };

    explicit UnitContext(const Services& services);
    UnitContext(const UnitContext&) = delete;
    UnitContext& operator=(const UnitContext&) = delete;

    UnitWorld& Units() { return _units; }
    const Services& GetServices() const { return _services; }
    // Ends it now (refused with an error while a context begun inside it runs).
    bool End() { return _scope.End(); }
    bool Ended() const { return _scope.Ended(); }

    // The running fight's unit context (none between fights).
    static UnitContext* Current() { return _current; }
    // The running fight's state of kind T; between fights (the menu's idle bosses, the rules' own
    // tests) the one kept outside any fight.
    template <class T>
    static T& StateOf() {
        return (_current != nullptr ? _current->_states : LooseStates()).template Get<T>();
    }
    // The same state if it was made, else null: for what only takes something out of it.
    template <class T>
    static T* FindStateOf() {
        return (_current != nullptr ? _current->_states : LooseStates()).template Find<T>();
    }
    Util::ContextStates& States() { return _states; }
    // The state kept between fights.
    static Util::ContextStates& LooseStates();

private:
    UnitWorld _units;
    Services _services;
    // Destroyed after the scope has ended: a state's undoing finds the slots as they were before.
    Util::ContextStates _states{static_cast<std::size_t>(UnitStateSlot::Count)};
    Util::ContextScope _scope;
    static inline UnitContext* _current = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
