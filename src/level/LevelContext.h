#pragma once

#include <functional>
#include <memory>

#include "core/registry/InstallList.h"
#include "units/core/world/UnitWorld.h"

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

// One level, as one object: the units it holds (its unit world) and the services it runs on. The level
// scene builds it when the level starts and destroys it at the level's release; for its life it is
// the current context, its world is the one the unit register reads and each service it was given is
// the one its seam answers with, and its end puts back whatever those slots held before, so nothing
// of a level reaches the next. The game builds it with its own services (GameServices, which the
// composition root installs); a test builds one with its fakes. A player-against-player battle will
// be a second kind of context over the same unit world.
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
    ~LevelContext();
    LevelContext(const LevelContext&) = delete;
    LevelContext& operator=(const LevelContext&) = delete;

    Gameplay::Unit::UnitWorld& Units() { return _units; }
    const Services& GetServices() const { return _services; }

    // The running level's context (none between levels).
    static LevelContext* Current() { return _current; }
    // The level scene's start and release: a new context on those services (after ending one still
    // running), and the end of the running one (none: nothing happens).
    static LevelContext& Begin(const Services& services);
    static void End();
    // The services the game runs its levels on (none installed: the levels run on what the slots hold).
    static inline std::function<Services()> GameServices;
    // A context on the game's services.
    static Services GameServicesOrNone() { return GameServices ? GameServices() : Services{}; }

private:
    Gameplay::Unit::UnitWorld _units;
    Services _services;
    Util::InstallList _installs;
    static inline LevelContext* _current = nullptr;
};

}  // namespace Corvane::Level
