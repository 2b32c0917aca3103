/*
 * Signs the component up with its controller at Start; the timing and spawning happen there.
 */
#include "level/flow/spawn/TriggerStaySpawnPoint.h"

#include "level/flow/spawn/TriggerStaySpawnPointController.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

void TriggerStaySpawnPoint::Start() {
    // The controller's Setup must come first: it empties the entry list, so an earlier
    // registration would be lost.
    if (!TriggerStaySpawnPointController::IsSetup()) {
        Platform::Debug::LogWarning("TriggerStaySpawnPoint: this scene has no stay spawn point registry; it never fires");
        return;
    }
    TriggerStaySpawnPointController::AddSpawnPoint(*this);
}

void TriggerStaySpawnPoint::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointReference = map.Map(SpawnPointReference);
    TriggersHolder = map.Map(TriggersHolder);
}

}  // namespace Corvane::Gameplay::Level
