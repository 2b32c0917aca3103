#pragma once

#include "level/presentation/followers/dialogue/DialogueSequenceHandler.h"

namespace Corvane::Followers::Dialogue {

// A conversation that starts when the player's boss spawns. Created after the boss is in, it has its
// speaker but no spawn to wait for, and never starts by itself.
class DialogueSequenceOnBossSpawn : public DialogueSequenceHandler {
public:
    void RegisterBoss(Gameplay::Unit::Entity* boss) override {
        DialogueSequenceHandler::RegisterBoss(boss);
        StartSequence();
    }
};

}  // namespace Corvane::Followers::Dialogue
