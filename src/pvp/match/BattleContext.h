#pragma once

#include <functional>

#include "core/registry/ContextScope.h"
#include "core/registry/ContextStates.h"
#include "platform/math/Random.h"
#include "pvp/match/BattleStateSlot.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit {
class IHexModelHost;
}
namespace Corvane::Gameplay::Placeables {
class IPlaceablePresentation;
}

namespace Corvane::Multiplayer {

class IArenaHost;
class IBattleReport;
class IMinionAssets;

// One player-against-player battle, as one object: its unit context (the units of both teams, the
// world grid, the effects, the unit seams' services) and the battle's own state (the teams, cells and
// result, the unit controller's register, the end-of-battle event, the dome, the display's numbers, a
// seeded random source of its own) and services. The arena scene begins it before the battle's
// re-seed and ends it after its release; for its life it is the current battle, its world is the one
// the unit register reads and each service it was given answers its seam, and its end puts back what
// those slots held, so a second battle, or a level after one, starts from nothing. It is never current
// with a level's context: Begin refuses, logging, while a level runs, and ends a battle still running
// first. The battle rules' static names (`MultiplayerUnitController::Instance`,
// `MultiplayerConditionManager::OnEndGame`) read the current battle's state (StateOf).
class BattleContext {
public:
    // The platform random source's seed for what the battle draws outside the shared generator
    // (summon spots, the display's critical test).
    static constexpr std::uint32_t PlatformSeed = 1000u;

    struct Services {
        IArenaHost* Arena = nullptr;
        IMinionAssets* Minions = nullptr;
        IBattleReport* Report = nullptr;
        Gameplay::Unit::IHexModelHost* HexModels = nullptr;
        Gameplay::Placeables::IPlaceablePresentation* Placeables = nullptr;
    };

    explicit BattleContext(const Services& services);
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    Gameplay::Unit::UnitContext& Unit() { return _unit; }
    Gameplay::Unit::UnitWorld& Units() { return _unit.Units(); }
    const Services& GetServices() const { return _services; }
    Platform::Random& BattleRandom() { return _random; }
    Util::InstallList& Installs() { return _scope.Installs(); }

    // The running battle (none between battles).
    static BattleContext* Current() { return _current; }
    // The running battle's state of kind T; between battles the one kept outside any battle.
    template <class T>
    static T& StateOf() {
        return (_current != nullptr ? _current->_states : LooseStates()).template Get<T>();
    }
    static Util::ContextStates& LooseStates();

    // The arena scene's start: a new battle on those services, after ending the one still running.
    // Refused (none, with an error) while a level's context, or any other context, runs.
    static BattleContext* Begin(const Services& services);
    // The arena's release: the end of the running battle (none: nothing happens). False, with an
    // error, while a context begun inside it runs; the battle then stays current.
    static bool End();
    // The services the game fights its battles on (none installed: the battles run on what the slots
    // hold).
    static inline std::function<Services()> GameServices;
    static Services GameServicesOrNone() { return GameServices ? GameServices() : Services{}; }

private:
    Services _services;
    // The unit context begins first and ends last: the battle's own installs run inside it.
    Gameplay::Unit::UnitContext _unit;
    Platform::Random _random;
    // Goes before the unit context and after the scope has ended.
    Util::ContextStates _states{static_cast<std::size_t>(BattleStateSlot::Count)};
    Util::ContextScope _scope;
    static inline BattleContext* _current = nullptr;
};

}  // namespace Corvane::Multiplayer
