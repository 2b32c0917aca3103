#pragma once

#include <functional>
#include <string>

#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Cutscenes {

// Cutscenes a spawned unit triggers once per device: the first time its unique name is stored (with
// 1) and the cutscene plays; the unit walks back to its spawn point while it plays and leaves the
// spotlight layer when it ends.
class CutsceneManager {
public:
    static constexpr float RepositionSeconds = 3.0f;

    // The level's cutscene handler; installed by the game (none: no cutscene plays).
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::CutsceneLevelHandler> LevelHandler{};

    static void PlayCutsceneIfNeverPlayed(Platform::Transform* cutsceneActor, Platform::Transform* cutsceneSpawn,
                                          const std::string& cutsceneUniqueName, int cutsceneIndex);
    static void HandleCutsceneEvent(CutsceneStage stage);
    static void Release();

    static Platform::Transform* Actor() { return S()._cutsceneActor.Get(); }

private:
    static Platform::Task DelayedReposition();

    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::CutsceneManager;
        Platform::ObjectRef<Platform::Transform> _cutsceneActor;
        Platform::ObjectRef<Platform::Transform> _cutsceneSpawn;
        Platform::ObjectRef<CutsceneHandler> _listening;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Cutscenes
