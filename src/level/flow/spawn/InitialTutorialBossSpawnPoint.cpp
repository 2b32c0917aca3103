/*
 * Redirects the hand-over step inherited from BossSpawnPoint: the boss goes to
 * AddTutorialBossEntity, or, with no IBossHandOver installed, no further than an error log.
 */
#include "level/flow/spawn/InitialTutorialBossSpawnPoint.h"

#include "level/flow/spawn/IBossHandOver.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

void InitialTutorialBossSpawnPoint::AddBossToController(Unit::Entity& boss) {
    if (IBossHandOver::Current == nullptr) {
        Platform::Debug::LogError("InitialTutorialBossSpawnPoint: no boss controller to take the boss");
        return;
    }
    IBossHandOver::Current->AddTutorialBossEntity(boss);
}

}  // namespace Corvane::Gameplay::Level
