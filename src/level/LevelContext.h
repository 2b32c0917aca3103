#pragma once

#include <functional>
#include <memory>

#include "core/registry/ContextScope.h"
#include "core/registry/ContextStates.h"
#include "core/registry/InstallList.h"
#include "level/LevelStateSlot.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Level {
class IBossBuildSource;
class IBossHandOver;
class IDifficultyWarning;
class ISpawnCutscenes;
}  // namespace Corvane::Gameplay::Level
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

namespace Corvane::Level {

class ILevelSceneHost;
class ILuckyCharmSource;
class ISoccerServices;

// One level, as one object: its unit context (the units it holds and the unit seams' services) and
// the services of the level's own rules. The level scene begins it when the level starts and ends it
// at the level's release; for its life it is the current context, its world is the one the unit
// register reads and each service it was given is the one its seam answers with, and its end puts back
// whatever those slots held before, so nothing of a level reaches the next. Contexts nest strictly
// (Util::ContextScope): a level is refused while another context runs, and a context cannot end under
// one begun inside it. The game builds it with its own services (GameServices, which the composition
// root installs); a test builds one with its fakes. A player-against-player battle composes the same
// unit context with its teams. The level rules' static names that hold the level's state (its
// triggers, projectiles, loot, difficulty ramp) keep it here (StateOf), so it goes with the level.
class LevelContext {
public:
    // What the level's rules call above the unit core while the level runs; a service left empty keeps
    // what its slot holds.
    struct Services {
        ILevelSceneHost* SceneHost = nullptr;
        Gameplay::Level::IBossBuildSource* BossBuild = nullptr;
        Gameplay::Level::IBossHandOver* BossHandOver = nullptr;
        Gameplay::Unit::IBossSkillGizmoHost* GizmoHost = nullptr;
        Gameplay::Unit::Encounters::IEncounterPresentation* Encounter = nullptr;
        Gameplay::Level::ISpawnCutscenes* SpawnCutscenes = nullptr;
        Gameplay::Level::IDifficultyWarning* DifficultyWarning = nullptr;
        ISoccerServices* Soccer = nullptr;
        ILuckyCharmSource* LuckyCharms = nullptr;
        Gameplay::Unit::Potions::IPotionHost* Potions = nullptr;
        Gameplay::Placeables::IPlaceablePresentation* Placeables = nullptr;
        Gameplay::Unit::IHexModelHost* HexModels = nullptr;
        Gameplay::Unit::ILevelDifficultySource* Difficulty = nullptr;
    };

    explicit LevelContext(const Services& services);
    LevelContext(const LevelContext&) = delete;
    LevelContext& operator=(const LevelContext&) = delete;

    Gameplay::Unit::UnitContext& Unit() { return _unit; }
    Gameplay::Unit::UnitWorld& Units() { return _unit.Units(); }
    const Services& GetServices() const { return _services; }

    // The running level's context (none between levels).
    static LevelContext* Current() { return _current; }
    // The running level's state of kind T; between levels (the lair, the rules' own tests) the one
    // kept outside any level.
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
    // What the running level installs into a seam for its life: undone at the context's end, whether or
    // not the level's own release ran.
    Util::InstallList& Installs() { return _scope.Installs(); }
    // The state kept between levels.
    static Util::ContextStates& LooseStates();
    // The level scene's start: a new context on those services, after ending the level still running.
    // Refused (none, with an error) while another context runs: one the level scene did not begin, or
    // one begun inside the running level. `release` is the scene's own release of the level (its
    // services, tasks and counters), which ends the context: a level still running when the next one
    // begins is released through it first, so none of its set-up outlives it; without one the running
    // context is only ended.
    static LevelContext* Begin(const Services& services, void (*release)() = nullptr);
    // The level's release: the end of the running one (none: nothing happens). Refused (false, with an
    // error) while a context begun inside it runs; the level then stays current.
    static bool End();
    // The services the game runs its levels on (none installed: the levels run on what the slots hold).
    static inline std::function<Services()> GameServices;
    // A context on the game's services.
    static Services GameServicesOrNone() { return GameServices ? GameServices() : Services{}; }

private:
    static Gameplay::Unit::UnitContext::Services UnitServices(const Services& services);

    Services _services;
    void (*_release)() = nullptr;
    // The unit context begins first and ends last: the level's own installs run inside it.
    Gameplay::Unit::UnitContext _unit;
    // Goes before the unit context and after the scope has ended.
    Util::ContextStates _states{static_cast<std::size_t>(LevelStateSlot::Count)};
    Util::ContextScope _scope;
    static inline LevelContext* _current = nullptr;
};

}  // namespace Corvane::Level
