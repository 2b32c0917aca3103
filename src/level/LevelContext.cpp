#include "level/LevelContext.h"

#include <memory>

#include "level/flow/scene/ILevelSceneHost.h"
#include "level/flow/scene/ILuckyCharmSource.h"
#include "level/flow/scene/ISoccerServices.h"
#include "level/flow/spawn/IBossBuildSource.h"
#include "level/flow/spawn/IBossHandOver.h"
#include "level/flow/spawn/IDifficultyWarning.h"
#include "level/flow/spawn/ISpawnCutscenes.h"
#include "units/core/effects/IHexModelHost.h"
#include "units/core/gizmos/IBossSkillGizmoHost.h"
#include "units/core/placeables/IPlaceablePresentation.h"
#include "units/core/potions/IPotionHost.h"
#include "units/core/rules/ILevelDifficultySource.h"
#include "units/npc/encounters/IEncounterPresentation.h"

namespace Corvane::Level {

namespace {
template <class T>
void SetIfGiven(Util::InstallList& installs, T*& slot, T* service) {
    if (service != nullptr) installs.Set(slot, service);
}
}  // namespace

LevelContext::LevelContext(const Services& services) : _services(services) {
    _installs.Set(_current, this);
    _installs.Set(Gameplay::Unit::UnitWorld::CurrentSlot(), &_units);
    SetIfGiven(_installs, ILevelSceneHost::Current, services.SceneHost);
    SetIfGiven(_installs, Gameplay::Level::IBossBuildSource::Current, services.BossBuild);
    SetIfGiven(_installs, Gameplay::Level::IBossHandOver::Current, services.BossHandOver);
    SetIfGiven(_installs, Gameplay::Unit::IBossSkillGizmoHost::Current, services.GizmoHost);
    SetIfGiven(_installs, Gameplay::Unit::Encounters::IEncounterPresentation::Current, services.Encounter);
    SetIfGiven(_installs, Gameplay::Level::ISpawnCutscenes::Current, services.SpawnCutscenes);
    SetIfGiven(_installs, Gameplay::Level::IDifficultyWarning::Current, services.DifficultyWarning);
    SetIfGiven(_installs, ISoccerServices::Current, services.Soccer);
    SetIfGiven(_installs, ILuckyCharmSource::Current, services.LuckyCharms);
    SetIfGiven(_installs, Gameplay::Unit::Potions::IPotionHost::Current, services.Potions);
    SetIfGiven(_installs, Gameplay::Placeables::IPlaceablePresentation::Current, services.Placeables);
    SetIfGiven(_installs, Gameplay::Unit::IHexModelHost::Current, services.HexModels);
    SetIfGiven(_installs, Gameplay::Unit::ILevelDifficultySource::Current, services.Difficulty);
}

LevelContext::~LevelContext() { _installs.Clear(); }

namespace {
std::unique_ptr<LevelContext>& Running() {
    static std::unique_ptr<LevelContext> running;
    return running;
}
}  // namespace

LevelContext& LevelContext::Begin(const Services& services) {
    End();
    Running() = std::make_unique<LevelContext>(services);
    return *Running();
}

void LevelContext::End() { Running().reset(); }

}  // namespace Corvane::Level
