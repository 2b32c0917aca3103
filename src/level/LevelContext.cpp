/*
 * Owns the single running level context and installs the level's services as the current ones
 * while it runs. Begin first clears away the previous level, refuses if any context is still open,
 * and only then builds the new one. End closes the level's scope before destroying the context.
 * Both report refusal through their result, so callers must check it.
 */
#include "level/LevelContext.h"

#include <memory>

#include "level/flow/scene/ILevelSceneHost.h"
#include "level/flow/scene/ILuckyCharmSource.h"
#include "level/flow/scene/ISoccerServices.h"
#include "level/flow/spawn/IBossBuildSource.h"
#include "level/flow/spawn/IBossHandOver.h"
#include "level/flow/spawn/IDifficultyWarning.h"
#include "level/flow/spawn/ISpawnCutscenes.h"
#include "platform/log/LogSink.h"

namespace Corvane::Level {

Util::ContextStates& LevelContext::LooseStates() {
    // Never destroyed: a state's undoing at the program's exit would reach what has already gone.
    static auto* loose = new Util::ContextStates(static_cast<std::size_t>(LevelStateSlot::Count));
    return *loose;
}

// Picks out the services the unit context needs; most of the others are installed by the
// constructor through the level's scope.
Gameplay::Unit::UnitContext::Services LevelContext::UnitServices(const Services& services) {
    Gameplay::Unit::UnitContext::Services units;
    units.GizmoHost = services.GizmoHost;
    units.Encounter = services.Encounter;
    units.Potions = services.Potions;
    units.Placeables = services.Placeables;
    units.HexModels = services.HexModels;
    units.Difficulty = services.Difficulty;
    return units;
}

LevelContext::LevelContext(const Services& services) : _services(services), _unit(UnitServices(services)), _scope("level") {
    // Going through _scope rather than assigning directly ties these installations to the scope
    // that End closes.
    _scope.Installs().Set(_current, this);
    _scope.SetIfGiven(ILevelSceneHost::Current, services.SceneHost);
    _scope.SetIfGiven(Gameplay::Level::IBossBuildSource::Current, services.BossBuild);
    _scope.SetIfGiven(Gameplay::Level::IBossHandOver::Current, services.BossHandOver);
    _scope.SetIfGiven(Gameplay::Level::ISpawnCutscenes::Current, services.SpawnCutscenes);
    _scope.SetIfGiven(Gameplay::Level::IDifficultyWarning::Current, services.DifficultyWarning);
    _scope.SetIfGiven(ISoccerServices::Current, services.Soccer);
    _scope.SetIfGiven(ILuckyCharmSource::Current, services.LuckyCharms);
}

namespace {
// A function-local static is built on first use, so it does not depend on the initialization order
// of other source files.
std::unique_ptr<LevelContext>& Running() {
    static std::unique_ptr<LevelContext> running;
    return running;
}
}  // namespace

// The returned pointer is not the caller's to delete: Running() owns the context, and it lasts
// until End or a later Begin removes it. Null means the level was refused.
LevelContext* LevelContext::Begin(const Services& services, void (*release)()) {
    // A running level begun without a release callback skips this block and is simply ended below.
    if (Running() && Running()->_release != nullptr) {
        Platform::Debug::LogWarning("LevelContext: a level begins while the last one still runs; the last one is released first");
        // Once: a release that calls Begin again must not release it twice.
        void (*releaseRunning)() = Running()->_release;
        Running()->_release = nullptr;
        releaseRunning();
    }
    // Runs whether or not the callback already ended the level, because End succeeds when nothing
    // is running.
    if (!End()) {
        Platform::Debug::LogError("LevelContext: a level cannot begin while a context runs inside the last one; it is refused");
        return nullptr;
    }
    // Checked after End, so the previous level's own scope is no longer there to be found; what
    // remains belongs to some other context.
    if (Util::ContextScope* other = Util::ContextScope::Innermost()) {
        Platform::Debug::LogError("LevelContext: a level cannot begin while the " + other->Kind() + " context runs; it is refused");
        return nullptr;
    }
    Running() = std::make_unique<LevelContext>(services);
    // Kept for a later Begin that finds this level still running; End itself does not call it.
    Running()->_release = release;
    return Running().get();
}

bool LevelContext::End() {
    if (!Running()) return true;
    // Its own scope ends first; its unit context, under it, then has nothing inside it.
    if (!Running()->_scope.End()) return false;
    // Reached only once the scope has closed; when it refuses, the context stays in place and End
    // can be tried again.
    Running().reset();
    return true;
}

}  // namespace Corvane::Level
