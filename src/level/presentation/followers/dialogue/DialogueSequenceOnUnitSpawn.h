#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/presentation/followers/dialogue/DialogueSequenceHandler.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Followers::Dialogue {

// A conversation that starts when its trigger point spawns its first unit. The trigger must be one
// of the listed points (only those are heard); its later units start nothing.
class DialogueSequenceOnUnitSpawn : public DialogueSequenceHandler {
public:
    Platform::ObjectRef<Gameplay::Level::SpawnPoint> SequenceTriggerUnit;

    void ActorBorn(Gameplay::Level::SpawnPoint* spawnPoint, Gameplay::Unit::IEntity* actor) override {
        DialogueSequenceHandler::ActorBorn(spawnPoint, actor);
        if (spawnPoint != nullptr && spawnPoint == SequenceTriggerUnit.Get()) StartSequence();
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        DialogueSequenceHandler::RemapReferences(map);
        SequenceTriggerUnit = map.Map(SequenceTriggerUnit);
    }
};

}  // namespace Corvane::Followers::Dialogue
